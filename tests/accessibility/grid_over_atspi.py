#!/usr/bin/env python3
"""Reads Quillmark's grade grid over AT-SPI the way a screen reader does.

Run by run_grid_over_atspi.sh inside a private session bus and a virtual
display. The program runs on its X11 platform with accessibility on; keys
and clicks go in through xdotool; everything read comes over the bus. With
no window manager on the display, the script gives a window the input focus
itself where a window manager would.

Prints each failed check and exits 1 when there was one.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
events = []
opening_events = []  # what came while the last window of the table opened
app_root = None
main_window = None


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message)
    return condition


def on_event(event):
    try:
        source = event.source
        role = source.getRoleName()
        name = source.name
        path = source.path
    except Exception:  # the object died before it could be read
        role, name, path = "dead", "", ""
    events.append({"type": event.type, "role": role, "name": name, "path": path,
                   "source": event.source, "detail1": event.detail1})


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def settle(quiet=0.4, limit=5.0):
    """Waits until no event came for `quiet` seconds."""
    end = time.time() + limit
    seen = -1
    while time.time() < end and seen != len(events):
        seen = len(events)
        pump(quiet)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout


def focus_window(title):
    """Gives a window the input focus, as a window manager would."""
    for _ in range(50):
        windows = xdotool("search", "--onlyvisible", "--name", title).split()
        if windows:
            xdotool("windowfocus", "--sync", windows[-1])
            settle()
            return True
        pump(0.1)
    return False


def keys(*names):
    xdotool("key", "--clearmodifiers", "--delay", "60", *names)
    settle()


def type_text(text):
    xdotool("type", "--delay", "60", text)
    settle()


def click(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(extents.x + extents.width // 2),
            str(extents.y + extents.height // 2), "click", "1")
    settle()


def find(node, predicate, depth=0):
    if node is None or depth > 16:
        return None
    try:
        if predicate(node):
            return node
        children = list(node)
    except Exception:
        return None
    for child in children:
        found = find(child, predicate, depth + 1)
        if found is not None:
            return found
    return None


def find_all(node, predicate, found, depth=0):
    if node is None or depth > 16:
        return found
    try:
        if predicate(node):
            found.append(node)
        children = list(node)
    except Exception:
        return found
    for child in children:
        find_all(child, predicate, found, depth + 1)
    return found


def alive(accessible):
    try:
        states = accessible.getState()
        accessible.name
        return not states.contains(pyatspi.STATE_DEFUNCT)
    except Exception:
        return False


class Grid:
    def __init__(self, table):
        self.table = table
        self.t = table.queryTable()

    def cell(self, row, col):
        return self.t.getAccessibleAt(row, col)

    def heard(self, cell):
        """What a reader says for a cell: its grade, its student, its text."""
        index = cell.getIndexInParent()
        row = self.t.getRowAtIndex(index)
        col = self.t.getColumnAtIndex(index)
        column_header = self.t.getColumnHeader(col)
        row_header = self.t.getRowHeader(row)
        return (column_header.name if column_header else None,
                row_header.name if row_header else None, cell.name)

    def position(self, cell):
        index = cell.getIndexInParent()
        return (self.t.getRowAtIndex(index), self.t.getColumnAtIndex(index))


def check_focus(grid, moment, expected=None):
    """The focus landed on a live, named cell of the grid; `expected` is the
    (row, column) it must stand on."""
    focus = [e for e in events if e["type"] == "focus:"]
    if not check(focus, moment + ": no focus event"):
        return None
    last = focus[-1]
    for event in focus:
        check(event["role"] == "dead" or event["name"] or event["role"] == "table cell",
              "%s: focus on an unnamed %s" % (moment, event["role"]))
    if not check(last["role"] == "table cell",
                 "%s: focus ends on a %s, not a cell" % (moment, last["role"])):
        return None
    cell = last["source"]
    if not check(alive(cell), moment + ": the focused cell's object is dead"):
        return None
    check(cell.name or cell.description, moment + ": the focused cell is unnamed")
    if expected is not None:
        check(grid.position(cell) == expected, "%s: focus on %s, expected %s"
              % (moment, grid.position(cell), expected))
        check(grid.cell(*expected).path == cell.path,
              moment + ": the table's cell is another object than the focused one")
    return cell


def check_headers(grid, mode):
    """An entry's headers are its grade and its student; every cell, fixed
    or not, reports its true row and column."""
    check(grid.t.getColumnHeader(3) and grid.t.getColumnHeader(3).name == "Quiz 2",
          mode + ": column 3's header is not the grade name")
    check(grid.t.getRowHeader(3) and grid.t.getRowHeader(3).name == "Bob",
          mode + ": row 3's header is not the student name")
    for row, col in [(3, 3), (1, 3), (3, 1), (3, 0), (0, 3), (0, 0)]:
        check(grid.position(grid.cell(row, col)) == (row, col),
              "%s: the cell at %s reports %s" % (mode, (row, col),
                                                  grid.position(grid.cell(row, col))))
    check(grid.heard(grid.cell(3, 3)) == ("Quiz 2", "Bob", "79"),
          "%s: Bob's Quiz 2 reads %s" % (mode, grid.heard(grid.cell(3, 3))))
    # The averages' headers hold the two means; tools hear what they are.
    check(grid.t.getColumnHeader(0) and grid.t.getColumnHeader(0).name == "Average",
          "%s: the averages column's header is %r" % (mode, grid.t.getColumnHeader(0).name))
    check(grid.t.getRowHeader(0) and grid.t.getRowHeader(0).name == "Class Average",
          "%s: the class averages row's header is %r" % (mode, grid.t.getRowHeader(0).name))
    average = grid.heard(grid.cell(3, 0))
    check(average[:2] == ("Average", "Bob") and average[2],
          "%s: Bob's average reads %s" % (mode, average))
    check(grid.heard(grid.cell(0, 3))[:2] == ("Quiz 2", "Class Average"),
          "%s: Quiz 2's class average reads %s" % (mode, grid.heard(grid.cell(0, 3))))


def check_back_in_grid(grid, moment, expected=None):
    """A window opened from the grid has closed and nothing but the program
    gave the focus back (there is no window manager): the main window is
    active again and the focus on a cell of the grid. The caller clears the
    events before the window closes."""
    settle(0.5, 5.0)
    check(main_window.getState().contains(pyatspi.STATE_ACTIVE),
          moment + ": the main window is not active")
    return check_focus(grid, moment, expected)


def check_announced(moment, words):
    """A notification showed itself with `words` in its name (what a screen
    reader speaks)."""
    said = [e["name"] for e in events if e["type"].startswith("object:state-changed:showing")
            and e["role"] == "notification" and e["detail1"]]
    check(any(words in text for text in said),
          "%s: nothing announced with %r (heard %s)" % (moment, words, said))


def check_dialog_fields(dialog, title):
    fields = find_all(dialog, lambda n: n.getRoleName() in (
        "text", "password text", "spin button", "combo box", "check box", "radio button",
        "date editor", "list", "table", "slider"), [])
    check(fields, title + ": no fields found")
    for field in fields:
        relations = [r.getRelationType() for r in field.getRelationSet()]
        parent = field.parent
        check(field.name or pyatspi.RELATION_LABELLED_BY in relations,
              "%s: a %s (in a %s named %r) has no name"
              % (title, field.getRoleName(), parent.getRoleName() if parent else None,
                 parent.name if parent else None))


# Reached by other keys than Tab (a radio group's other buttons by the arrows,
# page tabs by Ctrl+Tab), or parts of another control.
NOT_TAB_STOPS = {"table cell", "page tab", "menu", "menu item", "list item", "scroll bar",
                 "tool tip", "separator", "notification", "check menu item", "radio menu item"}
# Controls whose parts are not controls of their own.
WHOLE_CONTROLS = {"table", "combo box", "spin button"}


def ancestors(node):
    found = []
    for _ in range(30):
        try:
            node = node.parent
        except Exception:
            break
        if node is None:
            break
        found.append(node)
    return found


def controls_in(window):
    """What a keyboard user must reach in a window: every focusable, showing,
    enabled control (the shown page of a dialog's pages only)."""
    found = []

    def walk(node, depth):
        try:
            role = node.getRoleName()
            states = node.getState()
            children = list(node) if role not in WHOLE_CONTROLS else []
        except Exception:
            return
        if depth > 20 or not states.contains(pyatspi.STATE_SHOWING):
            return
        if (role not in NOT_TAB_STOPS and states.contains(pyatspi.STATE_FOCUSABLE)
                and states.contains(pyatspi.STATE_SENSITIVE)):
            found.append(node)
        for child in children:
            walk(child, depth + 1)

    walk(window, 0)
    return found


def named(node):
    relations = [r.getRelationType() for r in node.getRelationSet()]
    return bool(node.name) or pyatspi.RELATION_LABELLED_BY in relations


def describe(node):
    try:
        return "%s %r" % (node.getRoleName(), node.name)
    except Exception:
        return "a dead object"


def tab_through(window, where):
    """Presses Tab until the focus comes back to where it started; every
    control must be reached (one button of a radio group will do) and named."""
    controls = {c.path: c for c in controls_in(window)}
    check(controls, where + ": no controls found")
    for control in controls.values():
        # A plain container (a page set handing the focus to its tabs) is never read.
        check(named(control) or control.getRoleName() == "filler",
              "%s: the %s has no name" % (where, describe(control)))

    def control_of(node):
        for candidate in [node] + ancestors(node):
            if candidate.path in controls:
                return candidate.path
        return None

    reached = []
    start = None
    left_start = False
    for _ in range(200):
        events.clear()
        xdotool("key", "Tab")
        settle(0.15, 2.0)
        focus = [e for e in events if e["type"] == "focus:" and e["role"] != "dead"]
        if not focus:
            continue
        for event in focus:
            source = event["source"]
            check(alive(source) and (named(source) or source.description),
                  "%s: Tab focused an unnamed %s" % (where, event["role"]))
        path = control_of(focus[-1]["source"])
        if path is None:
            continue
        if start is None:
            start = path
        elif path != start:
            left_start = True
        elif left_start:
            break
        reached.append(path)
    else:
        check(False, "%s: Tab never came back to where it started" % where)

    reached_parents = set()
    for path in reached:
        try:
            reached_parents.add(controls[path].parent.path)
        except Exception:
            pass
    # A control that hands its focus to a part of it (a page set to its tabs)
    # is reached when that part is.
    within_reached = set()
    for path in set(reached):
        within_reached.update(a.path for a in ancestors(controls[path]))
    for path, control in controls.items():
        if path in reached or path in within_reached:
            continue
        if control.getRoleName() == "radio button" and control.parent.path in reached_parents:
            continue  # the arrows move within a radio group
        check(False, "%s: Tab never reached the %s" % (where, describe(control)))
    return controls


def open_window(keys_to_open, title):
    """Opens a window by keys and finds it on the bus."""
    for key in keys_to_open:
        keys(key)
    if not check(focus_window(title), "%s never opened a window %r" % (keys_to_open, title)):
        return None
    for _ in range(30):
        window = find(app_root, lambda n: n.getRoleName() in ("dialog", "frame", "window")
                      and n.name == title and n.getState().contains(pyatspi.STATE_SHOWING))
        if window is not None:
            return window
        pump(0.1)
    check(False, "no window named %r on the bus" % title)
    return None


def page_shown(window):
    tabs = find_all(window, lambda n: n.getRoleName() == "page tab", [])
    # Qt marks the current tab focused, wherever the focus is.
    current = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_FOCUSED)]
    return current[0] if len(current) == 1 else current


