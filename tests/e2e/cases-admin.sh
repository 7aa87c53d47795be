# End-to-end cases of what an administrator sets up for every user: the machine-wide defaults
# under the machine's policies key. Sourced after cases.sh.

machine_key='HKLM\Software\Policies\ZRLegacy\Calc'

set_machine_default() { wine reg add "$machine_key" /v "$1" /t "$2" /d "$3" /f /reg:64 >/dev/null 2>&1; }
clear_machine_defaults() { wine reg delete 'HKLM\Software\Policies\ZRLegacy' /f /reg:64 >/dev/null 2>&1; true; }

# The compact keypad at 200 % at (100, 200) as set for the machine (one value a number, as
# `reg add` writes it), for a user with nothing saved; the close saves them as the user's own,
# and a value of the user's wins over the machine's at the next start.
machine_defaults_then_the_users_own_values() {
  set_machine_default Type REG_SZ 2 && set_machine_default Scale REG_SZ 200 &&
    set_machine_default Left REG_DWORD 1500 && set_machine_default Top REG_SZ 3000 ||
    fail "could not write $machine_key" || return 1
  start_calc "$bin"
  wait_calc || return 1
  expect_size 442 502 || return 1
  expect_position 100 200 || return 1
  close_calc || return 1
  expect_setting Type 2 && expect_setting Scale 200 && expect_setting Left 1500 || return 1

  save_setting Type 1 && save_setting Scale 100 && save_setting Left 750
  start_calc "$bin"
  wait_calc || return 1
  expect_size 173 211 || return 1
  expect_position 50 200 || return 1
  close_calc
}

case_machine_defaults_open_a_user_with_nothing_saved_and_the_users_values_win() {
  local status=0
  machine_defaults_then_the_users_own_values || status=1
  clear_machine_defaults
  return $status
}
