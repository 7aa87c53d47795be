# A private test session for the Windows program: a virtual X display with a window manager and
# a Wine prefix and home of its own, and a nested display with several monitors for the cases
# that need them. end_session stops exactly what start_session started.
# Sourced by scripts/test-windows and scripts/measure-windows; needs $session (a folder).

session_pids=()
# Further Wine prefixes a test made; their servers end with the session.
session_prefixes=()

# poll, ended, window_named, geometry, window_within, x_session_start/x_session_end
. "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

file_not_empty() { [ -s "$1" ]; }

start_session() {
  mkdir -p "$session/home" "$session/prefix"
  # Xvfb with openbox; the green root is what shows behind the calculator's cut corners.
  x_session_start 1280x1024 "$session" || return 1

  export HOME="$session/home" WINEPREFIX="$session/prefix" WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >"$session/wineboot.log" 2>&1 || { echo "wineboot failed" >&2; return 1; }
}

# Starts a program in the background (in the folder $spawn_folder, if set) and remembers it, so
# that the session's end can stop it.
session_spawn() {
  (cd "${spawn_folder:-.}" && exec "$@") </dev/null >>"$session/programs.log" 2>&1 &
  spawned_pid=$!
  session_pids+=("$spawned_pid")
}

# Several monitors for one case: Xephyr nested in the session's display with one screen per
# monitor, joined by Xinerama with RandR off (Wine then reports each screen as a monitor). No
# window manager runs there, so a window stands where the program puts it (openbox would pull
# a window that no monitor shows back onto one). Arguments as Xephyr takes them,
# "-origin X,Y -screen WxH" per monitor, the first the primary. Wine reads the monitors when
# its server starts, so the server is started again on the nested display, which ends every
# Wine program; end_monitors returns it to the session's display. Sets monitors_display.
start_monitors() {
  session_main_display=$DISPLAY
  rm -f "$session/monitors-display"
  Xephyr -displayfd 3 "$@" +xinerama -extension RANDR -nolisten tcp \
    3>"$session/monitors-display" </dev/null >"$session/xephyr.log" 2>&1 &
  session_xephyr=$!
  session_pids+=("$session_xephyr")
  poll 20 file_not_empty "$session/monitors-display" || { echo "Xephyr did not start" >&2; return 1; }
  monitors_display=":$(cat "$session/monitors-display")"
  restart_wineserver "$monitors_display"
}

end_monitors() {
  [ -n "${session_main_display:-}" ] || return 0
  restart_wineserver "$session_main_display"
  kill "$session_xephyr" 2>/dev/null
  session_main_display=""
}

# Ends every Wine program of the session and starts the server again for programs on display $1.
restart_wineserver() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  export DISPLAY=$1
  wineserver -p </dev/null >/dev/null 2>&1
}

end_session() {
  local pid prefix
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for prefix in "${session_prefixes[@]}"; do
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
  done
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
  fi
  x_session_end
  wait 2>/dev/null
}