# Every window a teacher opens from the grid: the keys that open it, its
# title, its pages (turned with Ctrl+Tab) and what else must be readable.
WINDOWS = [
    (["ctrl+5"], "Options", ["Categories", "Weights", "Letters", "Description", "Display"]),
    (["ctrl+g"], "Grade Properties", ["Average", "Information", "All Grades"]),
    (["ctrl+s"], "Student Properties", None),
    (["alt+v", "Up", "Return"], "Chart & Statistics", None),
    (["ctrl+p"], "Print", None),
    (["alt+c"], "Check Results", None),
]


def check_chart(window):
    """The statistics are text a reader reads; the chart tells what it shows."""
    field = find(window, lambda n: n.getRoleName() == "text" and n.name == "Statistics")
    if check(field is not None, "chart: no text named Statistics"):
        text = field.queryText().getText(0, -1)
        check(text.startswith("Count ") and "Mean" in text, "chart: the statistics read %r" % text)
    chart = find(window, lambda n: n.name == "Chart")
    if check(chart is not None, "chart: nothing named Chart"):
        check(" chart of " in chart.description and " values from " in chart.description,
              "chart: the chart is described as %r" % chart.description)


def check_preview(window):
    """The page tells which page of what it is; the zooms are one choice of
    three, read as radio buttons with the chosen one selected."""
    page = find(window, lambda n: n.name == "Page" and n.getRoleName() != "page tab")
    if check(page is not None, "preview: nothing named Page"):
        check(page.description.startswith("Page 1 of ") and page.description.endswith("Gradebook"),
              "preview: the page is described as %r" % page.description)

    def zooms():
        found = find_all(window, lambda n: n.name in ZOOMS and n.getRoleName() != "label", [])
        return {n.name: (n.getRoleName(), n.getState().contains(pyatspi.STATE_CHECKED))
                for n in found}

    for key, chosen in [(None, "Width"), ("alt+f", "Fit"), ("alt+1", "100 %")]:
        if key:
            keys(key)
        expected = {name: ("radio button", name == chosen) for name in ZOOMS}
        check(zooms() == expected, "preview: after %s the zooms read %s" % (key, zooms()))


