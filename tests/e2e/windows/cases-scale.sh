# End-to-end cases of the face at the monitor's scale and of the face size. The cases at 200 %
# run in the same Wine session as the others, with Wine's dots per inch at 192 for the programs
# they start and back at 96 afterwards. Sourced after cases-popup-drag.sh.

# Wine's dots per inch for every program started from now on.
set_dots_per_inch() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# at_200_percent CHECK: runs CHECK with the screen at 192 dots per inch and the face's 1x tables
# doubled, and puts 96 dots per inch back whatever its outcome.
at_200_percent() {
  set_dots_per_inch 192 || fail "could not set the dots per inch" || return 1
  face_scale=2
  "$1"
  local result=$?
  face_scale=1
  set_dots_per_inch 96
  return "$result"
}

# The face sizes at 192 dots per inch: 100 % is the 2x art, 150 % the 3x art.
size_at_200=(346 422)
size_at_300=(519 633)

# expect_face_is_art FACE CORNER: the window shows the art file FACE pixel for pixel, except in
# the two display lines' boxes and where the rounded region cuts the corners off. Cut pixels
# show the screen's green and lie in the corner squares of side CORNER (half the corner
# ellipse). The region leaves out the face's last column and row, as CreateRoundRectRgn does.
expect_face_is_art() {
  local face=$1 corner=$2 type=$3
  local w=$((calc_w - 1)) h=$((calc_h - 1)) shot="$session/scaled-face.png"
  local shown="$session/face-shown.png" art="$session/face-art.png" green="$session/face-green.png"
  screenshot "$shot"
  crop "$shot" "$calc_x" "$calc_y" "$w" "$h" "$shown"
  convert "$root/resources/art/$face.bmp" -crop "${w}x${h}+0+0" +repage "$art"
  # White where the screen shows through.
  convert "$shown" -fill black +opaque '#00ff00' -fill white -opaque '#00ff00' "$green"
  local r=$((w - corner)) b=$((h - corner)) outside_corners
  outside_corners=$(convert "$green" -fill black -draw "rectangle 0,0 $((corner - 1)),$((corner - 1))" \
    -draw "rectangle $r,0 $w,$((corner - 1))" -draw "rectangle 0,$b $((corner - 1)),$h" \
    -draw "rectangle $r,$b $w,$h" -format '%[fx:maxima]' info:)
  [ "$outside_corners" = 0 ] || fail "$face: the screen shows through outside the corners" || return 1
  [ "$(pixel "$shot" "$calc_x" "$calc_y")" = "srgb(0,255,0)" ] || fail "$face: the corner is not cut" || return 1
  # Where the screen shows through, the art stands in; the display lines are left out of both.
  local lines="" box
  for box in "${output_box_of[$type]}" "${input_box_of[$type]}"; do
    set -- $(scaled_box "$box")
    lines+=" rectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1))"
  done
  convert "$shown" "$art" "$green" -composite -fill black -draw "$lines" "$session/face-merged.png" &&
    convert "$art" -fill black -draw "$lines" "$session/face-art-lines.png" || return 1
  local differing
  differing=$(differing_pixels "$session/face-merged.png" "$session/face-art-lines.png")
  [ "$differing" = 0 ] || fail "$face: $differing pixels differ from the art" || return 1
}

check_face_and_saved_place_at_200_percent() {
  # As the program saved them before it knew of scales: twips, no face size.
  save_setting Left 3000 && save_setting Top 3000 && save_setting Type 1
  start_calc "$bin"
  wait_calc || return 1
  expect_size "${size_at_200[@]}" || return 1
  # Where the program opened them at this screen before: 8 twips per pixel (1440 / 192).
  expect_position 375 375 || return 1
  save_artifact full-200
  expect_face_is_art face-full-dot@200 14 1 || return 1
  close_calc || return 1
  expect_setting Left 3000 && expect_setting Top 3000 && expect_setting Scale 100 || return 1
  start_calc "$bin" '2#3000#3000'
  wait_calc || return 1
  expect_size 442 502 || return 1
  save_artifact compact-200
  expect_face_is_art face-compact-dot@200 18 2 || return 1
  close_calc
}
case_at_200_percent_the_face_is_the_2x_art_where_it_was_saved() { at_200_percent check_face_and_saved_place_at_200_percent; }

# click_each_key TYPE KEY...: each key at the centre of its scaled rectangle, and what it did
# checked at once.
click_each_key() {
  local type=$1 pressed=() key
  shift
  for key in "$@"; do
    click_keys "$type" "$key" || return 1
    pressed+=("$key")
    expect_core_lines --keypad "$type" "${pressed[@]}" || fail "after key $key" || return 1
  done
}

check_keys_at_200_percent() {
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  click_each_key 1 1 2 3 4 5 6 7 8 9 0 . + - x / = % sqrt 1/x +/- MS MR MC M+ CE BS C || return 1
  close_calc || return 1
  start_calc "$bin" '2#3000#3000'
  wait_calc || return 1
  click_each_key 2 9 8 7 6 5 4 3 2 1 0 . + - x / = C || return 1
  close_calc
}
case_at_200_percent_a_click_at_each_scaled_key_presses_it() { at_200_percent check_keys_at_200_percent; }

check_pressed_look_and_lines_at_200_percent() {
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  check_pressed_look 1 5 1 full-200-held-5 || return 1
  check_pressed_look 1 BS 1 full-200-held-backspace || return 1
  check_display_lettering 1 face-full-dot@200 C 7 +/- 1/x || return 1
  save_artifact full-200-long-lines
  close_calc || return 1
  start_calc "$bin" '2#3000#3000'
  wait_calc || return 1
  check_pressed_look 2 8 2 compact-200-held-8 || return 1
  check_pressed_look 2 = 2 compact-200-held-equals || return 1
  close_calc
}
case_at_200_percent_pressed_look_and_display_lines_scale() { at_200_percent check_pressed_look_and_lines_at_200_percent; }

