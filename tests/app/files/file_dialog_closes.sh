#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real file dialogs, driven as a user would under a window manager: after a
# dialog closes, Quillane shows no window but its main one, and the next shortcut
# opens the next dialog. Qt's reused file dialog used to leave its name-completion
# list on screen, where it swallowed the next key and click; it did so most often when
# the name was typed fast and Return came at once.
#
# First names typed key by key, then Return or Escape; then rounds in which every
# dialog that saves or opens (Enregistrer, Ouvrir, Extraire d'une image, the client
# sheet, the web page and every export of the right-button menus) gets a whole path
# typed at machine speed and Return at once. The menus' entries are found by their
# names as the accessibility bus announces them; where that bus is missing, the rounds
# keep to the dialogs that have a shortcut, and say so.
#
# Usage: file_dialog_closes.sh <quillane binary> <composition fixture> <picture>
# QUILLANE_DIALOG_ROUNDS sets the number of fast rounds (3).
# Runs on its own Xvfb display (chosen by Xvfb itself) with openbox, and stops
# everything it started when it ends. Exit 77 (skipped) where a tool is missing.
set -euo pipefail

quillane=$(realpath "$1")
fixture=$(realpath "$2")
picture=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
rounds=${QUILLANE_DIALOG_ROUNDS:-3}

# A session bus of its own for the accessibility bus, which ends with the test.
if [ -z "${QUILLANE_OWN_SESSION_BUS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- env QUILLANE_OWN_SESSION_BUS=1 bash "$0" "$@"
fi

# shellcheck source=../../support/x_session.sh
source "$here/../../support/x_session.sh"
skip_without Xvfb openbox xdotool xprop xev
start_x_session
# Out of every window, so that no hint comes up under the pointer.
xdotool mousemove 1023 767

# Every window mapped and unmapped, as the X server tells it: a completion list that
# comes and goes between two looks is still seen here.
# Only the maps, the unmaps and the marker below are kept, so that the log stays short.
xev -root -event substructure -event property 2>&1 |
  grep --line-buffered -A1 -E '^(Map|Unmap)Notify|QUILLANE_TEST' >"$work/maps.log" &
pids+=($!)
# It listens once it hears a property of the root window change.
xev_listens() {
  xprop -root -format QUILLANE_TEST 8s -set QUILLANE_TEST listening
  grep -q QUILLANE_TEST "$work/maps.log"
}
wait_for xev_listens || fail "xev did not start"

menus=false
if [ -n "${QUILLANE_OWN_SESSION_BUS:-}" ] && python=$(python_with_atspi) && start_accessibility_bus; then
  "$python" "$here/../../support/focus_names.py" "$work/focus.log" &
  pids+=($!)
  wait_for test -s "$work/focus.log" || fail "the listener of the accessibility bus did not start"
  menus=true
else
  echo "no accessibility bus: the exports of the right-button menus are left out"
fi

# Started from a folder of its own, which is where its dialogs open.
cd "$work"
cp "$fixture" compo.cmp
# A composition other than the one Quillane starts with, to see that it was read.
sed -i 's/#FFFFFF/#102030/' compo.cmp
cp "$picture" image.png
mkdir out
bridge=()
$menus && bridge=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
# What Quillane keeps between runs (the client sheet's names, the recent compositions) goes to
# folders of the test's own, not the user's.
env -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  "${bridge[@]}" "$quillane" >"$work/quillane.log" 2>&1 &
quillane_pid=$!
pids+=($quillane_pid)
main=$(main_window_of "$quillane_pid" '^Quillane$') || fail "the main window did not appear or take the focus"

# Quillane's visible windows (popups included) other than the main window.
others() { xdotool search --onlyvisible --pid "$quillane_pid" 2>/dev/null | grep -vx "$main" || true; }
one_other() { [ "$(others | wc -l)" -eq 1 ]; }
none_other() { [ -z "$(others)" ]; }
shows() { others | grep -qx "$1"; }
describe() {
  for w in $(others); do
    echo "  window $w \"$(xdotool getwindowname "$w")\" $(xdotool getwindowgeometry "$w" | tail -1)"
  done
  if $menus; then "$python" "$here/../../support/window_texts.py" Quillane 2>&1 | sed 's/^/  /'; fi
}
changed_from() { [ "$(others)" != "$1" ]; }
active_is() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")"; }

# Opens a dialog with `keys` and waits until it has the keyboard; sets `dialog`.
open_dialog() {
  local keys=$1 what=$2
  none_other || fail "$what: before $keys a window of Quillane other than the main one is visible"$'\n'"$(describe)"
  xdotool key "$keys"
  wait_for one_other || fail "$what: $keys showed no dialog"$'\n'"$(describe)"
  dialog=$(others)
  wait_for active_is "$dialog" || fail "$what: the dialog did not get the keyboard"
}

