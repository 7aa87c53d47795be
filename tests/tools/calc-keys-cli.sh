#!/usr/bin/env bash
# Checks the calc-keys command line: options, key forms, JSON output, errors.
set -u
bin=$1
pass=0 fail=0

expect_output() {  # expected-json args...
  local expected=$1; shift
  local got
  got=$("$bin" "$@" 2>&1)
  if [ "$got" == "$expected" ]; then pass=$((pass + 1)); else
    fail=$((fail + 1)); printf 'FAIL: calc-keys %s\n  expected: %s\n  got:      %s\n' "$*" "$expected" "$got"; fi
}

expect_error() {  # expected-stderr args...
  local expected=$1; shift
  local err status
  err=$("$bin" "$@" 2>&1 >/dev/null); status=$?
  if [ $status -eq 2 ] && [[ "$err" == "$expected"* ]]; then pass=$((pass + 1)); else
    fail=$((fail + 1)); printf 'FAIL: calc-keys %s\n  expected exit 2 and: %s\n  got %d: %s\n' "$*" "$expected" $status "$err"; fi
}

expect_output '{"number": "20", "expression": "2 + 3 x 4 = 20 ", "sendkey": [], "closed": false}' 2 + 3 x 4 =
expect_output '{"number": "0", "expression": "0", "sendkey": [[13,0],[13,1]], "closed": false}' --keypad 2
expect_output '{"number": "0,25", "expression": "1 ÷ 4 = 0,25 ", "sendkey": [], "closed": false}' --lcid 1036 --regional-decimal , 1 / 4 =
expect_output '{"number": "1.5", "expression": "1.5", "sendkey": [], "closed": false}' --lcid 2068 --regional-decimal , 1 . 5
expect_output '{"number": "0", "expression": "8 / ", "sendkey": [], "closed": false}' --lcid 1049 8 vk:Slash vk:Digit2 vk:Back vk:Back
expect_output '{"number": "3", "expression": "1 + 2 = 3 ", "sendkey": [], "closed": false}' 1 vk:Equals:mod 2 vk:Return
expect_output '{"number": "16", "expression": "5 +  MR  3  x 2 = 16 ", "sendkey": [], "closed": false}' 3 MS C 5 + MR x 2 =
expect_output '{"number": "8", "expression": "16 Sqrt = 4 7 + 1 = 8 ", "sendkey": [], "closed": false}' 1 6 sqrt CE 7 + 1 =
expect_output '{"number": "5", "expression": "5", "sendkey": [], "closed": true}' 5 close 7
expect_output '{"number": "0", "expression": "0", "sendkey": [[13,0],[13,1]], "closed": false}' --keypad 2 5 switch:1 switch:2 C
expect_output '{"number": "7", "expression": "7", "sendkey": [], "closed": false}' 7 '#99' '#-1' '#100000' vk:Semicolon vk:Comma
expect_output $'{"number": "1", "expression": "1", "sendkey": [], "closed": false}\n{"number": "12", "expression": "12", "sendkey": [], "closed": false}\n{"number": "12", "expression": "12", "sendkey": [], "closed": false}' --trace 1 2
expect_output '{"number": "7", "expression": "7", "sendkey": [[13,0],[13,1]], "closed": false}' --keypad 2 7 vk:Escape vk:Digit5:mod
# Paste types one number as its keys (after an operator: the next operand) and refuses the rest.
expect_output '{"number": "-2", "expression": "5 x -2", "sendkey": [], "closed": false}' 5 x paste:' -2 ' paste:1e5 paste:
expect_output '{"number": "0,25", "expression": "0,25", "sendkey": [], "closed": false}' --lcid 1053 paste:0.25
expect_output '{"number": "0.6666666666", "expression": "0.6666666666", "sendkey": [], "closed": false}' 2 / 3 = copy-number C paste
expect_output '{"number": "7", "expression": "7", "sendkey": [], "closed": false}' 7 copy C paste
expect_error 'error: no key MS in this keypad' --keypad 2 MS
expect_error 'error: no key 12 in this keypad' 12
expect_error 'error: --keypad and --lcid take a whole number' --keypad x 1
expect_error "error: vk:N takes a whole number or a key's name" vk:Plus

echo "calc-keys: $pass passed, $fail failed"
[ "$fail" -eq 0 ]
