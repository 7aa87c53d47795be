# End-to-end cases of the keypad-type pop-up and of the expression line's drag-out. Sourced
# after lib.sh; each case_* function starts what it needs and polls for what it checks.

popupprobe() { wine "$e2e/popupprobe.exe" "$@" 2>/dev/null | tr -d '\r'; }

# The pop-up at 15 twips per pixel: 2820 × 2070 twips (the pictures and the face-size row under
# them), its top edge 300 twips above the pointer.
popup_w=188
popup_h=138
popup_above=20
# The pictures (client pixels: left top width height); their outlines lie 3 pixels outside.
picture_box=("9 9 78 95" "96 8 84 95")
# Where the pointer goes to hover over or click each picture, and a point between the two.
picture_point=("48 56" "138 55")
gap_point="91 50"

# Reads the open pop-up: popup_l popup_t popup_r popup_b (screen), popup_cx popup_cy (its client
# area's origin on the screen), popup_topmost, popup_owner, popup_owner_enabled.
read_popup() {
  local state
  state=$(popupprobe popup)
  [ -n "$state" ] || return 1
  read -r _ popup_l popup_t popup_r popup_b <<<"$(grep '^rect ' <<<"$state")"
  read -r _ popup_cx popup_cy <<<"$(grep '^client ' <<<"$state")"
  popup_topmost=$(sed -n 's/^topmost //p' <<<"$state")
  popup_owner=$(sed -n 's/^owner //p' <<<"$state")
  popup_owner_enabled=$(sed -n 's/^ownerenabled //p' <<<"$state")
}

popup_closed() { [ -z "$(popupprobe popup)" ]; }

# open_popup BUTTON X Y: a press of BUTTON (2 middle, 3 right) at the screen point.
open_popup() {
  xdotool mousemove "$2" "$3" click "$1"
  poll 10 read_popup || fail "no pop-up after a press of button $1 at ($2, $3)"
}

# expect_popup_under X Y: the pop-up is centred on the pointer at (X, Y), its top 20 pixels above
# (all of it times face_scale).
expect_popup_under() {
  local f=$face_scale
  local w=$((popup_w * f)) h=$((popup_h * f))
  local l=$(($1 - w / 2)) t=$(($2 - popup_above * f))
  [ "$popup_l $popup_t $popup_r $popup_b" = "$l $t $((l + w)) $((t + h))" ] ||
    fail "pop-up at $popup_l $popup_t $popup_r $popup_b, expected $l $t $((l + w)) $((t + h))"
}

# popup_point N|gap: sets point_x point_y, the screen point over picture N or over the gap.
popup_point() {
  local x y
  if [ "$1" = gap ]; then read -r x y <<<"$gap_point"; else read -r x y <<<"${picture_point[$1]}"; fi
  point_x=$((popup_cx + x * face_scale)) point_y=$((popup_cy + y * face_scale))
}

hover_picture() { popup_point "$1" && xdotool mousemove "$point_x" "$point_y"; }
click_picture() { popup_point "$1" && xdotool mousemove "$point_x" "$point_y" click 1; }

# The colours on the outline around picture N (its corners and the middles of its edges), each once.
# The outline lies 3 pixels (times face_scale) outside the picture.
outline_colours() {
  local shot=$1 l t w h format="" point f=$face_scale
  read -r l t w h <<<"${picture_box[$2]}"
  l=$((popup_cx + (l - 3) * f)) t=$((popup_cy + (t - 3) * f)) w=$(((w + 6) * f)) h=$(((h + 6) * f))
  local r=$((l + w - 1)) b=$((t + h - 1)) mx=$((l + w / 2)) my=$((t + h / 2))
  for point in "$l,$t" "$r,$t" "$l,$b" "$r,$b" "$mx,$t" "$mx,$b" "$l,$my" "$r,$my"; do
    format+="%[pixel:p{$point}]\n"
  done
  convert "$shot" -format "$format" info: | sort -u | tr '\n' ' '
}

