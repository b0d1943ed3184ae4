#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real file dialogs, driven as a user would under a window manager: after a
# dialog closes (a name typed with pauses, then Return; or Escape), Quillane
# shows no window but its main one, and the next shortcut opens the next dialog.
# Qt's reused file dialog used to leave its name-completion list on screen, where
# it swallowed the next key and click.
#
# Usage: file_dialog_closes.sh <quillane binary> <composition fixture>
# Runs on its own Xvfb display (chosen by Xvfb itself) with openbox, and stops
# everything it started when it ends. Exit 77 (skipped) where a tool is missing.
set -euo pipefail

quillane=$(realpath "$1")
fixture=$(realpath "$2")

for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls `$@` until it succeeds, for up to two minutes: a loaded machine is slow,
# and a wait ends as soon as what it waits for is there.
wait_for() {
  for _ in $(seq 1200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb writes the number of the display it found free once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

# Started from a folder of its own, which is where its dialogs open.
cd "$work"
cp "$fixture" compo.cmp
# A composition other than the one Quillane starts with, to see that it was read.
sed -i 's/#FFFFFF/#102030/' compo.cmp
# What Quillane keeps between runs (the client sheet's names, the recent compositions) goes to
# folders of the test's own, not the user's.
env -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  "$quillane" >"$work/quillane.log" 2>&1 &
quillane_pid=$!
pids+=($quillane_pid)
main=$(timeout 120 xdotool search --sync --onlyvisible --pid "$quillane_pid" --name '^Quillane$' | head -1)
[ -n "$main" ] || fail "the main window did not appear"
wait_for sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -qi '$(printf '0x%x' "$main")'" || xdotool windowactivate --sync "$main"

# Quillane's visible windows (popups included) other than the main window.
others() { xdotool search --onlyvisible --pid "$quillane_pid" 2>/dev/null | grep -vx "$main" || true; }
one_other() { [ "$(others | wc -l)" -eq 1 ]; }
none_other() { [ -z "$(others)" ]; }
describe() {
  for w in $(others); do
    echo "  window $w \"$(xdotool getwindowname "$w")\" $(xdotool getwindowgeometry "$w" | tail -1)"
  done
}

# Opens a dialog with `keys`, types `name` a key at a time with pauses, then
# presses `end` until the dialog is gone: a first Escape may only close the
# completion list, as it does for a user.
use_dialog() {
  local keys=$1 name=$2 end=$3 what=$4 dialog
  xdotool key "$keys"
  wait_for one_other || fail "$what: $keys showed no dialog"$'\n'"$(describe)"
  dialog=$(others)
  sleep 0.5
  [ -n "$name" ] && xdotool type --delay 250 "$name"
  sleep 0.5
  for _ in 1 2 3; do
    others | grep -qx "$dialog" || break
    xdotool key "$end"
    sleep 0.5
  done
  wait_for none_other || fail "$what: after $end a window of Quillane other than the main one stays visible"$'\n'"$(describe)"
  # Whatever shows up late shows up within this pause.
  sleep 1
  none_other || fail "$what: a window of Quillane appeared after the dialog closed"$'\n'"$(describe)"
}

use_dialog ctrl+o compo.cmp Return "reading compo.cmp"
use_dialog ctrl+o compo.cmp Return "reading compo.cmp again"
use_dialog ctrl+o comp Escape "cancelling the open dialog"
use_dialog ctrl+s copie Return "saving as copie"
wait_for test -s copie.cmp || fail "the save dialog did not save copie.cmp"
cmp -s compo.cmp copie.cmp || fail "copie.cmp is not the composition read from compo.cmp"
use_dialog ctrl+s comp Escape "cancelling the save dialog"
use_dialog ctrl+shift+h page Return "exporting the mock-up as page"
wait_for test -s page.html || fail "the page export dialog did not write page.html"
grep -q '<html lang="fr">' page.html || fail "page.html is not the mock-up's web page"
use_dialog ctrl+shift+h autre Escape "cancelling the page export"
[ "$(ls ./*.html)" = "./page.html" ] || fail "cancelling the page export wrote a file: $(ls ./*.html)"
use_dialog ctrl+shift+f fiche Return "exporting the client sheet as fiche"
wait_for test -s fiche.pdf || fail "the export dialog did not write fiche.pdf"
[ "$(head -c 5 fiche.pdf)" = "%PDF-" ] || fail "fiche.pdf is not a PDF"
use_dialog ctrl+shift+f autre Escape "cancelling the client sheet's export"
[ "$(ls ./*.pdf)" = "./fiche.pdf" ] || fail "cancelling the client sheet's export wrote a file: $(ls ./*.pdf)"
# The last shortcut still reaches the window.
xdotool key ctrl+o
wait_for one_other || fail "Ctrl+O showed no dialog at the end"
echo "every dialog closed without leaving a window behind"