# The face-size row of the pop-up: the centre of the choice of 150 % (client pixels at 1x).
size_choice_150="70 121"

check_popup_at_200_percent() {
  start_calc "$bin" '1#6000#2400'
  wait_calc || return 1
  click_keys 1 4 x 5 || return 1
  expect_core_lines 4 x 5 || return 1
  key_centre 1 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  expect_popup_under "$key_x" "$key_y" || return 1
  expect_highlight 0 || return 1
  hover_picture 1
  expect_highlight 1 || return 1
  save_popup_artifact popup-200
  # Both pictures are the 2x art, pixel for pixel.
  local shot="$session/popup-200.png" i stem
  screenshot "$shot"
  for i in 0 1; do
    if [ "$i" = 0 ]; then stem=popup-full; else stem=popup-compact; fi
    set -- $(scaled_box "${picture_box[$i]}")
    crop "$shot" $((popup_cx + $1)) $((popup_cy + $2)) "$3" "$4" "$session/picture-shown.png"
    convert "$root/resources/art/$stem@200.bmp" "$session/picture-art.png"
    same_image "$session/picture-shown.png" "$session/picture-art.png" ||
      fail "picture $i is not $stem@200.bmp" || return 1
  done
  # The size row: 150 % makes the face 3x at this screen, from its top-left corner, and the
  # calculation stays.
  local x y
  read -r x y <<<"$size_choice_150"
  xdotool mousemove $((popup_cx + x * 2)) $((popup_cy + y * 2)) click 1
  poll 10 popup_closed || fail "the pop-up stayed open after the size pick" || return 1
  expect_new_size "${size_at_300[@]}" || return 1
  expect_position 750 300 || return 1
  expect_core_lines 4 x 5 || return 1
  close_calc || return 1
  expect_setting Scale 150
}
case_at_200_percent_the_popup_is_2x_and_its_size_row_grows_the_face() { at_200_percent check_popup_at_200_percent; }

check_face_size_keys_at_200_percent() {
  save_setting Left 3000 && save_setting Top 3000 && save_setting Type 1
  start_calc "$bin"
  wait_calc || return 1
  click_keys 1 9 + || return 1
  expect_core_lines 9 + || return 1
  xdotool windowactivate --sync "$calc_wid"
  # Ctrl + the wheel over the face: one notch away from the user grows it, one back shrinks it.
  xdotool mousemove $((calc_x + 170)) $((calc_y + 320))
  xdotool keydown ctrl click 4 keyup ctrl
  expect_new_size "${size_at_300[@]}" || return 1
  expect_position 375 375 || return 1
  xdotool keydown ctrl click 5 keyup ctrl
  expect_new_size "${size_at_200[@]}" || return 1
  # Ctrl+Up and Ctrl+Down do the same from the keyboard.
  xdotool key ctrl+Up
  expect_new_size "${size_at_300[@]}" || return 1
  save_artifact full-300
  expect_core_lines 9 + || return 1
  close_calc || return 1
  expect_setting Scale 150 && expect_setting Left 3000 && expect_setting Top 3000 || return 1
  # The next start takes the face size and the same place.
  start_calc "$bin"
  wait_calc || return 1
  expect_size "${size_at_300[@]}" && expect_position 375 375 || return 1
  xdotool windowactivate --sync "$calc_wid"
  xdotool key ctrl+Down
  expect_new_size "${size_at_200[@]}" || return 1
  close_calc || return 1
  expect_setting Scale 100
}
case_at_200_percent_ctrl_wheel_and_keys_step_the_face_size() { at_200_percent check_face_size_keys_at_200_percent; }

# At 96 dots per inch the face size alone scales the face: 150 % draws the 1.5x art.
case_face_size_150_draws_the_one_and_a_half_art_at_96_dpi() {
  save_setting Left 3000 && save_setting Top 3000 && save_setting Type 1 && save_setting Scale 150
  start_calc "$bin"
  wait_calc || return 1
  expect_size 260 317 && expect_position 200 200 || return 1
  save_artifact full-150
  local shot="$session/face-150.png"
  screenshot "$shot"
  # Below the display lines, away from the cut corners.
  crop "$shot" "$calc_x" $((calc_y + 135)) 259 150 "$session/face-150-shown.png"
  convert "$root/resources/art/face-full-dot@150.bmp" -crop "259x150+0+135" +repage "$session/face-150-art.png"
  same_image "$session/face-150-shown.png" "$session/face-150-art.png" || fail "the face is not the 1.5x art" || return 1
  close_calc || return 1
  expect_setting Scale 150
}

case_unlisted_saved_face_size_gives_100() {
  save_setting Scale 175 && save_setting Type 1
  start_calc "$bin"
  wait_calc || return 1
  expect_size 173 211 || return 1
  close_calc || return 1
  expect_setting Scale 100
}

# The program's manifest asks Windows for per-monitor scaling (v2, else per-monitor, else the
# system's). This Wine gives every program the screen's scale whatever its manifest says, so the
# manifest is read from the program file.
case_program_manifest_asks_for_per_monitor_scaling() {
  local manifest
  manifest=$(wrestool -x --raw -t24 -n1 "$bin/ZORVAcalc.exe") || fail "no manifest (resource 1 of type 24)" || return 1
  grep -q '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor</dpiAwareness>' <<<"$manifest" &&
    grep -q '<dpiAware [^>]*>true/pm</dpiAware>' <<<"$manifest" ||
    fail "the manifest does not ask for per-monitor scaling: $manifest"
}
