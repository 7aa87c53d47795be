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
  [ "$(tree_child "$tree" 7 | cut -d'|' -f4)" = "$((calc_x + key_l)) $((calc_y + key_t)) $((key_r - key_l)) $((key_b - key_t))" ] ||
    fail "7 at $(tree_child "$tree" 7 | cut -d'|' -f4), drawn at $key_l $key_t $key_r $key_b of $calc_x $calc_y" || return 1
  # The lines: read-only text (42) named for what they show, whose value is the text shown; the
  # number line holds the focus.
  [ "$(awk -F'|' 'NR > 29 { print $1 "|" $2 "|" $3 "|" $6 "|" $7 }' <<<"$tree" | paste -sd' ')" = \
    "29|number|42|0|focusable focused readonly 30|calculation|42|0|focusable readonly" ] ||
    fail "lines: $(awk 'NR > 29' <<<"$tree")" || return 1
  # A screen reader's walk (accNavigate): along the focus order, to its ends and no further;
  # up, down, left and right as the arrow keys move the focus.
  local order walk
  order="calculation|close|number|backspace|clear entry|clear|memory clear|7|8|9|divided by|square root|memory recall|4|5|6|times|percent|memory store|1|2|3|minus|reciprocal|memory add|0|change sign|decimal point|plus|equals"
  walk=$(accprobe walk) || fail "the walk did not end: $walk" || return 1
  [ "$(head -1 <<<"$walk")" = "$order" ] || fail "walk: $(head -1 <<<"$walk")" || return 1
  [ "$(tail -1 <<<"$walk")" = "$(tr '|' '\n' <<<"$order" | tac | paste -sd'|')" ] ||
    fail "walk back: $(tail -1 <<<"$walk")" || return 1
  [ "$(accprobe navigate 5 up down left right | paste -sd' ')" = "8 2 4 6" ] ||
    fail "around 5: $(accprobe navigate 5 up down left right | paste -sd' ')" || return 1
  [ "$(accprobe navigate calculation previous up | paste -sd' ')" = "none none" ] ||
    fail "before the first: $(accprobe navigate calculation previous up | paste -sd' ')" || return 1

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
  grep -q "valuechange 30" "$events" || fail "no value change of the expression line: $(cat "$events")" || return 1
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

# Starts the calculator with the full keypad and gives it the focus; sets calc_pid, calc_wid.
start_focused_calc() {
  start_calc "$bin" 1#1500#1500
  wait_calc || return 1
  xdotool windowactivate --sync "$calc_wid"
  face_focused() { [ "$(accprobe focus)" = "29 number" ]; }
  poll 10 face_focused || fail "focus at start: '$(accprobe focus)'" || return 1
}

# start_event_listener NAME: listens for the calculator's events into $session/NAME.log (events).
start_event_listener() {
  events="$session/$1.log"
  wine "$e2e/accprobe.exe" events 120000 >"$events" 2>/dev/null &
  session_pids+=("$!")
  poll 10 grep -q listening "$events" || fail "the event listener did not start"
}

case_access_focus_moves_with_tab_and_a_new_number_is_announced() {
  start_focused_calc || return 1
  local events
  start_event_listener focus-events || return 1
  # Tab moves the focus off the number line; the focus event names the child that now has it.
  xdotool key Tab
  moved() { [[ "$(accprobe focus)" != "29 number" ]] && grep -q "^focus face " "$events"; }
  poll 10 moved || fail "Tab: focus '$(accprobe focus)', events: $(cat "$events")" || return 1
  local focused
  focused=$(accprobe focus | cut -d' ' -f1)
  [ "$(grep "^focus face " "$events" | tail -1)" = "focus face $focused" ] ||
    fail "the focus event is not of the focused child $focused: $(cat "$events")" || return 1
  # ... a key (a push button, 43), focused in its states.
  [ "$(accprobe tree | awk -F'|' -v id="$focused" '$1 == id { print $3 "|" $7 }')" = "43|focusable focused" ] ||
    fail "the focused child: $(accprobe tree | awk -F'|' -v id="$focused" '$1 == id')" || return 1
  # Shift+Tab brings it back to the number line, with its event.
  xdotool key shift+Tab
  back() { [ "$(accprobe focus)" = "29 number" ] && [ "$(grep "^focus face " "$events" | tail -1)" = "focus face 29" ]; }
  poll 10 back || fail "Shift+Tab: focus '$(accprobe focus)', events: $(cat "$events")" || return 1
  # A sum typed: the number line's value changes, and its value is the result.
  xdotool key --delay 40 1 2 KP_Add 3 Return
  summed() { grep -q "valuechange 29" "$events" && [ "$(accprobe tree | awk -F'|' '$1 == 29 { print $6 }')" = 15 ]; }
  poll 10 summed || fail "after 12+3=: $(accprobe tree | awk 'NR > 29'), events: $(cat "$events")" || return 1
  close_calc
}

