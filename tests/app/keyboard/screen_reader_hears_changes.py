# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of the changes the focus does not move to.

Listens on the accessibility bus as a screen reader does and presses the keys through the X
server as a user would (xdotool). Ctrl+K corrects the red Tonique of the start, then Ctrl+Z and
Ctrl+Y undo and redo it; after each, a notification must show whose name tells the role, its
old and new codes and a ratio, and the object with the focus (the hue slider) must be
described by the same sentence. Every wait ends as soon as the event arrives, or fails after a
minute. Run by screen_reader_follows_pick.sh, which gives it a display and the buses.

Usage: screen_reader_hears_changes.py EVENT_LOG
"""
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEADLINE = 60  # seconds
APP_NAME = "Quillane"
SLIDER_NAME = "Teinte de base"
START_TONIQUE = "#FF0000"
MOVE = re.compile(r"Tonique passe de (#[0-9A-F]{6}) à (#[0-9A-F]{6}), contraste \d+,\d:1 \(Tonique sur ")

events = []  # (type, role, name, description, focused) of each event heard, in order
log = open(sys.argv[1], "w", encoding="utf-8")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("events heard:", file=sys.stderr)
    for event in events[-30:]:
        print("  %s %s %r (description %r) focused=%s" % event, file=sys.stderr)
    sys.exit(1)


def heard(event):
    source = event.source
    try:
        record = (event.type, source.get_role_name(), source.get_name(), source.get_description(),
                  source.get_state_set().contains(Atspi.StateType.FOCUSED))
    except GLib.Error:
        return  # the object went away before it could be read
    if event.type.startswith("object:state-changed:showing") and not event.detail1:
        return  # hidden, not shown
    events.append(record)
    log.write("%s\t%s\t%s\t%s\t%s\n" % (record[0], record[1], record[2], record[3].replace("\n", " / "), record[4]))
    log.flush()


def wait_until(found, what):
    context = GLib.MainContext.default()
    end = time.monotonic() + DEADLINE
    result = found()
    while not result:
        if time.monotonic() > end:
            fail("no " + what + " within %d s" % DEADLINE)
        context.iteration(True)
        result = found()
    return result


def press(keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APP_NAME:
            return app
    return None


def find_focused(node, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
        for i in range(node.get_child_count()):
            hit = find_focused(node.get_child_at_index(i), depth + 1)
            if hit:
                return hit
    except GLib.Error:
        return None
    return None


def told_after(keys, verb):
    """Presses `keys`, waits for the notification that begins with `verb`, returns its codes."""
    start = len(events)
    press(keys)
    shown = wait_until(
        lambda: next((e for e in events[start:] if e[0].startswith("object:state-changed:showing")
                      and e[1] == "notification" and e[2].startswith(verb + " : ")), None),
        "notification beginning with %r after %s" % (verb, keys))
    move = MOVE.search(shown[2])
    if not move:
        fail("the notification after %s does not tell the role, its codes and a ratio: %r" % (keys, shown[2]))
    focused = find_focused(app)
    description = focused.get_description() if focused else ""
    if focused is None or focused.get_name() != SLIDER_NAME or not description.startswith(shown[2]):
        fail("the focused object is not described by %r: %r, %r" % (
            shown[2], focused.get_name() if focused else None, description))
    print("%s: %s" % (keys, shown[2]))
    return move.group(1), move.group(2)


def main():
    global app
    listener = Atspi.EventListener.new(heard)
    for kind in ("object:state-changed:showing", "object:state-changed:focused",
                 "object:property-change:accessible-description"):
        listener.register(kind)
    GLib.timeout_add(100, lambda: True)  # the tick that lets a wait look at the clock

    app = wait_until(application, "application named %s on the accessibility bus" % APP_NAME)
    wait_until(lambda: find_focused(app), "focused object in %s" % APP_NAME)

    old, new = told_after("ctrl+k", "Correction des contrastes")
    if old != START_TONIQUE or new == START_TONIQUE:
        fail("Ctrl+K told Tonique moved from %s to %s, not from %s" % (old, new, START_TONIQUE))
    if told_after("ctrl+z", "Annulé") != (new, old):
        fail("the undo did not tell Tonique went back from %s to %s" % (new, old))
    if told_after("ctrl+y", "Rétabli") != (old, new):
        fail("the redo did not tell Tonique went again from %s to %s" % (old, new))


main()
