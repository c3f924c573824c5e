#!/usr/bin/python3
"""The running program as a screen reader reads it: the AT-SPI tree of each named window.

   accessibility_walk.py dump            print the tree of the program's windows
   accessibility_walk.py check TITLE...  fail on any shown interactive control without a name
                                         in the windows whose titles match (regular expressions)
Run on the session bus of the program (dbus-run-session), with the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; VORLAN_PID names the program's process.
"""
import os
import re
import sys
import time

import pyatspi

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


def windows(app, patterns):
    found = []
    for window in children(app):
        if showing(window) and any(re.search(p, window.name) for p in patterns):
            found.append(window)
    return found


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


def main():
    app = application()
    if sys.argv[1] == "dump":
        for window in children(app):
            for node, depth in walk(window):
                state = "" if showing(node) else " (hidden)"
                print("  " * depth + describe(node) + state)
        return
    patterns = sys.argv[2:]
    end = time.time() + 15
    found = windows(app, patterns)
    while not found and time.time() < end:
        time.sleep(0.2)
        found = windows(app, patterns)
    if not found:
        sys.exit("FAIL: no window matches %s" % patterns)
    missing = [m for window in found for m in nameless(window)]
    if missing:
        sys.exit("FAIL: controls without a name:\n  " + "\n  ".join(missing))
    print("named: " + ", ".join(w.name for w in found))


if __name__ == "__main__":
    main()
