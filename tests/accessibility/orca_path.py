#!/usr/bin/env python3
"""Drives Quillmark by keyboard while Orca listens, and prints what Orca said.

Run by scripts/screen-reader-check inside a private session bus and a virtual
display. Orca writes everything it would speak to its debug file ("SPEECH
OUTPUT"); each step below presses its keys, waits until Orca has said the
words the step must be heard by (or gives up after a while), then prints the
speech that followed and which words were missing.
The small gradebook the path needs is typed in first (grade names by
pointing at their cells, as the AT-SPI test does). Exits 1 when a step was
not heard as it should be.
"""

import os
import re
import subprocess
import sys
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grid_over_atspi as at  # noqa: E402  (the AT-SPI test's helpers)

import pyatspi  # noqa: E402

# Orca's debug lines: SPEECH OUTPUT: 'text' {voice settings}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{|$)", re.M)


class Transcript:
    def __init__(self, path):
        self.path = path
        self.offset = 0

    def size(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def wait_quiet(self, quiet=3.0, limit=25):
        """Orca hears keys before the program does and may lag: waits until its
        log stops growing."""
        end = time.time() + limit
        size = -1
        while time.time() < end and size != self.size():
            size = self.size()
            at.pump(quiet)

    def new_lines(self):
        """What Orca said since the last call."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in SPOKEN.finditer(text) if m.group(1).strip()]


def debug_terminal(log):
    """Orca writes its debug file through a block buffer, so what it said
    would reach the file only once later lines pushed it out, a step late. It
    writes to a terminal instead, which Python buffers by the line, and a
    thread copies what comes to `log` at once. Returns the terminal's path."""
    master, terminal = os.openpty()
    tty.setraw(terminal)

    def copy():
        with open(log, "ab", buffering=0) as out:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                out.write(chunk)

    threading.Thread(target=copy, daemon=True).start()
    return os.ttyname(terminal)  # the terminal stays open while the script runs


missed = []
TRANSCRIPT = None  # the run's transcript, for the key helpers


def step(transcript, title, actions, heard, limit=20):
    """Runs `actions` (callables), then waits until Orca has said every phrase
    of `heard` (up to `limit` seconds: its speech may come well after the
    keys, as the program hears each key only once Orca has let it go), prints
    what it said and which phrases were missing. Speech that came after the
    last step ended counts for this one."""
    for action in actions:
        action()
    spoken = []
    end = time.time() + limit
    while True:
        spoken += transcript.new_lines()
        said = " | ".join(spoken).lower()
        pending = [phrase for phrase in heard if phrase.lower() not in said]
        if not pending or time.time() > end:
            break
        at.pump(0.3)
    # The rest of what the keys set off.
    transcript.wait_quiet(quiet=1.0, limit=5)
    spoken += transcript.new_lines()
    print("\n== " + title)
    for line in spoken:
        print("   Orca: " + line)
    for phrase in heard:
        ok = phrase not in pending
        print("   %s heard %r" % ("OK  " if ok else "MISS", phrase))
        if not ok:
            missed.append("%s: %r" % (title, phrase))
    return spoken


def press(*names):
    """Keys one by one, each heard out: Orca takes every key before the
    program does, and a key pressed while the last is still travelling may
    land in the wrong window."""
    def run():
        for name in names:
            at.keys(name)
            TRANSCRIPT.wait_quiet(quiet=1.0)
    return run


def typed(text):
    def run():
        at.type_text(text)
        TRANSCRIPT.wait_quiet(quiet=1.0)
    return run


def tab_until(phrase, limit=25):
    """Tab until the focus lands on a control whose name holds `phrase`, as a
    teacher listening for it would."""
    def run():
        for _ in range(limit):
            at.events.clear()
            at.keys("Tab")
            TRANSCRIPT.wait_quiet(quiet=1.0)
            focused = [e for e in at.events if e["type"] == "focus:"]
            if focused and phrase.lower() in (focused[-1]["name"] or "").lower():
                return
            if focused and phrase.lower() in (focused[-1]["source"].description or "").lower():
                return
    return run


def focus(title):
    return lambda: at.focus_window(title)


def build_gradebook(grid):
    """Three students, two grades, and an entry the check reports."""
    for name in ["Ann", "Bob", "Cy"]:
        at.type_text(name)
        at.keys("Return")
    at.click(grid.cell(1, 2))
    for index, name in enumerate(["Quiz 1", "Quiz 2"]):
        at.type_text(name)
        at.keys("Tab")
    for col, entries in [(2, ["90", "80", "70"]), (3, ["85", "79", "abc"])]:
        at.click(grid.cell(2, col))
        for entry in entries:
            at.type_text(entry)
            at.keys("Return")
    at.click(grid.cell(3, 2))


def main():
    program, home = sys.argv[1], sys.argv[2]
    log = os.path.join(home, "orca-debug.out")
    global TRANSCRIPT
    transcript = TRANSCRIPT = Transcript(log)
    orca = subprocess.Popen(["orca", "--replace", "--debug-file", debug_terminal(log),
                             "-u", os.path.join(home, "orca-prefs")],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pyatspi.Registry.registerEventListener(at.on_event, "focus:")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = None
    try:
        for _ in range(100):
            if os.path.exists(log) and os.path.getsize(log) > 0:
                break
            time.sleep(0.1)
        if orca.poll() is not None:
            print("Orca did not start (exit status %s); see %s" % (orca.returncode, log))
            missed.append("Orca did not start")
            return
        at.pump(3)
        app_process = subprocess.Popen([program], env=env)
        app = None
        for _ in range(150):
            at.pump(0.1)
            app = at.find(pyatspi.Registry.getDesktop(0),
                          lambda n: n.getRoleName() == "application" and n.name == "Quillmark")
            if app is not None:
                break
        if app is None:
            missed.append("the program never appeared on the accessibility bus")
            return
        table = at.find(app, lambda n: n.getRoleName() == "table")
        grid = at.Grid(table)
        at.focus_window("Quillmark")
        step(transcript, "Start: the grid", [], ["blank"])
        step(transcript, "Typing a small gradebook (students by keys, grades by pointing)",
             [lambda: build_gradebook(grid)], ["Quiz 1"])
        step(transcript, "Moving in the grid: Down, Right", [press("Down"), press("Right")],
             ["Quiz 2", "Cy"])
        step(transcript, "Left twice: onto the averages, refused and said", [
            press("Left"), press("Left"), press("Left")], ["averages"])
        step(transcript, "Ctrl+T: the names mode", [press("ctrl+t")], ["Move Names"])
        step(transcript, "Ctrl+T again", [press("ctrl+t")], ["Edit Names"])

        # The options dialog: every page, a letter-table number, OK.
        step(transcript, "Ctrl+5: the options dialog", [press("ctrl+5"), focus("Options")],
             ["Options", "Categories"])
        step(transcript, "Tab from the categories grid", [press("Tab"), press("Tab"),
                                                          press("Tab"), press("Tab")],
             ["OK"])
        step(transcript, "Ctrl+Tab: Weights", [press("ctrl+Tab")], ["Weights page"])
        step(transcript, "Tab to the tool button", [tab_until("Points are Weights", 5)],
             ["Points are Weights"])
        step(transcript, "Ctrl+Tab: Letters", [press("ctrl+Tab")], ["Letters page"])
        step(transcript, "Right, then a new number for the first letter; Down and Up again",
             [press("Right"), typed("99"), press("Down"), press("Up")], ["99"])
        step(transcript, "Tab on to the other grid and its buttons",
             [tab_until("Numbers to Letters", 40)], ["Numbers to Letters"])
        step(transcript, "Ctrl+Tab: Description", [press("ctrl+Tab")], ["Description page"])
        step(transcript, "Ctrl+Tab: Display", [press("ctrl+Tab")], ["Display page"])
        step(transcript, "Alt+O: OK", [press("alt+o"), focus("Quillmark")], ["Quillmark"])

        # The chart: its statistics.
        step(transcript, "View, Chart/Statistics", [press("alt+v", "Up", "Return"),
                                                    focus("Chart & Statistics")],
             ["Chart & Statistics"])
        step(transcript, "Tab to the statistics", [tab_until("Statistics", 20)],
             ["Statistics", "Mean"])
        step(transcript, "Tab to the chart", [press("Tab")], ["chart of"])
        step(transcript, "Alt+C: Close", [press("alt+c"), focus("Quillmark")], [])

        # The check: its problems read, Find used. Back in the grid nothing
        # gives the window the focus but the program itself.
        step(transcript, "Alt+C: Check Gradebook", [press("alt+c"), focus("Check Results")],
             ["Check Results", "Errors: 1.", "abc"])
        step(transcript, "Tab: where Find goes", [press("Tab")], ["Find goes to the entry"])
        step(transcript, "Shift+Tab: back to the problem", [press("shift+Tab")], ["abc"])
        step(transcript, "Alt+F: Find goes to the entry", [press("alt+f")], ["abc", "Cy"])

        # Print to PDF from the preview.
        pdf = os.path.join(home, "gradebook.pdf")
        step(transcript, "Ctrl+P: Print", [press("ctrl+p"), focus("Print")], ["Print"])
        step(transcript, "Tab to Preview, Space", [tab_until("Preview", 15),
                                                   press("space")], ["Preview"])
        step(transcript, "Alt+O: the preview", [press("alt+o"), focus("Gradebook")],
             ["Gradebook"])
        step(transcript, "Tab to the page", [tab_until("Page 1 of", 20)],
             ["Page 1 of"])
        step(transcript, "Alt+A: Save as PDF", [press("alt+a"), focus("Save as PDF")],
             ["Save as PDF"])
        step(transcript, "The file's name, Enter", [typed(pdf), press("Return")], [])
        made = os.path.exists(pdf) and os.path.getsize(pdf) > 0
        print("   %s the PDF file %s" % ("OK  " if made else "MISS", "was written" if made
                                        else "is missing"))
        if not made:
            missed.append("no PDF written")
        step(transcript, "Escape: back to the grid", [press("Escape"), focus("Quillmark")], [])
    finally:
        if app_process is not None:
            app_process.terminate()
            try:
                app_process.wait(10)
            except subprocess.TimeoutExpired:
                app_process.kill()
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
    print("\n%s" % ("every step heard" if not missed else "not heard: " + "; ".join(missed)))


if __name__ == "__main__":
    main()
    sys.exit(1 if missed else 0)
