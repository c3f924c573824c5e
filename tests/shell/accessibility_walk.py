#!/usr/bin/python3
"""The running program as a screen reader reads it: the AT-SPI tree of each named window.

   accessibility_walk.py dump            print the tree of the program's windows
   accessibility_walk.py check ROLE      fail on any shown interactive control without a name
                                         in the program's shown windows, once one of them has
                                         the role ROLE ("frame" the main window, "dialog")
   accessibility_walk.py press ITEM      press the menu item named ITEM as a reader does (its
                                         action); fail unless the press returns at once
   accessibility_walk.py hear EXPECTED KEY...
                                         press the keys (xdotool), a second apart, and fail
                                         unless a reader is then told a name or description
                                         that matches EXPECTED (a regular expression)
   accessibility_walk.py narrow          fail when the main window shows a horizontal scroll bar
   accessibility_walk.py once TABLE       fail unless the program has exactly one table named
                                         TABLE, shown or not (nothing stale of an earlier one)
   accessibility_walk.py keys TABLE KEY=EXPECTED...
                                         focus the table named TABLE, press each KEY (xdotool)
                                         and fail unless an event names a cell that matches
                                         EXPECTED (a regular expression)
Run on the session bus of the program (dbus-run-session), with the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; VORLAN_PID names the program's process.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_DATE_EDITOR, pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_MENU_ITEM,
}


def application(timeout=20.0):
    pid = int(os.environ["VORLAN_PID"])
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    sys.exit("FAIL: the program did not appear on the accessibility bus")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def children(node):
    # Tables list every cell; the first rows say what the others do.
    count = node.childCount
    if node.getRole() == pyatspi.ROLE_TABLE:
        count = min(count, 60)
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1)


def describe(node):
    return "%s '%s'" % (node.getRoleName(), node.name)


def nameless(window):
    missing = []
    for node, _ in walk(window):
        if node.getRole() in INTERACTIVE and showing(node) and not node.name.strip():
            path = []
            parent = node.parent
            while parent is not None and parent != window:
                if parent.name:
                    path.append(parent.name)
                parent = parent.parent
            missing.append("%s in %s (%s)" % (node.getRoleName(), window.name, " / ".join(path)))
    return missing


def find_table(app, name):
    for window in children(app):
        if not showing(window):
            continue
        for node, _ in walk(window):
            if node.getRole() == pyatspi.ROLE_TABLE and node.name == name and showing(node):
                return node
    sys.exit("FAIL: no table '%s'" % name)


# The events by which a reader learns the current cell of a table.
CELL_EVENTS = ("object:state-changed:focused", "focus:", "object:active-descendant-changed")


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def announced(event):
    if event.type.startswith("object:active-descendant-changed"):
        return event.any_data.name if event.any_data is not None else ""
    if event.type.startswith("object:state-changed:focused") and not event.detail1:
        return None
    return event.source.name


def keys(app, table_name, steps):
    table = find_table(app, table_name)
    heard = []

    def listen(event):
        name = announced(event)
        if name:
            heard.append(name)

    for kind in CELL_EVENTS:
        pyatspi.Registry.registerEventListener(listen, kind)
    table.queryComponent().grabFocus()
    pump(1.0)
    failures = []
    for step in steps:
        key, expected = step.split("=", 1)
        del heard[:]
        subprocess.run(["xdotool", "key", key], check=True)
        end = time.time() + 5
        while time.time() < end and not any(re.search(expected, h) for h in heard):
            pump(0.1)
        if any(re.search(expected, h) for h in heard):
            print("%s: %s" % (key, [h for h in heard if re.search(expected, h)][-1]))
        else:
            failures.append("%s: no event names a cell like '%s' (heard: %s)" % (key, expected, heard))
    for kind in CELL_EVENTS:
        pyatspi.Registry.deregisterEventListener(listen, kind)
    if failures:
        sys.exit("FAIL: in '%s':\n  " % table_name + "\n  ".join(failures))


def once(app, name):
    # The tables are children of the form; their cells need not be walked.
    found = []
    for window in children(app):
        stack = [window]
        while stack:
            node = stack.pop()
            if node.getRole() == pyatspi.ROLE_TABLE:
                if node.name == name:
                    found.append(node)
                continue
            stack.extend(children(node))
    if len(found) != 1:
        sys.exit("FAIL: %d tables named '%s'" % (len(found), name))
    print("one table '%s'" % name)


def narrow(app):
    for window in children(app):
        if window.getRoleName() != "frame" or not showing(window):
            continue
        for node, _ in walk(window):
            if node.getRole() != pyatspi.ROLE_SCROLL_BAR or not showing(node):
                continue
            # Qt tells no orientation: a bar wider than high lies across.
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width > box.height:
                sys.exit("FAIL: the main window scrolls sideways (a bar of %d x %d pixels)"
                         % (box.width, box.height))
        print("no horizontal scroll bar in '%s'" % window.name)
        return
    sys.exit("FAIL: no main window is shown")


def press(app, name):
    wanted = name.replace("&", "").rstrip(".").strip()
    for window in children(app):
        if window.getRoleName() != "frame":
            continue
        for node, _ in walk(window):
            if node.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM) and \
                    node.name.replace("&", "").rstrip(".").strip() == wanted:
                started = time.time()
                node.queryAction().doAction(0)
                # A command that ran its modal dialog inside the press would hold it until the
                # dialog closed.
                if time.time() - started > 3:
                    sys.exit("FAIL: pressing '%s' did not return at once" % name)
                print("pressed '%s'" % wanted)
                return
    sys.exit("FAIL: no menu item '%s'" % name)


def hear(expected, keys_to_press):
    heard = []

    def listen(event):
        try:
            heard.append(event.source.name)
            heard.append(event.source.description)
        except Exception:
            pass

    kinds = ("object:property-change:accessible-name", "object:property-change:accessible-description",
             "focus:", "object:state-changed:focused")
    for kind in kinds:
        pyatspi.Registry.registerEventListener(listen, kind)
    for key in keys_to_press:
        subprocess.run(["xdotool", "key", key], check=True)
        pump(1.0)
    end = time.time() + 8
    while time.time() < end and not any(re.search(expected, h or "") for h in heard):
        pump(0.1)
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(listen, kind)
    found = [h for h in heard if re.search(expected, h or "")]
    if not found:
        sys.exit("FAIL: nothing told '%s'" % expected)
    print("heard: %s" % found[-1])


def main():
    app = application()
    if sys.argv[1] == "hear":
        hear(sys.argv[2], sys.argv[3:])
        return
    if sys.argv[1] == "press":
        press(app, sys.argv[2])
        return
    if sys.argv[1] == "narrow":
        narrow(app)
        return
    if sys.argv[1] == "once":
        once(app, sys.argv[2])
        return
    if sys.argv[1] == "keys":
        keys(app, sys.argv[2], sys.argv[3:])
        return
    if sys.argv[1] == "dump":
        for window in children(app):
            for node, depth in walk(window):
                state = "" if showing(node) else " (hidden)"
                print("  " * depth + describe(node) + state)
        return
    role = sys.argv[2]
    end = time.time() + 15
    shown = [w for w in children(app) if showing(w)]
    while not any(w.getRoleName() == role for w in shown) and time.time() < end:
        time.sleep(0.2)
        shown = [w for w in children(app) if showing(w)]
    if not any(w.getRoleName() == role for w in shown):
        sys.exit("FAIL: no %s is shown (windows: %s)" % (role, [describe(w) for w in shown]))
    missing = [m for window in shown for m in nameless(window)]
    if missing:
        sys.exit("FAIL: controls without a name:\n  " + "\n  ".join(missing))
    print("named: " + ", ".join(describe(w) for w in shown))

if __name__ == "__main__":
    main()
