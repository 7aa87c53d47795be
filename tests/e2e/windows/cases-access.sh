# End-to-end cases of the face for screen readers: the tree and the default actions through
# Microsoft Active Accessibility, read by a probe in another process. Sourced after lib.sh.

accprobe() { wine "$e2e/accprobe.exe" "$@" 2>/dev/null | tr -d '\r'; }

# The names of the full keypad's keys in key-table order, as a screen reader reads them.
full_key_names="close|7|8|9|backspace|4|5|6|plus|minus|1|2|3|times|divided by|0|decimal point|equals|memory store|clear entry|memory clear|percent|square root|memory recall|reciprocal|memory add|change sign|clear"

# The child with that name in the tree: its id, role, location, action and value.
tree_child() {  # TREE NAME
  awk -F'|' -v n="$2" 'NR > 1 && $2 == n { print; exit }' <<<"$1"
}

case_access_face_keys_and_lines_through_msaa() {
  start_calc "$bin" 1#1500#1500
  wait_calc || return 1
  # The face itself holds the keyboard focus.
  xdotool windowactivate --sync "$calc_wid"
  face_has_focus() { [[ "$(popupprobe focus ZORVAcalculator)" =~ ^focus\ ZORVAcalculatorWindow\  ]]; }
  poll 10 face_has_focus || fail "focus: $(popupprobe focus ZORVAcalculator)" || return 1
  local tree
  tree=$(accprobe tree) || fail "no accessible face: $tree" || return 1
  # The face (ROLE_SYSTEM_CLIENT 10) with 28 keys and the two lines.
  [ "$(head -1 <<<"$tree")" = "face ZORVAcalc|10|30" ] || fail "face: $(head -1 <<<"$tree")" || return 1
  local names
  names=$(awk -F'|' 'NR > 1 && NR <= 29 { print $2 }' <<<"$tree" | paste -sd'|')
  [ "$names" = "$full_key_names" ] || fail "key names: $names" || return 1
  # Push buttons (43) that press; where the face draws them on the screen.
  [ "$(awk -F'|' 'NR > 1 && NR <= 29 && ($3 != 43 || $5 != "Press")' <<<"$tree")" = "" ] ||
    fail "keys that are no push buttons with a press: $tree" || return 1
  key_rect 1 7 || return 1
  [ "$(tree_child "$tree" 7 | cut -d'|' -f4)" = "$((calc_x + key_l)) $((calc_y + key_t)) $((key_r - key_l + 1)) $((key_b - key_t + 1))" ] ||
    fail "7 at $(tree_child "$tree" 7 | cut -d'|' -f4), drawn at $key_l $key_t $key_r $key_b of $calc_x $calc_y" || return 1
  # The lines: static text (41) whose value is the text shown.
  [ "$(awk -F'|' 'NR > 29 { print $1 "|" $3 "|" $6 }' <<<"$tree" | paste -sd' ')" = "29|41|0 30|41|0" ] ||
    fail "lines: $(awk 'NR > 29' <<<"$tree")" || return 1

  # Default actions press the keys as clicks do, each once; the lines announce their changes.
  local events="$session/access-events.log"
  wine "$e2e/accprobe.exe" events 8000 >"$events" 2>/dev/null &
  local listener=$!
  poll 10 grep -q listening "$events" || fail "the event listener did not start" || return 1
  accprobe press 1 2 plus 3 equals "memory store" clear "memory recall" || fail "a press failed" || return 1
  expect_core_lines --keypad 1 1 2 + 3 = MS C MR || return 1
  tree=$(accprobe tree)
  [ "$(awk -F'|' 'NR > 29 { print $6 }' <<<"$tree" | paste -sd'|')" = "$expected_number|$expected_expression" ] ||
    fail "lines read through accessibility: $(awk 'NR > 29' <<<"$tree")" || return 1
  poll 10 grep -q "valuechange 29" "$events" || fail "no value change of the number line: $(cat "$events")" ||
    return 1
  grep -q "namechange 30" "$events" || fail "no name change of the expression line: $(cat "$events")" || return 1
  wait "$listener"
  # The close key by its action closes as a click does.
  accprobe press close || fail "the close key could not be pressed" || return 1
  poll 20 ended "$calc_pid" || fail "the close key's action did not close the calculator"
}

case_access_keys_reach_the_memory_root_sign_clear_and_the_popup() {
  start_calc "$bin" 1#1500#1500
  wait_calc || return 1
  xdotool windowactivate --sync "$calc_wid"
  xdotool key --delay 30 9 ctrl+m Delete ctrl+r KP_Add ctrl+p ctrl+l ctrl+r
  expect_core_lines --keypad 1 9 MS C MR + M+ MC MR || return 1
  xdotool key --delay 30 Escape 4 s r F9
  expect_core_lines --keypad 1 9 MS C MR + M+ MC MR CE 4 sqrt 1/x +/- || return 1
  # Shift+F10 opens the pop-up at the face; Right and Enter pick the compact keypad, whose face
  # the Enter's release does not reach.
  xdotool key shift+F10
  popup_open() { [[ "$(popupprobe popup)" =~ ^rect ]]; }
  poll 10 popup_open || fail "no pop-up after Shift+F10: $(popupprobe popup)" || return 1
  xdotool key --delay 30 Right Return
  compact_face() { read_geometry && [ "$calc_w" = 221 ] && [ "$calc_h" = 251 ]; }
  poll 10 compact_face || fail "no compact face after the pop-up's keys: $calc_w x $calc_h" || return 1
  expect_lines 0 0 || return 1
  # Ctrl+W closes as the close key does.
  xdotool key ctrl+w
  poll 20 ended "$calc_pid" || fail "Ctrl+W did not close the calculator"
}