ZOOMS = ("Fit", "100 %", "Width")


def check_check_results(window):
    """The problems as a reader meets them: the first one selected and
    focused on opening, the counts in the window's description, the line
    saying where Find goes."""
    problems = find(window, lambda n: n.name == "Problems")
    if not check(problems is not None, "Check Results: no list named Problems"):
        return
    table = problems.queryTable()
    lines = [(table.getAccessibleAt(row, 0).name, table.getAccessibleAt(row, 1).name)
             for row in range(table.nRows)]
    if not check(lines, "Check Results: no problems listed"):
        return
    focus = [e for e in opening_events if e["type"] == "focus:"]
    check(focus and focus[-1]["name"] == lines[0][0],
          "Check Results: the focus went to %r on opening, not to the first problem %r"
          % (focus[-1]["name"] if focus else None, lines[0][0]))
    check(table.isRowSelected(0), "Check Results: the first problem is not selected")
    errors = sum(1 for _, severity in lines if severity == "Error")
    warnings = sum(1 for _, severity in lines if severity == "Warning")
    check(errors == 1, "Check Results: %d errors listed, expected the one entry" % errors)
    check(window.description == "Errors: %d. Warnings: %d." % (errors, warnings),
          "Check Results: the window is described as %r" % window.description)
    # Where Find goes is read with the problem and in the line under the list.
    said = table.getAccessibleAt(0, 0).description
    check(said.startswith("Find goes to "), "Check Results: the problem's description is %r" % said)
    place = find(window, lambda n: n.getRoleName() == "label" and n.name == said)
    check(place is not None and place.getState().contains(pyatspi.STATE_SHOWING),
          "Check Results: no line says %r" % said)


