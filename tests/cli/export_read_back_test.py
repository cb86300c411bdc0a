#!/usr/bin/env python3
"""quillmark-cli export, read back as other programs read it: the CSV files by
Python's csv module, the workbook as the zip package of XML it is. Each is
compared with what `quillmark-cli show` prints for the same gradebook. Then
the whole gradebook's file is imported again with import-scores, which must
give back the entries, and a broken file must write nothing.

Usage: export_read_back_test.py QUILLMARK_CLI GRADEBOOK"""

import csv
import io
import os
import re
import subprocess
import sys
import tempfile
import zipfile

cli, gradebook = sys.argv[1], sys.argv[2]
failures = []
checks = 0


def check(condition, message):
    global checks
    checks += 1
    if not condition:
        failures.append(message)


def run(*arguments, status=0):
    result = subprocess.run([cli, *arguments], capture_output=True)
    if result.returncode != status:
        sys.exit(f"{arguments}: status {result.returncode}: {result.stderr.decode()}")
    return result.stdout.decode("utf-8")


def read_csv(path):
    with open(path, newline="", encoding="utf-8-sig") as f:
        return list(csv.reader(f))


# The table as the window shows it: averages row, names row, then students.
shown = [line.split("\t") for line in run("show", gradebook).splitlines()]
grade_names = shown[1][2:]
students = [(row[1], re.sub(r"^\*|=.*$", "", row[0])) for row in shown[2:]]
check(len(students) > 1, "the fixture has students")

with tempfile.TemporaryDirectory() as folder:
    final = os.path.join(folder, "final.csv")
    run("export", gradebook, "-o", final, "--id-heading", "SIS User ID")
    with open(final, "rb") as f:
        check(f.read(3) == b"\xef\xbb\xbf", "final grades: a byte-order mark first")
    rows = read_csv(final)
    check(rows[0][:3] == ["SIS User ID", "Name", "Average"], f"final grades header: {rows[0]}")
    check(len(rows) == len(students) + 1, "final grades: one row a student")
    for row, (name, average) in zip(rows[1:], students):
        check(len(row) == len(rows[0]), f"final grades: every row as wide as the header: {row}")
        check(row[1] == name, f"final grades: name {row[1]!r} is {name!r}")
        check(row[2] == average, f"final grades: {name}'s average {row[2]!r} is {average!r}")

    whole = os.path.join(folder, "whole.csv")
    run("export", gradebook, "-o", whole, "--whole", "--points-row")
    rows = read_csv(whole)
    leading = rows[0].index(grade_names[0]) if grade_names else len(rows[0])
    check(rows[0][leading:] == grade_names, f"whole gradebook: grade names {rows[0]}")
    check(rows[1][0] == "Points possible", "whole gradebook: the points row second")
    check([row[0] for row in rows[2:]] == [name for name, _ in students],
          "whole gradebook: every student in table order")

    workbook = os.path.join(folder, "class.xlsx")
    run("export", gradebook, "-o", workbook)
    with zipfile.ZipFile(workbook) as package:
        check(package.testzip() is None, "workbook: a sound zip package")
        sheet = package.read("xl/worksheets/sheet1.xml").decode("utf-8")
        strings = package.read("xl/sharedStrings.xml").decode("utf-8")
        check('state="frozen"' in sheet, "workbook: the header row frozen")
        for name, _ in students:
            escaped = name.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            check(f">{escaped}<" in strings, f"workbook: name {name!r} as text")
        # The first student's average is a number cell (no type attribute).
        average = students[0][1]
        if average:
            number = str(float(average)).rstrip("0").rstrip(".")
            pattern = r'<c r="C2"( s="\d+")?><v>' + re.escape(number) + "<"
            check(re.search(pattern, sheet) is not None, "workbook: the average stored as a number")

    # The whole gradebook's first grade read back into a new grade.
    if grade_names:
        imported = os.path.join(folder, "imported.gbd")
        run("import-scores", gradebook, whole, "--grade", "Copy", "--key-column", "Name",
            "--score-column", grade_names[0], "-o", imported)
        again = [line.split("\t") for line in run("show", imported).splitlines()]
        check(again[1][-1] == "Copy", f"import-scores: the new grade last: {again[1]}")
        check([row[-1] for row in again[2:]] == [row[2] for row in shown[2:]],
              "import-scores: the exported entries come back")

    broken = os.path.join(folder, "broken.csv")
    with open(broken, "w", encoding="utf-8") as f:
        f.write('Name,Score\nAnn,1\n"Ben,2\n')
    never = os.path.join(folder, "never.gbd")
    run("import-scores", gradebook, broken, "--grade", "Q", "-o", never, status=1)
    check(not os.path.exists(never), "import-scores: a broken file writes nothing")

for failure in failures:
    print("FAILED:", failure)
print(f"{checks - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
