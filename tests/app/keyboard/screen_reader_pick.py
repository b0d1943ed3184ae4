# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of a pick made from the keyboard.

Listens on the accessibility bus as a screen reader does, presses the keys through the
X server as a user would (xdotool), and checks that each arrow step brings the focus to
an object whose name reads the armed role and the code now shown: screen readers speak
what gets the focus, but not a change of name on the focused object, which Qt 6.4's
bridge sends without the new name. Then that the preview, once Tab has brought the
focus to it, is described by its contrast report. Every wait ends as soon as the event arrives, or fails after a
minute. Run by screen_reader_follows_pick.sh, which gives it a display and the buses.

Usage: screen_reader_pick.py EVENT_LOG
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEADLINE = 60  # seconds
APP_NAME = "Quillane"
GRID_NAME = "Codes HTML de la palette"
PREVIEW_NAME = "Aperçu de la composition"
SLIDER_NAME = "Teinte de base"
LEVELS_LINE = "Seuils : texte courant AA 4,5:1"

events = []  # (type, name, description, focused) of each event heard, in order
log = open(sys.argv[1], "w", encoding="utf-8")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("events heard:", file=sys.stderr)
    for event in events[-30:]:
        print("  %s %r (description %r) focused=%s" % event, file=sys.stderr)
    sys.exit(1)


def heard(event):
    source = event.source
    try:
        record = (event.type, source.get_name(), source.get_description(),
                  source.get_state_set().contains(Atspi.StateType.FOCUSED))
    except GLib.Error:
        return  # the object went away before it could be read
    events.append(record)
    log.write("%s\t%s\t%s\t%s\n" % (record[0], record[1], record[2].replace("\n", " / "), record[3]))
    log.flush()


def wait_until(found, what):
    """Lets the bus deliver events until `found()` gives a result, for a minute at most."""
    context = GLib.MainContext.default()
    end = time.monotonic() + DEADLINE
    result = found()
    while not result:
        if time.monotonic() > end:
            fail("no " + what + " within %d s" % DEADLINE)
        context.iteration(True)  # wakes at each event, or at the tick below
        result = found()
    return result


def event_after(start, accept):
    """The first event heard since `start` that `accept` takes, or None."""
    return next((e for e in events[start:] if accept(e)), None)


def press(keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)


def find(node, role, name, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.get_role_name() == role and node.get_name() == name:
            return node
        for i in range(node.get_child_count()):
            hit = find(node.get_child_at_index(i), role, name, depth + 1)
            if hit:
                return hit
    except GLib.Error:
        return None
    return None


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APP_NAME:
            return app
    return None


def main():
    listener = Atspi.EventListener.new(heard)
    for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "object:announcement"):
        listener.register(kind)
    GLib.timeout_add(100, lambda: True)  # the tick that lets a wait look at the clock

    app = wait_until(application, "application named %s on the accessibility bus" % APP_NAME)
    grid = wait_until(lambda: find(app, "list", GRID_NAME), "list named " + GRID_NAME)
    codes = [grid.get_child_at_index(i).get_name().split(" : ")[-1] for i in range(grid.get_child_count())]
    if len(codes) != 12 or not all(len(c) == 7 and c.startswith("#") for c in codes):
        fail("the code grid reads %r" % codes)

    def focused_named(name):
        return lambda e: e[3] and e[1] == name and e[0] == "object:state-changed:focused"

    def step_to(keys, role, code):
        start = len(events)
        press(keys)
        wanted = role + " : " + code
        wait_until(lambda: event_after(start, lambda e: e[0] == "object:state-changed:focused" and e[3]
                                       and wanted in e[1]),
                   "focus on an object named with %r after %s" % (wanted, keys))

    # Arms the dominant colour from the keyboard, then walks the palette both ways.
    press("ctrl+1")
    for k in range(12):
        step_to("Right", "Dominante", codes[k])
    for k in (10, 9, 8):
        step_to("Left", "Dominante", codes[k])
    # Escape gives the old colour back and the focus to the slider that had it.
    start = len(events)
    press("Escape")
    wait_until(lambda: event_after(start, focused_named(SLIDER_NAME)), "focus back on " + SLIDER_NAME)

    # The tonic colour, a step back from the first: the last colour; Return keeps it.
    press("ctrl+2")
    step_to("Left", "Tonique", codes[11])
    step_to("Left", "Tonique", codes[10])
    start = len(events)
    press("Return")
    wait_until(lambda: event_after(start, focused_named(SLIDER_NAME)), "focus back on " + SLIDER_NAME)

    # Back from the slider, the first stop, to the last: the preview, read with its report.
    start = len(events)
    press("shift+Tab")
    wait_until(lambda: event_after(start, focused_named(PREVIEW_NAME)), "focus on " + PREVIEW_NAME)
    preview = find(app, "image", PREVIEW_NAME)
    report = preview.get_description() if preview else ""
    lines = report.split("\n")
    pairs = [line for line in lines if " sur " in line and ":1 — " in line]
    if LEVELS_LINE not in report or len(pairs) < 5:
        fail("the focused preview's description is not its contrast report: %r" % report)
    print("each of %d arrow steps brought the focus to the colour it shows; the preview reads %d text pairs"
          % (17, len(pairs)))


main()