# Types `name` a key at a time with pauses, then presses `end` until the dialog is
# gone: a first Escape may only close the completion list, as it does for a user.
use_dialog() {
  local keys=$1 name=$2 end=$3 what=$4 before
  open_dialog "$keys" "$what"
  [ -n "$name" ] && xdotool type --delay 250 "$name"
  for _ in 1 2 3; do
    shows "$dialog" || break
    before=$(others)
    xdotool key "$end"
    wait_for changed_from "$before" || fail "$what: $end changed nothing"$'\n'"$(describe)"
  done
  wait_for none_other || fail "$what: after $end a window of Quillane other than the main one stays visible"$'\n'"$(describe)"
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

# A popup (an override-redirect window, as the completion list is) went away since line
# `from` of the server's log.
list_went() {
  awk -v from="$1" '
    /^MapNotify/ { event = "map"; next }
    /^UnmapNotify/ { event = /synthetic NO/ ? "unmap" : ""; next }
    event == "map" && /override YES/ { sub(",", "", $4); popup[$4] = 1 }
    event == "unmap" && NR >= from { sub(",", "", $4); if (popup[$4]) gone = 1 }
    { event = "" }
    END { exit !gone }' "$work/maps.log"
}
# Where the dialog still shows after a Return, the completion list took it; the list is
# up, or came and went. Or the dialog is gone.
settled() { ! shows "$dialog" || list_went "$1" || [ "$(others | grep -cvx "$dialog")" -gt 0 ]; }

# `path` typed at machine speed into the open dialog, Return at once. Where the
# completion list was up, it takes the Return (and may come again as the folder's
# listing arrives), and the user presses Return again.
type_fast() {
  local path=$1 what=$2 from
  from=$(($(wc -l <"$work/maps.log") + 1))
  # A line's end is typed as Return, in the same stream as the name.
  xdotool type --delay 0 "$path"$'\n'
  for _ in $(seq 6); do
    wait_for settled "$from" || fail "$what: Return did not close the dialog"$'\n'"$(describe)"
    shows "$dialog" || return 0
    from=$(($(wc -l <"$work/maps.log") + 1))
    xdotool key Return
  done
  fail "$what: the dialog stayed after six Returns"$'\n'"$(describe)"
}

# The last name the accessibility bus heard get the focus.
focused() { tail -1 "$work/focus.log"; }
heard_count() { wc -l <"$work/focus.log"; }
heard_more_than() { [ "$(heard_count)" -gt "$1" ]; }
# Presses `key` until the focus is on `name`, each press waiting for its focus event.
# The focus already there counts only if it was heard after line `since`.
focus_by() {
  local key=$1 name=$2 since=${3:-0} heard
  for _ in $(seq 60); do
    heard_more_than "$since" && [ "$(focused)" = "$name" ] && return 0
    heard=$(heard_count)
    xdotool key "$key"
    wait_for heard_more_than "$heard" || return 1
    since=$heard
  done
  return 1
}

# Runs the entry `entry` of the right-button menu of the control that has the focus, in its
# submenu `submenu` where one is given.
menu_entry() {
  local entry=$1 what=$2 submenu=${3:-}
  none_other || fail "$what: before the menu a window of Quillane other than the main one is visible"$'\n'"$(describe)"
  local since
  since=$(heard_count)
  xdotool key Menu
  wait_for one_other || fail "$what: the Menu key showed no menu"
  local menu
  menu=$(others)
  if [ -n "$submenu" ]; then
    focus_by Down "$submenu" "$since" || fail "$what: no submenu \"$submenu\" in the menu (last heard: $(focused))"
    # Right opens the submenu on its first entry, which is heard before the arrows go on.
    since=$(heard_count)
    xdotool key Right
    wait_for heard_more_than "$since" || fail "$what: Right did not open \"$submenu\""
  fi
  focus_by Down "$entry" "$since" || fail "$what: no entry \"$entry\" in the menu (last heard: $(focused))"
  xdotool key Return
  wait_for sh -c '! xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -qx "$2"' - "$quillane_pid" "$menu" ||
    fail "$what: the menu stayed"
  wait_for one_other || fail "$what: \"$entry\" showed no dialog"$'\n'"$(describe)"
  dialog=$(others)
  wait_for active_is "$dialog" || fail "$what: the dialog did not get the keyboard"
}

# A written file: `path` exists and is not empty.
written() { wait_for test -s "$1" || fail "$2: $1 was not written"; }
# A window of Quillane's own that came after a dialog (the picture's colours, a
# question) shows, takes the keyboard and goes with key $1.
answer_window() {
  local key=$1 what=$2 window
  wait_for one_other || fail "$what: did not show"$'\n'"$(describe)"
  window=$(others)
  wait_for active_is "$window" || fail "$what: did not get the keyboard"
  xdotool key "$key"
  wait_for none_other || fail "$what: stays after $key"$'\n'"$(describe)"
}
after_dialog() { none_other || fail "$1: a window of Quillane stays visible after the dialog"$'\n'"$(describe)"; }

# The entries of the menus that save through a dialog, each with the control whose menu
# holds it (in its submenu of exports) and the suffix it adds to the name, or "/" for a folder.
preview="Aperçu de la composition|Exporter la composition"
palette="Codes HTML de la palette|Exporter la palette"
menu_exports=("$preview|Exporter en CSS…|.css" "$preview|Exporter en palette GIMP…|.gpl"
  "$preview|Exporter en jetons de design…|.tokens.json" "$preview|Exporter en nuancier Adobe (ASE)…|.ase"
  "$preview|Exporter en CSS clair et sombre avec nuances…|.css" "$preview|Exporter en thème Tailwind CSS…|.css"
  "$preview|Exporter en partiel Sass…|.scss"
  "$preview|Exporter en ressources Android…|/" "$preview|Exporter en catalogue de couleurs iOS…|/"
  "$palette|Exporter en CSS…|.css" "$palette|Exporter en palette GIMP…|.gpl"
  "$palette|Exporter en jetons de design…|.tokens.json" "$palette|Exporter en nuancier Adobe (ASE)…|.ase")

# Entry `n` of menu_exports from the menu of its control, its path typed fast; the
# file it writes, or the files it writes in the folder chosen.
fast_menu_export() {
  local n=$1 round=$2 row=${menu_exports[$1]} control submenu entry suffix path what
  control=${row%%|*} row=${row#*|} submenu=${row%%|*} row=${row#*|} entry=${row%|*} suffix=${row#*|}
  path="$work/out/menu-$n"
  what="round $round, $control: $entry"
  focus_by shift+Tab "$control" || fail "$what: Shift+Tab did not reach $control (last heard: $(focused))"
  # A folder is chosen among those that exist.
  [ "$suffix" = / ] && mkdir "$path"
  menu_entry "$entry" "$what" "$submenu"
  type_fast "$path" "$what"
  after_dialog "$what"
  if [ "$suffix" = / ]; then
    wait_for sh -c '[ -n "$(ls -A "$1")" ]' - "$path" || fail "$what: nothing was written in $path"
  else
    written "$path$suffix" "$what"
  fi
}

for round in $(seq "$rounds"); do
  what="round $round"
  open_dialog ctrl+o "$what, Ouvrir"
  type_fast "$work/compo.cmp" "$what, Ouvrir"
  after_dialog "$what, Ouvrir"
  open_dialog ctrl+s "$what, Enregistrer"
  type_fast "$work/out/copie$round" "$what, Enregistrer"
  after_dialog "$what, Enregistrer"
  written "out/copie$round.cmp" "$what, Enregistrer"
  open_dialog ctrl+shift+h "$what, the web page"
  type_fast "$work/out/page$round" "$what, the web page"
  after_dialog "$what, the web page"
  written "out/page$round.html" "$what, the web page"
  open_dialog ctrl+shift+f "$what, the client sheet"
  type_fast "$work/out/fiche$round" "$what, the client sheet"
  after_dialog "$what, the client sheet"
  written "out/fiche$round.pdf" "$what, the client sheet"
  # The picture's colours come in a window of their own, which Escape closes.
  open_dialog ctrl+shift+i "$what, Extraire d'une image"
  type_fast "$work/image.png" "$what, Extraire d'une image"
  answer_window Escape "$what, the picture's colours"
  # The menus' entries share their dialogs: each is used in one round, a share a round.
  if $menus; then
    for ((n = round - 1; n < ${#menu_exports[@]}; n += rounds)); do fast_menu_export "$n" "$round"; done
    # Back to the first stop, where the shortcuts start from.
    focus_by Tab "Teinte de base" || fail "Tab did not reach the hue slider (last heard: $(focused))"
  fi
done

# A name that exists is asked about: the question is answered, and the file replaced.
echo "old" >out/copie1.cmp
open_dialog ctrl+s "replacing copie1"
type_fast "$work/out/copie1" "replacing copie1"
answer_window Return "replacing copie1, the question"
wait_for cmp -s compo.cmp out/copie1.cmp || fail "replacing copie1: the file was not replaced"

# The last shortcut still reaches the window.
xdotool key ctrl+o
wait_for one_other || fail "Ctrl+O showed no dialog at the end"
echo "every dialog closed without leaving a window behind, in $rounds fast rounds$($menus || echo " (menus left out)")"