# highlight_on N: the white outline surrounds picture N, and the grey background the other.
highlight_on() {
  local shot="$session/popup.png"
  screenshot "$shot" || return 1
  highlight_seen="picture $1: $(outline_colours "$shot" "$1")/ other: $(outline_colours "$shot" $((1 - $1)))"
  [ "$(outline_colours "$shot" "$1")" = "srgb(255,255,255) " ] &&
    [ "$(outline_colours "$shot" $((1 - $1)))" = "srgb(128,128,128) " ]
}

expect_highlight() { poll 10 highlight_on "$1" || fail "highlight not on picture $1 ($highlight_seen)"; }

# Saves the pop-up with 10 pixels around it as a test artefact.
save_popup_artifact() {
  local shot="$session/popup-artifact.png"
  screenshot "$shot"
  crop "$shot" $((popup_l - 10)) $((popup_t - 10)) $((popup_r - popup_l + 20)) $((popup_b - popup_t + 20)) \
    "$out/artifacts/$1.png"
}

size_is() { read_geometry && [ "$calc_w" = "$1" ] && [ "$calc_h" = "$2" ]; }

expect_new_size() {
  poll 10 size_is "$1" "$2" || fail "window is ${calc_w}x${calc_h}, expected ${1}x${2}"
}

# The four corner pixels show the screen behind the window, the middle of the top edge the face.
expect_rounded_shape() {
  local shot="$session/shape.png" corner
  screenshot "$shot"
  for corner in "0 0" "$((calc_w - 1)) 0" "0 $((calc_h - 1))" "$((calc_w - 1)) $((calc_h - 1))"; do
    set -- $corner
    [ "$(pixel "$shot" $((calc_x + $1)) $((calc_y + $2)))" = "srgb(0,255,0)" ] ||
      fail "corner ($1, $2) of the ${calc_w}x${calc_h} window is not cut off" || return 1
  done
  [ "$(pixel "$shot" $((calc_x + calc_w / 2)) "$calc_y")" != "srgb(0,255,0)" ] ||
    fail "the top edge of the ${calc_w}x${calc_h} window is cut off"
}

# --- opening, placing, highlighting, dismissing ---

case_right_press_opens_keypad_popup_under_the_pointer() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  click_keys 1 1 2 + 3 || return 1
  expect_core_lines 1 2 + 3 || return 1
  key_centre 1 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  expect_popup_under "$key_x" "$key_y" || return 1
  [ "$popup_topmost" = 1 ] || fail "the pop-up is not topmost" || return 1
  [ "$popup_owner" = ZORVAcalculator ] && [ "$popup_owner_enabled" = 0 ] ||
    fail "owner '$popup_owner' enabled=$popup_owner_enabled while the pop-up is open" || return 1
  expect_highlight 0 || return 1
  save_popup_artifact popup-highlight-full
  # A click outside, on the calculator's 9 key: the pop-up closes and nothing is pressed.
  key_centre 1 9 || return 1
  xdotool mousemove "$key_x" "$key_y" click 1
  poll 10 popup_closed || fail "the pop-up stayed open after a click outside" || return 1
  expect_size 173 211 || return 1
  expect_position 400 300 || return 1
  expect_core_lines 1 2 + 3 || return 1
  # The calculator takes presses again.
  click_keys 1 4 = || return 1
  expect_core_lines 1 2 + 3 4 = || return 1
  close_calc
}

case_middle_press_opens_keypad_popup_under_the_pointer() {
  start_calc "$bin" '2#6000#4500'
  wait_calc || return 1
  key_centre 2 0 || return 1
  open_popup 2 "$key_x" "$key_y" || return 1
  expect_popup_under "$key_x" "$key_y" || return 1
  expect_highlight 1 || return 1
  key_centre 2 7 || return 1
  xdotool mousemove "$key_x" "$key_y" click 1
  poll 10 popup_closed || fail "the pop-up stayed open after a click outside" || return 1
  expect_size 221 251 || return 1
  expect_core_lines --keypad 2 || return 1
  close_calc
}

