# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the built program on an X display of their own, with a
# window manager, as a user would. Gives:
#   skip_without TOOL...  exits 77 (skipped), saying which tool is missing
#   fail MESSAGE          exits 1 with the message
#   wait_for COMMAND...   runs COMMAND until it succeeds, for up to a minute
#   start_x_session       Xvfb on a display it chooses itself, then openbox; sets DISPLAY
#   pids                  the processes to stop at the end, stopped last first
#   work                  a scratch folder, removed at the end
# Every wait polls for what it waits for and ends as soon as it is there: a machine
# under load is slow, and nothing here sleeps for a fixed time.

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

skip_without() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
  done
}

# A minute, polled every tenth of a second.
wait_for() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

start_x_session() {
  # Xvfb writes the number of the display it found free once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

# The id of the program's main window, titled `title`, once it is shown and active.
main_window_of() {
  local pid=$1 title=$2 main
  main=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name "$title" | head -1)
  [ -n "$main" ] || return 1
  xdotool windowactivate "$main" 2>/dev/null || true
  wait_for sh -c "xprop -root _NET_ACTIVE_WINDOW | grep -qi '$(printf '0x%x' "$main")'" || return 1
  echo "$main"
}

# A python3 that reads the accessibility bus (python3-gi, gir1.2-atspi-2.0), or nothing.
python_with_atspi() {
  local candidate
  for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

# The accessibility bus (at-spi2-core), announced on the session bus as org.a11y.Bus; the
# caller runs on a session bus of its own (dbus-run-session). Says why where it cannot.
start_accessibility_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || { echo "no accessibility bus ($launcher, package at-spi2-core)"; return 1; }
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  "$launcher" --launch-immediately >"$work/a11y.log" 2>&1 &
  pids+=($!)
  # Asked without starting it: the session bus would otherwise start a second one itself.
  a11y_bus_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
  }
  wait_for a11y_bus_owned || { echo "the accessibility bus did not start: $(cat "$work/a11y.log")"; return 1; }
}
