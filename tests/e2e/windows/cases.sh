# The end-to-end cases of the Windows program. Each case is a function named case_*; it starts
# what it needs, checks by polling for conditions, and returns non-zero at the first failed check.

reg_key='HKCU\Software\VB and VBA Program Settings\ZRLegacy\Calc'
screen_w=1280
screen_h=1024

reset_settings() { wine reg delete 'HKCU\Software\VB and VBA Program Settings\ZRLegacy' /f >/dev/null 2>&1; true; }
save_setting() { wine reg add "$reg_key" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
saved_setting() { wine reg query "$reg_key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n { print $3 }'; }

expect_setting() {
  local value
  value=$(saved_setting "$1")
  [ "$value" = "$2" ] || fail "saved $1 is '$value', expected '$2'"
}

expect_size() {
  [ "$calc_w" = "$1" ] && [ "$calc_h" = "$2" ] || fail "window is ${calc_w}x${calc_h}, expected ${1}x${2}"
}

expect_position() {
  poll 5 at_position "$1" "$2" || fail "window at ($calc_x, $calc_y), expected ($1, $2)"
}

on_screen() {
  [ "$calc_x" -ge 0 ] && [ "$calc_y" -ge 0 ] &&
    [ $((calc_x + calc_w)) -le "$screen_w" ] && [ $((calc_y + calc_h)) -le "$screen_h" ]
}

# A folder with copies of the program and of the libraries named, for the missing-file cases.
program_copy() {
  local folder="$session/$1" file
  shift
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$bin/ZORVAcalc.exe" "$folder/"
  for file in "$@"; do cp "$file" "$folder/"; done
  echo "$folder"
}

# --- start-up ---

case_starts_full_and_centred_with_nothing_saved() {
  start_calc "$bin"
  wait_calc || return 1
  expect_size 173 211 || return 1
  local cx=$(((screen_w - 173) / 2)) cy=$(((screen_h - 211) / 2))
  [ $((calc_x - cx)) -ge -1 ] && [ $((calc_x - cx)) -le 1 ] && [ $((calc_y - cy)) -ge -1 ] &&
    [ $((calc_y - cy)) -le 1 ] || fail "window at ($calc_x, $calc_y), not centred" || return 1
  expect_core_lines --keypad 1 || return 1
  close_calc
}

case_command_line_sets_keypad_and_position() {
  start_calc "$bin" '2#300#400'
  wait_calc || return 1
  expect_size 221 251 || return 1
  expect_position 20 27 || return 1  # 300 and 400 twips at 15 twips per pixel
  close_calc
}

case_command_line_without_type_gives_full_keypad() {
  start_calc "$bin" '#1200#900'
  wait_calc || return 1
  expect_size 173 211 || return 1
  expect_position 80 60 || return 1
  close_calc
}

case_command_line_ignores_saved_settings() {
  save_setting Left 3000 && save_setting Top 3000 && save_setting Type 2
  start_calc "$bin" '1#750#1500'
  wait_calc || return 1
  expect_size 173 211 || return 1
  expect_position 50 100 || return 1
  close_calc
}

case_saved_settings_give_keypad_and_position() {
  save_setting Left 1500 && save_setting Top 3000 && save_setting Type 2
  start_calc "$bin"
  wait_calc || return 1
  expect_size 221 251 || return 1
  expect_position 100 200 || return 1
  close_calc || return 1
  expect_setting Left 1500 && expect_setting Top 3000 && expect_setting Type 2
}

case_saved_position_off_screen_is_brought_back() {
  save_setting Left -60000 && save_setting Top 90000 && save_setting Type 1
  start_calc "$bin"
  wait_calc || return 1
  on_screen || fail "window at ($calc_x, $calc_y) lies off the screen" || return 1
  close_calc
}

# Two monitors side by side: the primary (0, 0)-(640, 360) and a taller one (-800, 0)-(0, 600)
# to its left. The strip below the primary is inside the rectangle around them but on neither;
# the nested display shows the left monitor at root x 0 and the primary at root x 800.
case_saved_place_in_a_strip_no_monitor_shows_opens_on_a_monitor() {
  # (200, 380) to (373, 591): 20 pixels below the primary, 200 right of the other monitor.
  save_setting Left 3000 && save_setting Top 5700 && save_setting Type 1
  start_monitors -origin 800,0 -screen 640x360 -origin 0,0 -screen 800x600 || { end_monitors; return 1; }
  local result=0
  strip_place_opens_on_the_primary || result=1
  end_monitors  # which also ends the calculator
  return $result
}

strip_place_opens_on_the_primary() {
  start_calc "$bin"
  wait_calc || return 1
  poll 5 within 800 0 1440 360 || fail "window at ($calc_x, $calc_y) is not wholly on the primary" || return 1
  # Centred on it: 3502 and 1118 twips.
  [ "$calc_x" = $((800 + 233)) ] && [ "$calc_y" = 75 ] || fail "window at ($calc_x, $calc_y), not centred"
}

case_unreadable_saved_values_still_start() {
  save_setting Left 'left?' && save_setting Top '' && save_setting Type 'compact'
  start_calc "$bin"
  wait_calc || return 1
  on_screen || fail "window at ($calc_x, $calc_y) lies off the screen" || return 1
  close_calc
}

case_second_copy_ends_and_leaves_the_first_alone() {
  start_calc "$bin"
  wait_calc || return 1
  local first=$calc_pid
  click_keys 1 4 2 || return 1
  expect_core_lines 4 2 || return 1
  start_calc "$bin"
  local second=$calc_pid
  poll 30 ended "$second" || fail "the second copy is still running" || return 1
  [ "$(probe count)" = 1 ] || fail "more than one calculator window" || return 1
  expect_core_lines 4 2 || return 1
  calc_pid=$first
  close_calc
}

# --- pointer and keyboard ---

case_clicks_on_full_keypad() {
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  click_keys 1 7 x 8 = +/- MS C MR 1/x || return 1
  expect_core_lines --keypad 1 7 x 8 = +/- MS C MR 1/x || return 1
  click_keys 1 CE 9 . 5 BS sqrt M+ MC % + 2 = || return 1
  expect_core_lines --keypad 1 7 x 8 = +/- MS C MR 1/x CE 9 . 5 BS sqrt M+ MC % + 2 = || return 1
  # The longest number line: it must fit its box (see the artefact).
  click_keys 1 C 7 +/- 1/x || return 1
  expect_core_lines --keypad 1 C 7 +/- 1/x || return 1
  save_artifact full-long-number
  close_calc
}

case_clicks_on_compact_keypad() {
  start_calc "$bin" 2
  wait_calc || return 1
  click_keys 2 1 . 5 x 4 = / 3 = - 2 + || return 1
  expect_core_lines --keypad 2 1 . 5 x 4 = / 3 = - 2 + || return 1
  close_calc
}

case_key_edges_hit_the_key() {
  start_calc "$bin" 1
  wait_calc || return 1
  key_rect 1 7 || return 1
  xdotool mousemove $((calc_x + key_r - 1)) $((calc_y + key_b - 1)) click 1  # bottom-right pixel
  # Far from the first click, so that the two are no double click.
  key_rect 1 = || return 1
  xdotool mousemove $((calc_x + key_l)) $((calc_y + key_t)) click 1  # top-left pixel
  expect_core_lines 7 = || return 1
  close_calc
}

case_double_click_counts_twice() {
  start_calc "$bin" 1
  wait_calc || return 1
  key_centre 1 7 || return 1
  xdotool mousemove "$key_x" "$key_y" click --repeat 2 --delay 80 1
  expect_core_lines 7 7 || return 1
  close_calc
}

case_release_outside_still_presses_the_key() {
  start_calc "$bin" 1
  wait_calc || return 1
  key_rect 1 3 && key_centre 1 3 || return 1
  local before="$session/before.png" after="$session/after.png"
  screenshot "$before"
  xdotool mousemove "$key_x" "$key_y" mousedown 1 mousemove $((calc_x + calc_w + 150)) $((calc_y + 20)) mouseup 1
  expect_core_lines 3 || return 1
  # The key shows unpressed again.
  local w=$((key_r - key_l)) h=$((key_b - key_t))
  crop "$before" $((calc_x + key_l)) $((calc_y + key_t)) "$w" "$h" "$session/key-before.png"
  key_restored() {
    screenshot "$after" && crop "$after" $((calc_x + key_l)) $((calc_y + key_t)) "$w" "$h" "$session/key-after.png" &&
      same_image "$session/key-before.png" "$session/key-after.png"
  }
  poll 10 key_restored || fail "the key did not come back unpressed" || return 1
  close_calc
}

case_presses_on_the_display_lines_do_nothing() {
  start_calc "$bin" 1
  wait_calc || return 1
  click_keys 1 6 || return 1
  expect_core_lines 6 || return 1
  local x=$calc_x y=$calc_y
  xdotool mousemove $((x + 60)) $((y + 40)) click 1   # the number line
  xdotool mousemove $((x + 60)) $((y + 15)) click 1   # the expression line
  click_keys 1 + || return 1
  expect_core_lines 6 + || return 1
  expect_position "$x" "$y" || return 1
  close_calc
}

case_keyboard_on_full_keypad() {
  start_calc "$bin" 1
  wait_calc || return 1
  xdotool windowactivate --sync "$calc_wid"
  xdotool key 1 2 KP_Add 3 Return
  xdotool keydown shift key 8 keyup shift
  xdotool key 4 equal BackSpace Escape 9 period 5 slash 2
  xdotool keydown shift key equal keyup shift
  xdotool keydown shift key 5 keyup shift
  expect_core_lines --keypad 1 vk:Digit1 vk:Digit2 vk:Add vk:Digit3 vk:Return vk:Digit8:mod vk:Digit4 vk:Equals vk:Back vk:Escape vk:Digit9 \
    vk:Period vk:Digit5 vk:Slash vk:Digit2 vk:Equals:mod vk:Digit5:mod || return 1
  # Ctrl and Alt count as modifiers too; Alt's releases arrive as system key releases.
  xdotool key 3
  xdotool keydown ctrl key 8 keyup ctrl
  xdotool key 6
  xdotool keydown alt key 8 keyup alt
  xdotool key 2 Return
  expect_core_lines --keypad 1 vk:Digit1 vk:Digit2 vk:Add vk:Digit3 vk:Return vk:Digit8:mod vk:Digit4 vk:Equals vk:Back vk:Escape vk:Digit9 \
    vk:Period vk:Digit5 vk:Slash vk:Digit2 vk:Equals:mod vk:Digit5:mod vk:Digit3 vk:Digit8:mod vk:Digit6 vk:Digit8:mod vk:Digit2 vk:Return || return 1
  close_calc
}

case_keyboard_on_compact_keypad_ignores_full_only_keys() {
  start_calc "$bin" 2
  wait_calc || return 1
  xdotool windowactivate --sync "$calc_wid"
  xdotool key 9 Escape
  xdotool keydown shift key 5 keyup shift
  xdotool key minus 1
  expect_core_lines --keypad 2 vk:Digit9 vk:Escape vk:Digit5:mod vk:Minus vk:Digit1 || return 1
  close_calc
}

# --- face, shape, pressed look ---

case_face_is_painted_and_corners_are_cut() {
  local type face name
  for type in 1 2; do
    if [ "$type" = 1 ]; then face=face-full-dot name=full; else face=face-compact-dot name=compact; fi
    start_calc "$bin" "$type#3000#3000"
    wait_calc || return 1
    local shot="$session/shape.png"
    screenshot "$shot"
    save_artifact "$name"
    # Below the display lines the window shows the face bitmap pixel for pixel. (The rounded
    # region leaves out the face's last column and row, as CreateRoundRectRgn does.)
    crop "$shot" "$calc_x" $((calc_y + 90)) $((calc_w - 1)) $((calc_h - 100)) "$session/face-shown.png"
    convert "$root/resources/art/$face.bmp" -crop "$((calc_w - 1))x$((calc_h - 100))+0+90" +repage "$session/face-art.png"
    same_image "$session/face-shown.png" "$session/face-art.png" ||
      fail "keypad $type: the face on screen is not the face bitmap" || return 1
    # The corners show what lies behind the window; the middle of each edge is the window's.
    local corner
    for corner in "0 0" "$((calc_w - 1)) 0" "0 $((calc_h - 1))" "$((calc_w - 1)) $((calc_h - 1))"; do
      set -- $corner
      [ "$(pixel "$shot" $((calc_x + $1)) $((calc_y + $2)))" = "srgb(0,255,0)" ] ||
        fail "keypad $type: corner ($1, $2) is not cut off" || return 1
    done
    [ "$(pixel "$shot" $((calc_x + calc_w / 2)) "$calc_y")" != "srgb(0,255,0)" ] ||
      fail "keypad $type: the top edge is cut off" || return 1
    close_calc || return 1
  done
}

# check_pressed_look TYPE KEY MARGIN ARTIFACT: while the button is held on the key, the key's
# image shows moved one pixel (face_scale pixels) right and down; after the release it shows as
# before. MARGIN is the keypad's key image margin at 1x; it counts whole shifts.
check_pressed_look() {
  local type=$1 key=$2 s=$face_scale artifact=$4
  local m=$(($3 * s))
  key_rect "$type" "$key" && key_centre "$type" "$key" || return 1
  # The image that moves (the key less the shift, with the row above and the column left of it
  # for i > 0) and the saved area (m - 1 columns and rows past the key), as the window copies them.
  local w=$((key_r - key_l)) h=$((key_b - key_t)) i=$((m - s))
  local moved_w=$((w - s + i)) moved_h=$((h - s + i)) saved_w=$((w + m - 1)) saved_h=$((h + m - 1))
  local before="$session/press-before.png" held="$session/press-held.png" after="$session/press-after.png"
  screenshot "$before"
  crop "$before" $((calc_x + key_l - i)) $((calc_y + key_t - i)) "$moved_w" "$moved_h" "$session/moved-from.png"
  crop "$before" $((calc_x + key_l)) $((calc_y + key_t)) "$saved_w" "$saved_h" "$session/saved.png"
  xdotool mousemove "$key_x" "$key_y" mousedown 1
  shows_pressed() {
    screenshot "$held" &&
      crop "$held" $((calc_x + key_l - i + s)) $((calc_y + key_t - i + s)) "$moved_w" "$moved_h" \
        "$session/moved-to.png" &&
      crop "$held" $((calc_x + key_l)) $((calc_y + key_t)) "$saved_w" "$saved_h" "$session/held-area.png" &&
      same_image "$session/moved-from.png" "$session/moved-to.png" &&
      ! same_image "$session/saved.png" "$session/held-area.png"
  }
  if ! poll 10 shows_pressed; then
    xdotool mouseup 1
    fail "keypad $type: key $key is not drawn pressed"
    return 1
  fi
  save_artifact "$artifact"
  xdotool mouseup 1
  shows_unpressed() {
    screenshot "$after" &&
      crop "$after" $((calc_x + key_l)) $((calc_y + key_t)) "$saved_w" "$saved_h" "$session/after-area.png" &&
      same_image "$session/saved.png" "$session/after-area.png"
  }
  poll 10 shows_unpressed || fail "keypad $type: key $key is not restored after the release"
}

case_pressed_look_on_full_keypad() {
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  check_pressed_look 1 5 1 full-held-5 || return 1
  check_pressed_look 1 BS 1 full-held-backspace || return 1
  expect_core_lines 5 BS || return 1
  close_calc
}

case_pressed_look_on_compact_keypad() {
  start_calc "$bin" '2#3000#3000'
  wait_calc || return 1
  check_pressed_look 2 8 2 compact-held-8 || return 1
  check_pressed_look 2 = 2 compact-held-equals || return 1
  expect_core_lines --keypad 2 8 = || return 1
  close_calc
}

# --- lettering of the display lines ---

# expect_bold_arial LINE X Y W H BACKGROUND POINTS TEXT: the display line in the face box
# (X, Y, W, H), drawn over the picture BACKGROUND, shows TEXT in bold Arial of POINTS, exactly
# as this Wine draws it (with Liberation Sans standing in for Arial), and not in regular Arial.
expect_bold_arial() {
  local line=$1 x=$2 y=$3 w=$4 h=$5 background=$6 points=$7 text=$8
  local bold="$session/$line-bold.png" regular="$session/$line-regular.png" shown="$session/$line-shown.png"
  textref "$w" "$h" "$points" 700 "$text" >"$session/$line-bold.ppm" &&
    textref "$w" "$h" "$points" 400 "$text" >"$session/$line-regular.ppm" || fail "textref failed" || return 1
  ink_of_reference "$session/$line-bold.ppm" "$bold" && ink_of_reference "$session/$line-regular.ppm" "$regular" ||
    return 1
  # Painting follows the text a moment later.
  shows_bold() {
    screenshot "$session/lettering.png" &&
      crop "$session/lettering.png" $((calc_x + x)) $((calc_y + y)) "$w" "$h" "$session/$line-box.png" &&
      ink "$session/$line-box.png" "$background" "$shown" &&
      same_lettering "$shown" "$bold"
  }
  poll 10 shows_bold ||
    fail "$line: '$text' is not drawn in bold Arial $points pt (drawn $(size_of "$shown"), bold $(size_of "$bold"))" ||
    return 1
  # At these sizes regular Arial looks different, so the check above tells the weights apart.
  ! same_lettering "$regular" "$bold" || fail "$line: regular and bold Arial $points pt look the same"
}

# The display lines' face boxes at 1x (left top width height): the expression line and the
# number line of keypad N, and scaled_box BOX: a box at face_scale (its edges scale).
output_box_of=("" "8 5 140 22" "14 10 166 33")
input_box_of=("" "8 29 156 25" "14 47 165 32")
scaled_box() {
  local f=$face_scale
  set -- $1
  echo "$(($1 * f)) $(($2 * f)) $(($3 * f)) $(($4 * f))"
}

# check_display_lettering TYPE FACE KEYS...: after the keys, both display lines of keypad TYPE
# (face bitmap FACE, a file of the art folder) are drawn in their bold Arial. The face boxes,
# backgrounds and sizes: full keypad: expression on grey, 6.5 pt; number 17 pt; compact keypad:
# expression on yellow, 10 pt; number 18 pt. At face_scale the boxes scale, and the letters do
# with them as the screen's dots per inch (which the reference drawer uses too) say.
check_display_lettering() {
  local type=$1 face=$2
  shift 2
  local output_box output_colour output_points input_box input_points
  if [ "$type" = 1 ]; then
    output_colour="rgb(192,192,192)" output_points=6.5 input_points=17
  else
    output_colour="rgb(255,255,0)" output_points=10 input_points=18
  fi
  output_box=$(scaled_box "${output_box_of[$type]}") input_box=$(scaled_box "${input_box_of[$type]}")
  click_keys "$type" "$@" || return 1
  expect_core_lines --keypad "$type" "$@" || return 1
  set -- $output_box
  convert -size "${3}x${4}" "xc:$output_colour" "$session/output-background.png"
  expect_bold_arial expression "$@" "$session/output-background.png" "$output_points" "$shown_expression" || return 1
  set -- $input_box
  # The number line is transparent: the face shows behind its letters.
  convert "$root/resources/art/$face.bmp" -crop "${3}x${4}+${1}+${2}" +repage "$session/input-background.png"
  expect_bold_arial number "$@" "$session/input-background.png" "$input_points" "$shown_number"
}

case_display_lines_are_bold_arial_on_full_keypad() {
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  check_display_lettering 1 face-full-dot 7 +/- 1/x || return 1
  save_artifact full-long-lines
  close_calc
}

case_display_lines_are_bold_arial_on_compact_keypad() {
  start_calc "$bin" '2#3000#3000'
  wait_calc || return 1
  check_display_lettering 2 face-compact-dot 9 8 7 6 5 4 3 2 1 x 9 8 7 6 5 4 3 2 || return 1
  save_artifact compact-long-lines
  close_calc
}

# --- moving and closing ---

case_dragging_the_face_moves_the_window_and_close_saves_it() {
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  expect_position 200 200 || return 1
  # (85, 75) lies between the backspace and clear-entry keys: no key.
  xdotool mousemove 285 275 mousedown 1
  nudge_to_target() {
    xdotool mousemove 386 326 mousemove 385 325
    at_position 300 250
  }
  if ! poll 10 nudge_to_target; then
    xdotool mouseup 1
    fail "the window did not follow the drag: at ($calc_x, $calc_y)"
    return 1
  fi
  xdotool mouseup 1
  expect_position 300 250 || return 1
  rect_is() { [ "$(probe state | sed -n 's/^rect //p')" = "300 250 473 461" ]; }
  poll 10 rect_is || fail "the window does not know its new place" || return 1
  # Alt+F4: the system asks the window to close.
  xdotool windowactivate --sync "$calc_wid"
  xdotool key alt+F4
  poll 30 ended "$calc_pid" || fail "Alt+F4 did not end the calculator" || return 1
  expect_setting Left 4500 && expect_setting Top 3750 && expect_setting Type 1
}

# Taps with a few pixels of jitter past the drag distance, each released at once and followed by
# a move away: the window never stays stuck to the pointer. (The system's move loop, entered
# once the release was already made, kept the window on the pointer until the next click.)
case_jittered_taps_off_the_keys_leave_no_window_on_the_pointer() {
  local i x0 y0
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  expect_position 200 200 || return 1
  for i in $(seq 0 11); do
    # (85, 75) lies between the backspace and clear-entry keys: no key.
    xdotool mousemove 285 275 mousedown 1 mousemove $((290 + i % 4)) $((275 + i % 3)) mouseup 1 \
      mousemove 700 600
  done
  # Keys clicked now come after all of that: once they show, the window has had every event.
  click_keys 1 4 2 || return 1
  expect_core_lines 4 2 || return 1
  read_geometry
  x0=$calc_x y0=$calc_y
  [ $((x0 - 200)) -le 12 ] && [ $((y0 - 200)) -le 12 ] || fail "the taps moved the window to ($x0, $y0)" || return 1
  # The pointer goes on its way alone.
  xdotool mousemove 900 700 mousemove 950 750
  click_keys 1 1 || return 1
  expect_core_lines 4 2 1 || return 1
  expect_position "$x0" "$y0" || return 1
  close_calc
}

case_close_key_ends_and_saves() {
  start_calc "$bin" '2#1500#1500'
  wait_calc || return 1
  click_keys 2 close || return 1
  poll 30 ended "$calc_pid" || fail "the close key did not end the calculator" || return 1
  expect_setting Left 1500 && expect_setting Top 1500 && expect_setting Type 2 || return 1
  # The next start without a command line opens where this one closed.
  start_calc "$bin"
  wait_calc || return 1
  expect_size 221 251 && expect_position 100 100 || return 1
  close_calc
}

# --- libraries ---

case_missing_resource_library_still_works() {
  local folder
  folder=$(program_copy no-calcres "$bin/keyrelay.dll")
  start_calc "$folder" '1#3000#3000'
  wait_calc || return 1
  expect_size 173 211 || return 1
  click_keys 1 4 x 2 = || return 1
  expect_core_lines 4 x 2 = || return 1
  expect_no_face full-without-calcres || return 1
  close_calc
}

# expect_no_face ARTIFACT: the full keypad's 7 key shows no face, its area is plain.
expect_no_face() {
  local shot="$session/no-face.png" colours
  screenshot "$shot"
  save_artifact "$1"
  key_rect 1 7 || return 1
  colours=$(convert "$shot" -crop "$((key_r - key_l))x$((key_b - key_t))+$((calc_x + key_l))+$((calc_y + key_t))" \
    +repage -unique-colors -format '%w' info:)
  [ "$colours" = 1 ] || fail "a face is painted without a whole CalcRes.Dll ($colours colours)"
}

# An interrupted copy leaves the resource library cut short, its pictures past the file's end:
# the calculator starts as it does without the library, and its keypad pop-up opens with the
# pictures the program carries itself.
case_cut_short_resource_library_counts_as_missing() {
  local size folder
  for size in 102400 1048576 8388608; do
    folder=$(program_copy "calcres-$size" "$bin/keyrelay.dll" "$bin/CalcRes.Dll")
    truncate -s "$size" "$folder/CalcRes.Dll"
    start_calc "$folder" '1#3000#3000'
    wait_calc || fail "with CalcRes.Dll cut to $size bytes" || return 1
    expect_size 173 211 || return 1
    click_keys 1 4 x 2 = || return 1
    expect_core_lines 4 x 2 = || return 1
    expect_no_face "calcres-cut-to-$size" || return 1
    key_centre 1 0 || return 1
    open_popup 3 "$key_x" "$key_y" || return 1
    close_calc || return 1
  done
}

dialog_names_keyrelay() { probe dialog ZORVAcalc | grep -q 'keyrelay\.dll'; }

case_missing_keystroke_library_says_so_and_ends() {
  local folder
  folder=$(program_copy no-keyrelay "$bin/CalcRes.Dll")
  start_calc "$folder"
  poll 30 dialog_names_keyrelay || fail "no message naming keyrelay.dll" || return 1
  [ "$(probe count)" = 0 ] || fail "a calculator window exists" || return 1
  probe dismiss ZORVAcalc
  poll 30 ended "$calc_pid" || fail "the program did not end after the message"
}

case_keystroke_library_is_never_taken_from_the_current_folder() {
  # The current folder holds a keystroke library that would stop the start.
  local planted="$session/planted" folder
  rm -rf "$planted" && mkdir -p "$planted"
  cp "$e2e/refusing/keyrelay.dll" "$planted/"
  spawn_folder=$planted start_calc "$bin" 1
  wait_calc || return 1
  close_calc || return 1
  # Without a library beside the program, the planted one is not used either.
  folder=$(program_copy no-keyrelay "$bin/CalcRes.Dll")
  spawn_folder=$planted start_calc "$folder" 1
  poll 30 dialog_names_keyrelay || fail "no message naming keyrelay.dll" || return 1
  probe dismiss ZORVAcalc
  poll 30 ended "$calc_pid" || fail "the program did not end after the message"
}

no_calculator_window() {
  [ -z "$(xdotool search --onlyvisible --name '^ZORVAcalculator$' 2>/dev/null)" ] || { saw_window=1; return 1; }
}

case_keystroke_library_that_cannot_start_ends_the_program() {
  local folder
  folder=$(program_copy refusing "$e2e/refusing/keyrelay.dll" "$bin/CalcRes.Dll")
  saw_window=0
  start_calc "$folder" 1
  until ended "$calc_pid"; do
    no_calculator_window || break
    sleep 0.05
  done
  poll 30 ended "$calc_pid" || fail "the program is still running" || return 1
  [ "$saw_window" = 0 ] || fail "a calculator window was shown" || return 1
  [ "$(probe count)" = 0 ] && ! probe dialog ZORVAcalc >/dev/null || fail "something was shown"
}

# --- the Enter press through the keystroke library ---

# The host's log holds exactly N presses of Enter (a key-down and a key-up each).
host_got_enters() {
  local keys
  keys=$(tr -d '\r' <"$host_log")
  [ "$(grep -c . <<<"$keys")" = $(($1 * 2)) ] && [ "$(sort -u <<<"$keys" | tr '\n' ' ')" = "down 13 up 13 " ]
}

case_compact_clear_presses_enter_in_the_host_window() {
  local host_log host_pid host_wid
  start_host || return 1
  # Starting with the compact keypad clears once: one Enter into the host.
  start_calc "$bin" '2#1500#1500'
  wait_calc || return 1
  poll 10 host_got_enters 1 || fail "host received: $(tr '\n' ' ' <"$host_log")" || return 1
  # The clear key: a second Enter, into the host, not into the calculator.
  click_keys 2 1 + 2 || return 1
  expect_core_lines --keypad 2 1 + 2 || return 1
  click_keys 2 C || return 1
  poll 10 host_got_enters 2 || fail "host received: $(tr '\n' ' ' <"$host_log")" || return 1
  expect_core_lines --keypad 2 1 + 2 C || return 1
  close_calc || return 1
  probe close ZORVAhost >/dev/null
  poll 30 ended "$host_pid" || fail "the host did not end"
}

case_compact_clear_without_another_window_stays_in_the_calculator() {
  start_calc "$bin" '2#1500#1500'
  wait_calc || return 1
  click_keys 2 1 + 2 C 5 + 3 = || return 1
  expect_core_lines --keypad 2 1 + 2 C 5 + 3 = || return 1
  [ "$(probe foreground)" = ZORVAcalculator ] || fail "the foreground moved to '$(probe foreground)'" || return 1
  close_calc
}