case_popup_highlight_follows_the_pointer_over_the_pictures() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  key_centre 1 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  expect_highlight 0 || return 1
  hover_picture 1
  expect_highlight 1 || return 1
  save_popup_artifact popup-highlight-compact
  # Through the gap and back: the outline goes with the pictures, not with the gap.
  hover_picture gap
  hover_picture 0
  expect_highlight 0 || return 1
  key_centre 1 9 || return 1
  xdotool mousemove "$key_x" "$key_y" click 1
  poll 10 popup_closed || fail "the pop-up stayed open after a click outside" || return 1
  expect_size 173 211 || return 1
  close_calc
}

case_popup_closes_on_its_left_column_and_top_row_but_not_its_right_and_bottom() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  key_centre 1 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  # The rightmost column and the bottom row count as inside: the pop-up stays open, and the
  # highlight, moved after each click, shows that it still follows the pointer.
  xdotool mousemove $((popup_r - 1)) $((popup_t + 50)) click 1
  hover_picture 1
  expect_highlight 1 || return 1
  xdotool mousemove $((popup_l + 50)) $((popup_b - 1)) click 1
  hover_picture 0
  expect_highlight 0 || return 1
  # The leftmost column counts as outside.
  xdotool mousemove "$popup_l" $((popup_t + 50)) click 1
  poll 10 popup_closed || fail "a click on the left column did not close the pop-up" || return 1
  # So does the top row.
  open_popup 3 "$key_x" "$key_y" || return 1
  xdotool mousemove $((popup_l + 50)) "$popup_t" click 1
  poll 10 popup_closed || fail "a click on the top row did not close the pop-up" || return 1
  expect_size 173 211 || return 1
  expect_core_lines --keypad 1 || return 1
  close_calc
}

case_close_request_while_the_popup_is_open_ends_the_program_unchanged() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  key_centre 1 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  probe close >/dev/null
  poll 10 ended "$calc_pid" || fail "the calculator did not end with its pop-up open" || return 1
  expect_setting Type 1 && expect_setting Left 6000 && expect_setting Top 4500
}

# --- picking a keypad ---

case_picking_the_other_keypad_switches_and_keeps_the_corner() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  click_keys 1 7 x 8 || return 1
  expect_core_lines 7 x 8 || return 1
  key_centre 1 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  click_picture 1
  expect_new_size 221 251 || return 1
  expect_position 400 300 || return 1
  poll 10 popup_closed || fail "the pop-up stayed open after the pick" || return 1
  expect_core_lines --keypad 2 || return 1  # cleared
  expect_rounded_shape || return 1
  save_artifact switched-to-compact
  # Back to the full keypad: the highlight starts on the compact keypad's picture now.
  key_centre 2 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  expect_highlight 1 || return 1
  click_picture 0
  expect_new_size 173 211 || return 1
  expect_position 400 300 || return 1
  expect_core_lines --keypad 1 || return 1
  expect_rounded_shape || return 1
  save_artifact switched-to-full
  # The keys of the full keypad work at once.
  click_keys 1 9 sqrt || return 1
  expect_core_lines --keypad 1 9 sqrt || return 1
  close_calc || return 1
  expect_setting Type 1
}

case_picking_the_same_keypad_changes_nothing() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  click_keys 1 1 2 + || return 1
  expect_core_lines 1 2 + || return 1
  key_centre 1 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  click_picture 0
  poll 10 popup_closed || fail "the pop-up stayed open after the pick" || return 1
  # Not cleared, not rebuilt: the same calculation goes on.
  expect_core_lines 1 2 + || return 1
  expect_size 173 211 || return 1
  click_keys 1 3 = || return 1
  expect_core_lines 1 2 + 3 = || return 1
  close_calc
}

# The host's key log on one line (its lines may end in CR LF).
host_keys() { tr -d '\r' <"$host_log" | tr '\n' ' '; }
host_keys_are() { [ "$(host_keys)" = "$1" ]; }

