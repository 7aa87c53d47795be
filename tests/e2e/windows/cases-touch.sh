# End-to-end cases of touch and quick taps: a finger's press and hold (a right click when the
# finger lifts) opens the pop-up, which stays open and takes a tap; a quick press and release on
# the face outside the keys leaves the window where it is and the keyboard working. Sourced
# after cases-popup-drag.sh (its pop-up helpers).

touch_tap() { popupprobe touch "$@"; }

case_a_held_finger_opens_a_popup_that_stays_open_and_takes_a_tap() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  click_keys 1 7 || return 1
  key_centre 1 0 || return 1
  touch_tap right "$key_x" "$key_y" || fail "no touch input could be sent" || return 1
  poll 10 read_popup || fail "no pop-up after a finger's press and hold" || return 1
  expect_popup_under "$key_x" "$key_y" || return 1
  # The tap reaches a picture only while the pop-up is still open.
  popup_point 1
  touch_tap left "$point_x" "$point_y" || return 1
  expect_new_size 221 251 || return 1
  poll 10 popup_closed || fail "the pop-up stayed open after the pick" || return 1
  expect_core_lines --keypad 2 || return 1
  close_calc
}

case_quick_taps_on_the_face_leave_the_window_in_place_and_keys_working() {
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  expect_position 200 200 || return 1
  # (85, 75) lies between the backspace and clear-entry keys: no key. A mouse click, a finger's
  # tap and a click with the pointer nudged within the drag distance.
  xdotool mousemove 285 275 click 1
  touch_tap left 286 276 || return 1
  xdotool mousemove 285 275 mousedown 1 mousemove 287 277 mouseup 1
  # Typed keys reach the calculator (a window left in a move would swallow them), and the
  # pointer moving off the face afterwards takes no window with it.
  xdotool windowactivate --sync "$calc_wid"
  xdotool key 4 2
  expect_core_lines 4 2 || return 1
  xdotool mousemove 600 500
  xdotool key 1
  expect_core_lines 4 2 1 || return 1
  expect_position 200 200 || return 1
  close_calc
}

# The system asks which pen feedback it may show where the pen touches: none of its tap ripples
# over a key (they would cover the key's pressed look), everything elsewhere.
case_pen_tap_feedback_is_left_out_over_the_keys_only() {
  start_calc "$bin" '1#3000#3000'
  wait_calc || return 1
  local answers="" place
  key_centre 1 5 || return 1
  for place in "$key_x $key_y" "285 275" "$((calc_x + 60)) $((calc_y + 40))"; do
    answers+="$(popupprobe tablet-feedback $place | sed -n 's/^feedback //p') "
  done
  # 24: no pen tap and no barrel feedback; on the key, then off the keys and on the number line.
  [ "$answers" = "24 0 0 " ] || fail "feedback answers over a key, off the keys, on the number line: $answers" ||
    return 1
  close_calc
}