case_access_focus_mark_shows_once_the_keyboard_moves_the_focus() {
  start_focused_calc || return 1
  local shot="$session/mark-before.png" after="$session/mark-after.png"
  screenshot "$shot"
  xdotool key Tab Tab Tab
  local id place
  moved() { id=$(accprobe focus | cut -d' ' -f1); [ -n "$id" ] && [ "$id" != 29 ]; }
  poll 10 moved || fail "no focus on a key: '$(accprobe focus)'" || return 1
  place=$(accprobe tree | awk -F'|' -v id="$id" '$1 == id { print $4 }')
  local l t w h
  read -r l t w h <<<"$place"
  # The mark: a black edge, then white, just inside the focused key.
  marked() {
    screenshot "$after"
    [ "$(pixel "$after" "$l" $((t + h / 2)))" = "srgb(0,0,0)" ] &&
      [ "$(pixel "$after" $((l + 1)) $((t + h / 2)))" = "srgb(255,255,255)" ]
  }
  poll 10 marked || fail "no focus mark at $place: $(pixel "$after" "$l" $((t + h / 2))) $(pixel "$after" $((l + 1)) $((t + h / 2)))" || return 1
  [ "$(pixel "$shot" $((l + 1)) $((t + h / 2)))" != "srgb(255,255,255)" ] ||
    [ "$(pixel "$shot" "$l" $((t + h / 2)))" != "srgb(0,0,0)" ] ||
    fail "the mark showed before the keyboard moved the focus" || return 1
  crop "$after" $((calc_x - 10)) $((calc_y - 10)) $((calc_w + 20)) $((calc_h + 20)) "$out/artifacts/access-focus-mark.png"
  close_calc
}

case_access_popup_items_in_msaa_and_the_focus_back_on_the_face() {
  start_focused_calc || return 1
  local events
  start_event_listener popup-events || return 1
  xdotool key shift+F10
  popup_tree() { tree=$(accprobe popup tree) && [ -n "$tree" ]; }
  local tree
  poll 10 popup_tree || fail "no accessible pop-up" || return 1
  # A pop-up menu (11) named "keypad" with six menu items (12) that press; the keypad and the
  # size in use checked, the keypad in use focused.
  [ "$(head -1 <<<"$tree")" = "face keypad|11|6" ] || fail "pop-up: $(head -1 <<<"$tree")" || return 1
  [ "$(awk -F'|' 'NR > 1 { print $2 "|" $3 "|" $5 "|" $7 }' <<<"$tree" | paste -sd';')" = \
    "full keypad|12|Press|focusable focused checked;compact keypad|12|Press|focusable;size 100%|12|Press|focusable checked;size 150%|12|Press|focusable;size 200%|12|Press|focusable;size 300%|12|Press|focusable" ] ||
    fail "items: $(awk 'NR > 1' <<<"$tree")" || return 1
  poll 10 grep -q "^menustart" "$events" || fail "no menu start: $(cat "$events")" || return 1
  # Walked in their order, both ways.
  [ "$(accprobe popup walk | paste -sd';')" = \
    "full keypad|compact keypad|size 100%|size 150%|size 200%|size 300%;size 300%|size 200%|size 150%|size 100%|compact keypad|full keypad" ] ||
    fail "pop-up walk: $(accprobe popup walk)" || return 1
  # The highlight moved by the keyboard: the focus event of the item.
  xdotool key Right
  poll 10 grep -q "^focus popup 2" "$events" || fail "no focus on the compact keypad: $(cat "$events")" || return 1
  # Picked by its default action: the compact keypad, a menu end, the focus back on the face's
  # number line (the compact keypad's 18 keys, then the number line).
  accprobe popup press "compact keypad" || fail "the item could not be pressed" || return 1
  compact_face() { read_geometry && [ "$calc_w" = 221 ] && [ "$calc_h" = 251 ]; }
  poll 10 compact_face || fail "no compact face after the item's action: $calc_w x $calc_h" || return 1
  poll 10 grep -q "^menuend" "$events" || fail "no menu end: $(cat "$events")" || return 1
  after_popup() { sed -n '/^menuend/,$p' "$events" | grep -q "^focus face 19"; }
  poll 10 after_popup || fail "no focus back on the face: $(cat "$events")" || return 1
  # Closed with Esc: a menu end, then the focus back on the face.
  local ends
  ends=$(grep -c "^menuend" "$events")
  xdotool key shift+F10
  poll 10 popup_tree || fail "no pop-up the second time" || return 1
  xdotool key Escape
  closed_again() { [ "$(grep -c "^menuend" "$events")" -gt "$ends" ] && [ "$(tail -1 "$events")" = "focus face 19" ]; }
  poll 10 closed_again || fail "Esc: $(cat "$events")" || return 1
  close_calc
}

case_access_a_german_face_names_its_keys_in_german() {
  # Wine takes the user's language from the locale variables (the locale need not be installed).
  session_spawn env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 wine "$bin/ZORVAcalc.exe" 1#1500#1500
  calc_pid=$spawned_pid
  wait_calc || return 1
  local tree
  german() { tree=$(accprobe tree) && [ "$(awk -F'|' '$1 == 29 { print $2 }' <<<"$tree")" = Zahl ]; }
  poll 10 german || fail "not a German face: $(awk 'NR > 1' <<<"$tree" | paste -sd' ')" || return 1
  local names
  names=$(awk -F'|' 'NR > 1 { print $2 }' <<<"$tree" | paste -sd'|')
  for name in Komma gleich Quadratwurzel "geteilt durch" mal Rechnung; do
    [[ "|$names|" == *"|$name|"* ]] || fail "no '$name' among $names" || return 1
  done
  xdotool windowactivate --sync "$calc_wid"
  xdotool key shift+F10
  popup_tree() { tree=$(accprobe popup tree) && [ -n "$tree" ]; }
  poll 10 popup_tree || fail "no accessible pop-up" || return 1
  [ "$(awk -F'|' 'NR > 1 { print $2 }' <<<"$tree" | paste -sd'|')" = \
    "großes Tastenfeld|kleines Tastenfeld|Größe 100%|Größe 150%|Größe 200%|Größe 300%" ] ||
    fail "items: $(awk 'NR > 1' <<<"$tree")" || return 1
  xdotool key Escape
  close_calc
}