case_switching_keypads_ends_the_enter_presses_even_back_in_the_compact_keypad() {
  local host_log host_pid host_wid
  start_host || return 1
  # The compact keypad's start clears: one Enter into the host.
  start_calc "$bin" '2#6000#4500'
  wait_calc || return 1
  poll 10 host_keys_are "down 13 up 13 " || fail "host received: $(host_keys)" || return 1
  # To the full keypad and back to the compact one: each switch clears, neither presses Enter.
  key_centre 2 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  click_picture 0
  expect_new_size 173 211 || return 1
  key_centre 1 0 || return 1
  open_popup 3 "$key_x" "$key_y" || return 1
  click_picture 1
  expect_new_size 221 251 || return 1
  expect_core_lines --keypad 2 || return 1
  # Nor does the clear key any more.
  click_keys 2 1 + 2 C || return 1
  expect_core_lines --keypad 2 1 + 2 C || return 1
  # A marker key typed into the host after all that: whatever the calculator sent, it arrived first.
  xdotool windowactivate --sync "$host_wid"
  xdotool key F5
  poll 10 host_keys_are "down 13 up 13 down 116 up 116 " || fail "host received: $(host_keys)" || return 1
  close_calc || return 1
  probe close ZORVAhost >/dev/null
  poll 30 ended "$host_pid" || fail "the host did not end"
}

# --- the expression line's drag-out ---

# start_droptarget MODE [TEXT]: a drop-target (or drag source) window at (800, 300), 300 × 200.
start_droptarget() {
  drop_log="$session/drop-$1.log"
  rm -f "$drop_log"
  session_spawn wine "$e2e/droptarget.exe" "$1" "$(winepath -w "$drop_log")" 800 300 "${@:2}"
  drop_pid=$spawned_pid
  droptarget_shown() { xdotool search --onlyvisible --name '^ZORVAdroptarget$' >/dev/null 2>&1; }
  poll "$window_limit" droptarget_shown || fail "the drop target did not appear"
}

drop_log_has() { grep -qx -- "$1" "$drop_log" 2>/dev/null; }
expect_drop_log() { poll 10 drop_log_has "$1" || fail "drop target log: $(tr '\n' '|' <"$drop_log")"; }

# The centre of the expression line of the full keypad: 8, 5, 140 × 22.
output_centre() { output_x=$((calc_x + 78)) output_y=$((calc_y + 16)); }

# drag_to_target BUTTON: presses BUTTON on the expression line, moves onto the target, waits
# until the target has seen the drag come in, and releases.
drag_to_target() {
  output_centre
  xdotool mousemove "$output_x" "$output_y" mousedown "$1"
  xdotool mousemove $((output_x + 20)) $((output_y + 20))
  xdotool mousemove 900 380
  xdotool mousemove 950 400
  poll 10 drop_log_has 'enter 1' || { xdotool mouseup "$1"; fail "the target saw no drag offering copy only: $(tr '\n' '|' <"$drop_log")"; return 1; }
  xdotool mouseup "$1"
}

calculate_with_spaces() {
  click_keys 1 8 / 2 5 = || return 1
  expect_core_lines 8 / 2 5 = || return 1
  dragged_text=$expected_expression
}

case_expression_line_drags_into_a_copy_target_exactly() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  calculate_with_spaces || return 1
  start_droptarget copy || return 1
  drag_to_target 1 || return 1
  expect_drop_log end || return 1
  drop_log_has 'drop 1' || fail "not dropped as a copy: $(tr '\n' '|' <"$drop_log")" || return 1
  drop_log_has "unicode $dragged_text" || fail "Unicode text: $(grep '^unicode' "$drop_log")" || return 1
  drop_log_has "ansi $dragged_text" || fail "ANSI text: $(grep '^ansi' "$drop_log")" || return 1
  # The calculator still shows it, and the focus is back on the face.
  expect_core_lines 8 / 2 5 = || return 1
  local focus
  focus=$(popupprobe focus ZORVAcalculator)
  [[ "$focus" =~ ^focus\ ZORVAcalculatorWindow\  ]] || fail "focus after the drag: $focus" || return 1
  close_calc
}