def check_find_opens_dialog(grid):
    """Find in the check's window opens the properties of a grade without a
    name; once they close, the main window has the keys again, with nothing
    but the program to give it them: Alt+C checks again rather than typing
    "c" into the cell."""
    click(grid.cell(1, 2))
    keys("BackSpace")
    keys("Return")
    window = open_window(["alt+c"], "Check Results")
    if window is None:
        return
    keys("alt+f")
    if not check(focus_window("Grade Properties"), "Find opened no Grade Properties"):
        return
    events.clear()
    keys("Escape")
    cell = check_back_in_grid(grid, "after the Grade Properties Find opened")
    text = cell.name if cell is not None else None
    keys("alt+c")
    again = None
    for _ in range(30):
        again = find(app_root, lambda n: n.getRoleName() == "dialog" and n.name == "Check Results"
                     and n.getState().contains(pyatspi.STATE_SHOWING))
        if again is not None:
            break
        pump(0.1)
    check(again is not None, "Alt+C after the Grade Properties opened no Check Results")
    check(cell is None or cell.name == text,
          "Alt+C after the Grade Properties changed the cell to %r" % (cell.name if cell else None))
    if again is not None:
        focus_window("Check Results")
        events.clear()
        keys("Escape")
        check_back_in_grid(grid, "after the Check Results closed")


