# End-to-end cases of the compact keypad's Enter beside a whiteboard program's board
# (host.exe --board: as large as the monitor, borderless, topmost, bringing itself to the front
# at every click) and beside the host window: the Enter goes into the window worked in last, the
# foreground goes back there, and the calculator never gets it. Sourced by scripts/test-windows
# after lib.sh.
#
# Under Wine the board covers the calculator whatever the calculator does: Wine hands a window as
# large as the monitor to the X window manager as a full-screen one, and the manager stacks an
# active full-screen window above every "keep above" window. So these cases reach the calculator
# through the keyboard (Backspace clears the compact keypad) where the board is in front.

# The board: board_log, board_pid, board_wid.
start_board() { start_key_window board ZORVAboard --board; }

# The key log FILE holds exactly N presses of Enter (N may be 0).
enters_in() {
  local keys
  keys=$(tr -d '\r' <"$1" 2>/dev/null)
  [ "$(grep -c . <<<"$keys")" = $(($2 * 2)) ] && { [ "$2" = 0 ] || [ "$(sort -u <<<"$keys" | tr '\n' ' ')" = "down 13 up 13 " ]; }
}

foreground_is() { [ "$(probe foreground)" = "$1" ]; }

# clear_by_keyboard: the calculator takes the focus, as at a tap on it, and Backspace clears it.
clear_by_keyboard() {
  xdotool windowactivate --sync "$calc_wid"
  poll 10 foreground_is ZORVAcalculator || fail "the calculator did not take the foreground" || return 1
  xdotool key BackSpace
}

# tap_board: quick clicks on the board, far from the calculator; it comes to the front.
tap_board() {
  xdotool mousemove 1100 900 click 1 mousemove 1000 800 click 1 mousemove 1100 850 click 1
  poll 10 foreground_is ZORVAboard || fail "the board did not take the foreground: '$(probe foreground)'"
}

case_board_takes_the_enter_and_the_foreground_back() {
  local board_log board_pid board_wid
  start_board || return 1
  # The start presses Enter in the window active then: the board.
  start_calc "$bin" '2#1500#1500'
  wait_calc || return 1
  poll 10 enters_in "$board_log" 1 || fail "board received: $(tr '\n' ' ' <"$board_log")" || return 1
  tap_board || return 1
  clear_by_keyboard || return 1
  poll 10 enters_in "$board_log" 2 || fail "board received: $(tr '\n' ' ' <"$board_log")" || return 1
  poll 10 foreground_is ZORVAboard || fail "the foreground stayed on '$(probe foreground)'" || return 1
  expect_core_lines --keypad 2 C || return 1
  close_calc || return 1
  probe close ZORVAboard >/dev/null
  poll 30 ended "$board_pid" || fail "the board did not end"
}

case_enter_goes_to_the_window_worked_in_last_not_the_one_behind() {
  local host_log host_pid host_wid board_log board_pid board_wid
  start_host || return 1
  start_board || return 1
  start_calc "$bin" '2#1500#1500'
  wait_calc || return 1
  poll 10 enters_in "$board_log" 1 || fail "board received: $(tr '\n' ' ' <"$board_log")" || return 1
  # The host, behind the board, was worked in before it; the board last.
  clear_by_keyboard || return 1
  poll 10 enters_in "$board_log" 2 || fail "board received: $(tr '\n' ' ' <"$board_log")" || return 1
  enters_in "$host_log" 0 || fail "host received: $(tr '\n' ' ' <"$host_log")" || return 1
  # Once the host is worked in again, the Enter goes there, and the host keeps the foreground.
  xdotool windowactivate --sync "$host_wid"
  poll 10 foreground_is ZORVAhost || fail "the host did not take the foreground" || return 1
  clear_by_keyboard || return 1
  poll 10 enters_in "$host_log" 1 || fail "host received: $(tr '\n' ' ' <"$host_log")" || return 1
  poll 10 foreground_is ZORVAhost || fail "the foreground stayed on '$(probe foreground)'" || return 1
  enters_in "$board_log" 2 || fail "board received: $(tr '\n' ' ' <"$board_log")" || return 1
  close_calc || return 1
  probe close ZORVAboard >/dev/null
  probe close ZORVAhost >/dev/null
  poll 30 ended "$board_pid" || fail "the board did not end"
  poll 30 ended "$host_pid" || fail "the host did not end"
}

