#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A screen reader follows a pick made from the keyboard: the built program on an X
# display of its own, with its accessibility bridge on, on a session bus and an
# accessibility bus of the test's own; screen_reader_pick.py listens there as a screen
# reader does and drives the keys. See that file for what is checked.
#
# Usage: screen_reader_follows_pick.sh <quillane binary> [scenario]
# where the scenario, a script of this folder, is screen_reader_pick.py unless named
# (screen_reader_hears_changes.py: what a correction, an undo and a redo tell).
# Exit 77 (skipped), saying why, where a tool or the accessibility bus is missing.
set -euo pipefail

quillane=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
scenario=${2:-screen_reader_pick.py}

# A session bus of its own, which ends with the test.
if [ -z "${QUILLANE_OWN_SESSION_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "dbus-run-session is not installed: skipped"; exit 77; }
  exec dbus-run-session -- env QUILLANE_OWN_SESSION_BUS=1 bash "$0" "$@"
fi

# shellcheck source=../../support/x_session.sh
source "$here/../../support/x_session.sh"
skip_without Xvfb openbox xdotool xprop

python=$(python_with_atspi) || { echo "no python3 reads the accessibility bus (python3-gi, gir1.2-atspi-2.0): skipped"; exit 77; }
start_x_session
start_accessibility_bus || { echo "skipped"; exit 77; }

cd "$work"
env -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$quillane" >"$work/quillane.log" 2>&1 &
quillane_pid=$!
pids+=($quillane_pid)
main_window_of "$quillane_pid" '^Quillane$' >/dev/null || fail "the main window did not appear or take the focus"

"$python" "$here/$scenario" "$work/events.log" ||
  fail "what a screen reader hears ($scenario; program's output: $(cat "$work/quillane.log"))"