def check_windows(grid):
    global opening_events
    for keys_to_open, title, pages in WINDOWS:
        click(grid.cell(3, 3))
        events.clear()
        window = open_window(keys_to_open, title)
        opening_events = list(events)
        if window is None:
            continue
        for index, page in enumerate(pages or [None]):
            where = title + (" / " + page if page else "")
            if page:
                check(page_shown(window) == page,
                      "%s: Ctrl+Tab shows the page %r" % (where, page_shown(window)))
            tab_through(window, where)
            if page and index + 1 < len(pages):
                keys("ctrl+Tab")
        if pages:
            keys("ctrl+shift+Tab")
            check(page_shown(window) == pages[-2],
                  "%s: Ctrl+Shift+Tab shows %r" % (title, page_shown(window)))
        if title == "Chart & Statistics":
            check_chart(window)
        if title == "Check Results":
            check_check_results(window)
        if title == "Print":
            preview = find(window, lambda n: n.getRoleName() == "check box" and n.name == "Preview")
            if check(preview is not None, "Print: no Preview box"):
                if not preview.getState().contains(pyatspi.STATE_CHECKED):
                    click(preview)
                keys("alt+o")
                shown = open_window([], "Gradebook")
                if shown is not None:
                    tab_through(shown, "Print preview")
                    check_preview(shown)
                    keys("Escape")
                    focus_window(title)
        keys("Escape")
        focus_window("Quillmark")


