# Helpers of the end-to-end tests: start and stop the calculator, find its window, click its
# keys at face coordinates, read its two display lines through the probe, take screenshots.
# Needs $root, $out, $session, $bin, $e2e, $keyrects, $calc_keys; sourced after session.sh.

fail() { echo "    $*" >&2; return 1; }

probe() { wine "$e2e/probe.exe" "$@" 2>/dev/null | tr -d '\r'; }

# --- the calculator's process and window ---

# start_calc FOLDER [ARGS...]: starts FOLDER/ZORVAcalc.exe from the current folder. Unless a
# calculator the case started still runs (a case that starts a second copy on purpose), it first
# waits until no copy holds the one-copy mutex: a copy whose process has ended may hold it a
# moment longer, until the Wine server has closed its handles, and the new copy would end at once.
start_calc() {
  local folder=$1
  shift
  [ -n "${calc_pid:-}" ] && running "$calc_pid" || poll 30 no_calc_holds_the_mutex
  calc_log_start=$(stat -c %s "$session/programs.log" 2>/dev/null || echo 0)
  # Wine's errors only (silent on a sound start), for the report of a start that shows no window.
  WINEDEBUG=-all,err+all session_spawn wine "$folder/ZORVAcalc.exe" "$@"
  calc_pid=$spawned_pid
}

running() { kill -0 "$1" 2>/dev/null; }

no_calc_holds_the_mutex() { [ "$(probe instance)" = none ]; }

calc_window_shown() {
  calc_wid=$(window_named ZORVAcalculator)
  [ -n "$calc_wid" ]
}

# How long a Wine program's first window may take to show: on a quiet machine 1 to 2 seconds,
# on one core beside a parallel build 5 to 8, more on a fresh machine with every cache cold.
# The waits end as soon as the window shows.
window_limit=90

# Waits for the calculator's window and reads its place: calc_x, calc_y, calc_w, calc_h.
wait_calc() {
  poll "$window_limit" calc_window_shown && { read_geometry; return 0; }
  local process=runs
  if ! running "$calc_pid"; then
    wait "$calc_pid"
    process="ended with status $?"
  fi
  fail "the calculator's window did not appear (its process $process; $(calc_start_report))"
  # What Wine and the program wrote since the start.
  tail -c +"$((calc_log_start + 1))" "$session/programs.log" 2>/dev/null | tail -n 20 | sed 's/^/      | /' >&2
  return 1
}

# What stands in the way of a calculator window that does not show: the calculator windows
# Windows and X know of (with X's map state), and whether a calculator holds the one-copy mutex
# (an earlier copy that has not ended makes a new one end at once with status 0).
calc_start_report() {
  local window states=""
  for window in $(xdotool search --name '^ZORVAcalculator$' 2>/dev/null); do
    states+=" $(xwininfo -id "$window" 2>/dev/null | awk '/Map State/ {print $NF}')"
  done
  echo "Windows has $(probe count) calculator window(s); X has${states:- none};" \
    "the one-copy mutex: $(probe instance)"
}

read_geometry() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$calc_wid")"
  calc_x=$X calc_y=$Y calc_w=$WIDTH calc_h=$HEIGHT
}

at_position() {
  read_geometry
  [ "$calc_x" = "$1" ] && [ "$calc_y" = "$2" ]
}

# within L T R B: the calculator's window lies wholly inside that rectangle of root pixels
# (right and bottom exclusive), as xwininfo reads it; sets calc_x calc_y calc_w calc_h.
within() {
  window_within "$calc_wid" "$@"
  local inside=$?
  calc_x=$wx calc_y=$wy calc_w=$ww calc_h=$wh
  return $inside
}

# Asks the calculator to close as the system does and waits for its process to end.
# The request is sent again while the process lives: a close that reaches the window before it
# takes messages, or a Wine that is slow to end a process on a loaded machine, is no failure of
# the calculator; a calculator that never ends still fails after 30 s.
close_calc() {
  local attempt
  for attempt in 1 2 3 4 5 6; do
    probe close >/dev/null
    poll 5 ended "$calc_pid" && return 0
  done
  fail "the calculator did not end after WM_CLOSE"
}

# start_key_window NAME CAPTION [--board]: starts host.exe, which logs every key it receives to
# $session/NAME-keys.log, waits for its window CAPTION and gives it the focus; sets NAME_log,
# NAME_pid and NAME_wid. The caller declares the three local.
start_key_window() {
  local name=$1 caption=$2 log wid
  shift 2
  log="$session/$name-keys.log"
  rm -f "$log"
  session_spawn wine "$e2e/host.exe" "$@" "$(winepath -w "$log")"
  printf -v "${name}_log" '%s' "$log"
  printf -v "${name}_pid" '%s' "$spawned_pid"
  key_window_shown() { wid=$(window_named "$caption"); [ -n "$wid" ]; }
  poll "$window_limit" key_window_shown || fail "the $caption window did not appear" || return 1
  printf -v "${name}_wid" '%s' "$wid"
  xdotool windowactivate --sync "$wid"
}

