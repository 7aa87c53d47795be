# End-to-end cases of copy and paste with the keyboard: another program reads what the
# calculator copied in both text formats, and puts the numbers and other texts it pastes.
# Sourced after lib.sh; the clipboard is shared with X, so every read and write is polled.

clipboard_is() {  # FORMAT TEXT
  [ "$(probe clipboard "$1")" = "$2" ]
}

# put_on_clipboard TEXT: another program's text, there before the calculator is asked for it.
put_on_clipboard() {
  poll 10 probe set-clipboard "$1" || fail "could not put '$1' on the clipboard" || return 1
  poll 10 clipboard_is unicode "$1" || fail "the clipboard does not read back '$1'"
}

expect_clipboard() {  # TEXT: in both formats
  local format
  for format in unicode ansi; do
    poll 10 clipboard_is "$format" "$1" ||
      fail "$format clipboard: '$(probe clipboard "$format")', expected '$1'" || return 1
  done
}

start_keyboard_calc() {  # TYPE
  start_calc "$bin" "$1"
  wait_calc || return 1
  xdotool windowactivate --sync "$calc_wid"
}

case_clipboard_copy_gives_the_expression_and_the_number_in_both_formats() {
  start_keyboard_calc 1 || return 1
  click_keys 1 2 / 3 = || return 1
  expect_core_lines --keypad 1 2 / 3 = || return 1
  local number=$expected_number expression=$expected_expression
  put_on_clipboard "before" || return 1
  xdotool key ctrl+c
  expect_clipboard "$expression" || return 1
  xdotool key ctrl+shift+c
  expect_clipboard "$number" || return 1
  put_on_clipboard "before" || return 1
  xdotool key ctrl+Insert
  expect_clipboard "$expression" || return 1
  expect_lines "$number" "$expression" || return 1
  save_artifact clipboard-copied
  close_calc
}

case_clipboard_paste_types_a_number_another_program_put_there() {
  start_keyboard_calc 1 || return 1
  click_keys 1 2 x || return 1
  put_on_clipboard " -1.5 " || return 1
  xdotool key ctrl+v
  expect_core_lines --keypad 1 2 x paste:' -1.5 ' || return 1
  # Held down, the keys paste once; the key releases select nothing.
  click_keys 1 = C || return 1
  put_on_clipboard "25" || return 1
  xdotool keydown shift keydown Insert
  sleep 1  # long enough for the key's auto-repeat
  xdotool keyup Insert keyup shift
  xdotool keydown shift key equal keyup shift
  xdotool key 1 Return
  expect_core_lines --keypad 1 2 x paste:' -1.5 ' = C paste:25 + 1 = || return 1
  save_artifact clipboard-pasted
  close_calc
}

case_clipboard_paste_of_other_text_changes_nothing() {
  start_keyboard_calc 1 || return 1
  click_keys 1 4 + || return 1
  expect_core_lines --keypad 1 4 + || return 1
  # A key after each paste shows that it was handled (with that text) and changed nothing.
  local text typed=()
  for text in "12abc" "1 234" "5+3" "1e5" "1234567890123" ".30000909019"; do
    put_on_clipboard "$text" || return 1
    xdotool key ctrl+v 1
    typed+=(1)
    expect_core_lines --keypad 1 4 + "${typed[@]}" || fail "after pasting '$text'" || return 1
  done
  close_calc
}
