# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what the accessibility bus reads of the windows of an application but the
first: each window's title, then the names of its labels and the texts of its fields,
so that a test failing on a window left on screen says what the window says.

Usage: window_texts.py APPLICATION_NAME
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def texts(node, depth=0):
    if node is None or depth > 15:
        return
    try:
        role = node.get_role_name()
        name = node.get_name()
        if role in ("label", "text", "push button", "static") and name:
            yield "%s%s: %s" % ("  " * depth, role, name.replace("\n", " / "))
        if role == "text":
            yield "%stext: %s" % ("  " * depth, Atspi.Text.get_text(node, 0, -1))
        for i in range(node.get_child_count()):
            yield from texts(node.get_child_at_index(i), depth + 1)
    except GLib.Error:
        return


desktop = Atspi.get_desktop(0)
for a in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(a)
    if app is None or app.get_name() != sys.argv[1]:
        continue
    for w in range(1, app.get_child_count()):
        window = app.get_child_at_index(w)
        if window is None or not window.get_state_set().contains(Atspi.StateType.SHOWING):
            continue  # a dialog kept hidden for its next use
        print("window \"%s\"" % window.get_name())
        for line in texts(window, 1):
            print(line)
