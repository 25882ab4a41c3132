#!/usr/bin/env bash
# Runs a GUI test program on an X server of its own with openbox managing
# its windows, as on a desktop: Xvfb picks a free display (-displayfd, so
# tests run side by side), openbox is waited for until it manages windows,
# the program runs on the xcb platform whatever QT_QPA_PLATFORM says, and
# both servers are stopped however the program ends. Each wait is for an
# event; the one-minute bound only ends a start that hangs.
#   run_under_wm.sh TEST_PROGRAM [ARGS...]
set -u
program="$1"
shift

fail() { echo "run_under_wm: $*" >&2; exit 1; }
for tool in Xvfb openbox xprop xauth timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

scratch="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
stop() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$wm_pid" ] && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 143' TERM INT

# A cookie of our own: only this test's programs reach the server.
export XAUTHORITY="$scratch/Xauthority"
cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
# The server reads its cookies when it starts, whatever display they name;
# clients look theirs up under the display, added once it is known.
xauth -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null || fail "xauth could not write a cookie"

# -noreset: by default the server resets when its last client leaves, and
# a client that connects during the reset is refused; the probes below
# connect and leave before openbox is in, so openbox could arrive then.
# The display's number comes through a pipe once the server listens (the
# read ends early, empty, if the server exits first).
mkfifo "$scratch/display" || fail "mkfifo failed"
Xvfb -displayfd 3 -noreset -screen 0 "${ORV_WM_SCREEN:-1280x1024x24}" -nolisten tcp -auth "$XAUTHORITY" \
  3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + 60))
display=""
read -r -t 60 display <"$scratch/display"
[ -n "$display" ] || fail "Xvfb gave no display: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$display"
xauth -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null ||
  fail "xauth could not write a cookie"

# openbox with its stock configuration and a home of its own.
HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start: $(cat "$scratch/openbox.log")"
  [ "$SECONDS" -lt "$deadline" ] || fail "openbox did not manage windows within a minute"
  sleep 0.1
done

# Bounded below the test's own time-out, so that the servers are stopped.
QT_QPA_PLATFORM=xcb timeout -k 5 "${ORV_WM_TEST_TIMEOUT:-100}" "$program" "$@"
rc=$?
[ "$rc" -eq 124 ] && echo "run_under_wm: the test program did not end in time" >&2
exit "$rc"
