# The shell side of the end-to-end harness, for the scripts whose steps stay in shell
# (scripts/test-package's Weston steps, the Windows program's tests in tests/e2e/windows): a
# private X session, polling, and reading windows. Sourced (bash). The Linux program's own tests
# are the pytest suite in tests/e2e/linux, on the same X session starter (tests/e2e/xsession.py).

harness_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds, at most SECONDS.
poll() {
  local limit=$1
  shift
  local deadline=$(($(date +%s%N) + limit * 1000000000))
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# x_session_start [WIDTHxHEIGHT [LOG-FOLDER]]: Xvfb with openbox and the green root; exports
# DISPLAY. x_session_end ends it and everything it started.
x_session_start() {
  coproc x_session {
    exec /usr/bin/python3 "$harness_dir/xsession.py" --serve --screen "${1:-1920x1080}" --log "${2:-.}"
  }
  x_session_pid=$x_session_PID
  read -r -t 60 -u "${x_session[0]}" DISPLAY || { echo "Xvfb did not start (see ${2:-.}/xvfb.log)" >&2; return 1; }
  export DISPLAY
}

x_session_end() {
  [ -n "${x_session_pid:-}" ] || return 0
  kill "$x_session_pid" 2>/dev/null
  wait "$x_session_pid" 2>/dev/null
  x_session_pid=""
}

# window_named NAME: the id of the first visible window of exactly that name (empty if none).
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# geometry ID: sets wx wy ww wh, the window's place and size in root pixels as xwininfo reads
# them (under openbox xdotool's getwindowgeometry was seen to report a wrong Y).
geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  wx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  wy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  ww=$(awk '/Width:/ {print $NF}' <<<"$info")
  wh=$(awk '/Height:/ {print $NF}' <<<"$info")
}
window_at() { geometry "$1" && [ "$wx" -eq "$2" ] && [ "$wy" -eq "$3" ]; }        # ID X Y
window_size_is() { geometry "$1" && [ "$ww" -eq "$2" ] && [ "$wh" -eq "$3" ]; }   # ID W H
# window_within ID L T R B: wholly inside that rectangle (right and bottom exclusive).
window_within() {
  geometry "$1" && [ "$wx" -ge "$2" ] && [ "$wy" -ge "$3" ] && [ $((wx + ww)) -le "$4" ] &&
    [ $((wy + wh)) -le "$5" ]
}