# The host window: host_log, host_pid, host_wid.
start_host() { start_key_window host ZORVAhost; }

# Whatever a test left running ends before the next test starts.
stop_leftovers() {
  local pid
  for pid in "${session_pids[@]}"; do
    if running "$pid"; then
      kill "$pid" 2>/dev/null
      # A calculator that outlives the test would hold the one-copy mutex into the next one.
      poll 10 ended "$pid" || { kill -KILL "$pid" 2>/dev/null; poll 10 ended "$pid"; }
    fi
  done
  session_pids=()
  calc_pid=
}

# --- the display lines ---

# Reads both lines into shown_number and shown_expression.
read_lines() {
  local state
  state=$(probe state) || return 1
  shown_number=$(sed -n 's/^number //p' <<<"$state")
  shown_expression=$(sed -n 's/^expression //p' <<<"$state")
}

lines_are() {
  read_lines && [ "$shown_number" = "$1" ] && [ "$shown_expression" = "$2" ]
}

# expect_lines NUMBER EXPRESSION: polls until the calculator shows both.
expect_lines() {
  poll 10 lines_are "$1" "$2" ||
    fail "shown: number '$shown_number', expression '$shown_expression'; expected '$1', '$2'"
}

# What the core's command-line driver shows for the same key presses: expected_number and
# expected_expression.
expect_from_core() {
  local json
  json=$("$calc_keys" "$@") || fail "calc-keys $* failed" || return 1
  expected_number=$(sed -E 's/^\{"number": "([^"]*)".*/\1/' <<<"$json")
  expected_expression=$(sed -E 's/.*"expression": "([^"]*)".*/\1/' <<<"$json")
}

# expect_core_lines CALC_KEYS_ARGS...: the calculator shows what the core computes for them.
expect_core_lines() {
  expect_from_core "$@" || return 1
  expect_lines "$expected_number" "$expected_expression"
}

# --- keys on the face ---

# The face's scale as a whole factor (2 on a 200 % screen); the 1x tables are multiplied by it.
face_scale=1

# key_rect TYPE NAME: sets key_l key_t key_r key_b (face pixels at face_scale; right and bottom
# the first column and row outside the key). Every edge scales.
key_rect() {
  local line f=$face_scale
  line=$("$keyrects" "$1" | awk -v k="$2" '$1 == k')
  [ -n "$line" ] || fail "keypad $1 has no key $2" || return 1
  read -r _ key_l key_t key_r key_b <<<"$line"
  key_l=$((key_l * f)) key_t=$((key_t * f)) key_r=$((key_r * f)) key_b=$((key_b * f))
}

# key_centre TYPE NAME: sets key_x key_y, the key's middle pixel on the screen.
key_centre() {
  key_rect "$1" "$2" || return 1
  key_x=$((calc_x + key_l + (key_r - key_l - 1) / 2))
  key_y=$((calc_y + key_t + (key_b - key_t - 1) / 2))
}

# click_keys TYPE NAME...: one click on each key, in order.
click_keys() {
  local type=$1 name
  shift
  for name in "$@"; do
    key_centre "$type" "$name" || return 1
    xdotool mousemove "$key_x" "$key_y" click 1
  done
}

# --- pixels ---

screenshot() { import -window root "$1"; }

# crop IMAGE X Y W H OUT
crop() { convert "$1" -crop "${4}x${5}+${2}+${3}" +repage "$6"; }

# The number of pixels in which two images of the same size differ.
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

same_image() { [ "$(differing_pixels "$1" "$2")" = 0 ]; }

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# --- lettering ---

# textref WIDTH HEIGHT POINTS WEIGHT TEXT: Arial of that size and weight as this Wine draws it,
# black on white, right-aligned, as a PPM picture on standard output.
textref() { wine "$e2e/textref.exe" "$@" 2>/dev/null; }

# ink IMAGE BACKGROUND OUT: the black lettering that IMAGE shows over BACKGROUND (a picture of the
# same size), as black on white, cut to the lettering. Dividing by the background undoes the
# blending of the letters' edges with it, so the result compares with a textref picture.
ink() {
  convert "$1" "$2" -compose Divide_Src -composite -channel G -separate -fuzz 2% -trim +repage "$3"
}

# ink_of_reference PPM OUT: a textref picture cut to its lettering.
ink_of_reference() { convert "$1" -channel G -separate -fuzz 2% -trim +repage "$2"; }

size_of() { identify -format '%wx%h' "$1"; }

# Whether two lettering pictures are the same, pixel for pixel (within rounding).
same_lettering() {
  [ "$(size_of "$1")" = "$(size_of "$2")" ] &&
    [ "$(compare -metric AE -fuzz 1% "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = 0 ]
}

# Saves the calculator with 10 pixels around it, as seen on screen, as a test artefact.
save_artifact() {
  local shot="$session/artifact.png"
  screenshot "$shot"
  crop "$shot" $((calc_x - 10)) $((calc_y - 10)) $((calc_w + 20)) $((calc_h + 20)) "$out/artifacts/$1.png"
}