case_expression_line_drags_with_the_right_button_and_opens_no_popup() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  calculate_with_spaces || return 1
  start_droptarget copy || return 1
  drag_to_target 3 || return 1
  expect_drop_log end || return 1
  drop_log_has "unicode $dragged_text" || fail "Unicode text: $(grep '^unicode' "$drop_log")" || return 1
  popup_closed || fail "the pop-up opened" || return 1
  expect_size 173 211 || return 1
  expect_core_lines 8 / 2 5 = || return 1
  close_calc
}

case_move_only_target_refuses_the_expression_line() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  calculate_with_spaces || return 1
  start_droptarget move || return 1
  drag_to_target 1 || return 1
  expect_drop_log leave || return 1
  ! grep -q '^drop\|^unicode\|^ansi' "$drop_log" || fail "dropped: $(tr '\n' '|' <"$drop_log")" || return 1
  expect_core_lines 8 / 2 5 = || return 1
  close_calc
}

case_expression_line_takes_no_dropped_text() {
  start_calc "$bin" '1#6000#4500'
  wait_calc || return 1
  calculate_with_spaces || return 1
  start_droptarget source 'dropped text' || return 1
  output_centre
  xdotool mousemove 950 400 mousedown 1
  xdotool mousemove 900 380
  xdotool mousemove $((output_x + 10)) "$output_y"
  xdotool mousemove "$output_x" "$output_y"
  xdotool mouseup 1
  expect_drop_log dragged || return 1
  expect_core_lines 8 / 2 5 = || return 1
  close_calc
}

# --- the pop-up window alone, in a window of its own (popupdemo) ---

# start_popupdemo TWIPS_PER_PIXEL X Y: the demo window (400 × 300) at (X, Y), its pop-up opened
# with that scale. Wine leaves the demo's windows to themselves rather than to the window
# manager, which would push a window that appears partly off screen back onto it.
start_popupdemo() {
  wine reg add 'HKCU\Software\Wine\AppDefaults\popupdemo.exe\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  session_spawn wine "$e2e/popupdemo.exe" '12 + 3 = 15 ' "$@"
  demo_shown() { xdotool search --onlyvisible --name '^ZORVApopupdemo 1$' >/dev/null 2>&1; }
  poll "$window_limit" demo_shown || fail "the demo window did not appear"
}

demo_type_is() { xdotool search --onlyvisible --name "^ZORVApopupdemo $1\$" >/dev/null 2>&1; }

case_popup_near_the_screen_edge_lies_partly_off_screen() {
  start_popupdemo 100 0 0 || return 1
  open_popup 3 5 5 || return 1
  expect_popup_under 5 5 || return 1
  save_popup_artifact popup-off-screen
  xdotool mousemove 300 250 click 1
  poll 10 popup_closed || fail "the pop-up stayed open after a click outside" || return 1
  demo_type_is 1 || fail "the keypad type changed"
}

case_popup_size_and_place_follow_its_scale() {
  start_popupdemo 125 300 300 || return 1
  open_popup 3 600 500 || return 1
  # Measured in twips of its art (15 to a 1x pixel) at 125 %: 3525 × 2588 twips are 235 × 173
  # pixels (172.53 rounded); the left edge at 600 × 15 − 1762 twips is 482.53 pixels, 483; the
  # top at 500 − 375 / 15.
  [ "$popup_l $popup_t $popup_r $popup_b" = "483 475 718 648" ] ||
    fail "pop-up at $popup_l $popup_t $popup_r $popup_b, expected 483 475 718 648" || return 1
  click_picture 1
  poll 10 demo_type_is 2 || fail "the pick did not reach the demo window"
}