case_enter_right_after_a_drag_goes_to_the_host() {
  local host_log host_pid host_wid step
  start_host || return 1
  start_calc "$bin" '2#1500#1500'
  wait_calc || return 1
  poll 10 enters_in "$host_log" 1 || fail "host received: $(tr '\n' ' ' <"$host_log")" || return 1
  click_keys 2 3 + 4 = || return 1
  expect_core_lines --keypad 2 3 + 4 = || return 1
  # The worked line dragged out and let go over the host, then C at once.
  xdotool mousemove $((calc_x + 60)) $((calc_y + 12)) mousedown 1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((calc_x + 60 + step * 60)) $((calc_y + 12 + step * 40))
    sleep 0.03
  done
  xdotool mouseup 1
  click_keys 2 C || return 1
  poll 10 enters_in "$host_log" 2 || fail "host received: $(tr '\n' ' ' <"$host_log")" || return 1
  expect_core_lines --keypad 2 3 + 4 = C || return 1
  poll 10 foreground_is ZORVAhost || fail "the foreground stayed on '$(probe foreground)'" || return 1
  close_calc || return 1
  probe close ZORVAhost >/dev/null
  poll 30 ended "$host_pid" || fail "the host did not end"
}

# Typing after C goes into the host, and into a board: Wine's foreground and the X server's
# keyboard focus can disagree, and a key typed into the calculator's X window while another
# program has Wine's foreground is lost. The 7 typed would also change the calculator's lines.
case_typing_after_c_goes_into_the_host() {
  local host_log host_pid host_wid board_log board_pid board_wid kind log_var pid_var log pid caption
  for kind in host board; do
    start_key_window "$kind" "ZORVA$kind" $([ "$kind" = board ] && echo --board) || return 1
    log_var=${kind}_log pid_var=${kind}_pid
    log=${!log_var} pid=${!pid_var} caption=ZORVA$kind
    start_calc "$bin" '2#1500#1500'
    wait_calc || return 1
    poll 10 enters_in "$log" 1 || fail "$kind received: $(tr '\n' ' ' <"$log")" || return 1
    if [ "$kind" = host ]; then
      click_keys 2 C || return 1
    else
      # The board covers the calculator under Wine: the keyboard clears it.
      clear_by_keyboard || return 1
    fi
    expect_core_lines --keypad 2 C || return 1
    poll 10 enters_in "$log" 2 || fail "$kind received: $(tr '\n' ' ' <"$log")" || return 1
    x_focus_in() { [ "$(xdotool getwindowfocus getwindowname)" = "$caption" ]; }
    poll 10 x_focus_in || fail "the X focus stayed in '$(xdotool getwindowfocus getwindowname)'" || return 1
    xdotool key 7
    typed() { [ "$(tr -d '\r' <"$log" | tail -2 | tr '\n' ' ')" = "down 55 up 55 " ]; }
    poll 10 typed || fail "the 7 typed after C: $kind received $(tr '\n' ' ' <"$log")" || return 1
    expect_core_lines --keypad 2 C || return 1
    close_calc || return 1
    probe close "$caption" >/dev/null
    poll 30 ended "$pid" || fail "the $kind did not end" || return 1
  done
}

# A program asking something in a modal dialog, worked in last before the calculator: neither
# the dialog (an Enter would answer it) nor its program's window, which the dialog disables,
# gets the compact keypad's Enter, at the start or at C; the calculator's keys work as ever.
dialog_got_keys() { grep -q . "$host_log" 2>/dev/null; }
case_compact_clear_gives_a_modal_dialog_no_enter() {
  local host_log host_pid host_wid
  start_key_window host ZORVAdialog --dialog || return 1
  start_calc "$bin" '2#1500#1500'
  wait_calc || return 1
  click_keys 2 1 + 2 C 4 || return 1
  expect_core_lines --keypad 2 1 + 2 C 4 || return 1
  # The relay gives up on a host that does not take the focus within a second.
  ! poll 3 dialog_got_keys || fail "the dialog's program received: $(tr '\n' ' ' <"$host_log")" || return 1
  close_calc || return 1
  probe close ZORVAdialog >/dev/null
  probe close ZORVAhost >/dev/null
  poll 30 ended "$host_pid" || fail "the host did not end"
}
