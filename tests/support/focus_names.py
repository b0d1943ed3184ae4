# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the name of each object that gets the focus, one a line, as a screen reader
hears them on the accessibility bus: the entries of a menu as the arrows reach them
included, which X does not show. The log is made once the listener is registered, so a
program started after it sends its events here from the start.

Usage: focus_names.py LOG   (runs until stopped)
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

log = open(sys.argv[1], "w", encoding="utf-8")


def heard(event):
    if not event.detail1:  # the focus leaving
        return
    try:
        name = event.source.get_name()
    except GLib.Error:
        return
    log.write(name.replace("\n", " ") + "\n")
    log.flush()


listener = Atspi.EventListener.new(heard)
listener.register("object:state-changed:focused")
log.write("(listening)\n")
log.flush()
Atspi.event_main()