def main():
    program = sys.argv[1]
    pyatspi.Registry.registerEventListener(
        on_event, "focus:", "object:property-change:accessible-name",
        "object:property-change:accessible-description", "object:state-changed:showing",
        "object:text-selection-changed", "object:text-changed", "object:text-caret-moved")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([program], env=env)
    try:
        app = None
        for _ in range(150):
            pump(0.1)
            app = find(pyatspi.Registry.getDesktop(0),
                       lambda n: n.getRoleName() == "application" and n.name == "Quillmark")
            if app is not None:
                break
        if not check(app is not None, "the program never appeared on the accessibility bus"):
            return
        table = None
        for _ in range(50):
            table = find(app, lambda n: n.getRoleName() == "table")
            if table is not None:
                break
            pump(0.1)
        if not check(table is not None, "no table in the main window"):
            return
        global app_root
        app_root = app
        grid = Grid(table)
        check(table.name == "Grades", "the table is named %r" % table.name)

        # Start: the focus comes to the first name cell.
        events.clear()
        focus_window("Quillmark")
        check_focus(grid, "start", (2, 1))
        global main_window
        main_window = [a for a in ancestors(table) if a.getRoleName() == "frame"][0]

        # A file dialog closed gives the focus back to the cell that had it
        # (nothing is changed yet, so no question comes first).
        keys("ctrl+o")
        if check(focus_window("Open"), "Ctrl+O opened no Open dialog"):
            events.clear()
            keys("Escape")
            check_back_in_grid(grid, "after the Open dialog", (2, 1))

        # Students, typed into the trailing blank row (each first letter adds a row).
        for name, row in [("Ann", 2), ("Bob", 3), ("Cy", 4)]:
            events.clear()
            type_text(name[0])
            focus = [e for e in events if e["type"] == "focus:"]
            check(not any(e["role"] == "dead" for e in focus), "typing %s: focus on a dead object" % name)
            cell = grid.cell(row, 1)
            check(alive(cell) and cell.name == name[0], "typing %s: the cell reads %r" % (name, cell.name))
            type_text(name[1:])
            if row < 4:
                events.clear()
                keys("Return")
                check_focus(grid, "Enter after " + name, (row + 1, 1))

        # Grades, typed into the names row.
        click(grid.cell(1, 2))
        for index, name in enumerate(["Quiz 1", "Quiz 2", "Essay"]):
            type_text(name)
            if index < 2:
                keys("Tab")
        for col, entries in [(2, ["90", "80", "70"]), (3, ["85", "79", "60"])]:
            click(grid.cell(2, col))
            for entry in entries:
                type_text(entry)
                keys("Return")
        # An entry the check refuses, for its window.
        click(grid.cell(4, 4))
        type_text("abc")
        keys("Return")

        # Moving along Bob's row.
        click(grid.cell(3, 2))
        events.clear()
        keys("Right")
        cell = check_focus(grid, "Right along Bob's row", (3, 3))
        editor = [e for e in events if e["type"] == "focus:" and e["role"] == "text"]
        check(not editor or editor[-1]["name"] == "Quiz 2, Bob",
              "the editor is named %r" % (editor[-1]["name"] if editor else None))
        check_headers(grid, "Edit Names")

        # Typing an entry announces the student's and the class average.
        student_average = grid.cell(3, 0)
        class_average = grid.cell(0, 3)
        before = (student_average.name, class_average.name)
        events.clear()
        type_text("5")
        named = {e["path"]: e["name"] for e in events
                 if e["type"].startswith("object:property-change:accessible-name")}
        for what, cell, old in [("student average", student_average, before[0]),
                                ("class average", class_average, before[1])]:
            check(cell.path in named, "typing: the %s was not announced" % what)
            check(named.get(cell.path) != old and named.get(cell.path) == cell.name,
                  "typing: the %s announced %r (was %r, now %r)"
                  % (what, named.get(cell.path), old, cell.name))
        keys("BackSpace")
        type_text("79")
        check(grid.cell(3, 0).name == before[0], "retyping 79: the average did not come back")

        # Arrow moves in both directions; the editor, taking each cell's text,
        # says nothing of it (a reader would speak "selected" before every cell).
        for key, expected in [("Down", (4, 3)), ("Up", (3, 3)), ("Left", (3, 2)), ("Right", (3, 3))]:
            events.clear()
            keys(key)
            check_focus(grid, "arrow " + key, expected)
            noise = ["%s from %s" % (e["type"], e["role"]) for e in events
                     if e["type"].startswith("object:text")]
            check(not noise, "arrow %s: the editor reported %s" % (key, noise))

        # A refused move is announced: the averages cannot be selected.
        click(grid.cell(3, 1))
        events.clear()
        keys("Left")
        check_announced("Left onto the averages", "averages")

        # Move Names (Ctrl+T) and back, announced.
        events.clear()
        keys("ctrl+t")
        check_focus(grid, "Ctrl+T to Move Names")
        check_announced("Ctrl+T", "Move Names")
        check_headers(grid, "Move Names")
        click(grid.cell(3, 3))
        events.clear()
        keys("ctrl+t")
        check_focus(grid, "Ctrl+T to Edit Names")

        # The grade dialog: fields named; the focus comes back to a live cell.
        click(grid.cell(3, 3))
        keys("ctrl+g")
        if check(focus_window("Grade Properties"), "Ctrl+G opened no Grade Properties window"):
            dialog = find(app, lambda n: n.getRoleName() == "dialog" and n.name == "Grade Properties")
            if check(dialog is not None, "no dialog named Grade Properties on the bus"):
                check_dialog_fields(dialog, "Grade Properties")
            events.clear()
            keys("Escape")
            focus_window("Quillmark")
            check_focus(grid, "after the grade dialog", (3, 3))

        # Every window, by Tab alone.
        check_windows(grid)

        check_find_opens_dialog(grid)
    finally:
        app_process.terminate()
        try:
            app_process.wait(10)
        except subprocess.TimeoutExpired:
            app_process.kill()
    print("%d failed checks" % len(failures) if failures else "all checks passed")


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
