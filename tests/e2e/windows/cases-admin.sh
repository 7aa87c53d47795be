# End-to-end cases of what an administrator sets up for every user: the machine-wide defaults
# under the machine's policies key, and the Windows Installer package run by Wine's msiexec.
# Sourced after cases.sh and cases-release.sh.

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

# --- the Windows Installer package ---

msi="$root/build-win/dist/ZORVAcalc-$release_version.msi"
earlier_msi="$root/build-win/e2e/ZORVAcalc-0.0.1.msi"
msi_files=(ZORVAcalc.exe keyrelay.dll CalcRes.Dll LICENSE.txt)
# Windows puts a per-machine package's shortcut into the Start menu of all users; Wine's msi
# resolves ProgramMenuFolder to the installing user's Start menu even then, so either counts.
msi_links=()

# The shortcut the package made: msi_link, the first of msi_links that exists.
find_msi_link() {
  [ ${#msi_links[@]} -gt 0 ] || msi_links=("$machine_link"
    "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\ZORVAcalc.lnk")
  for msi_link in "${msi_links[@]}"; do [ -e "$(unix_path "$msi_link")" ] && return 0; done
  msi_link=""
  return 1
}

# msiexec ARGS...: Wine's msiexec, its log in the session folder (msiexec-N.log, N counting the
# runs); returns its exit code.
msiexec_runs=0
msiexec() {
  msiexec_runs=$((msiexec_runs + 1))
  wine msiexec "$@" /l*v "$(winepath -w "$session/msiexec-$msiexec_runs.log")" </dev/null >>"$session/programs.log" 2>&1
}

# The installed-apps entries named ZORVAcalc, one line each: "VERSION|PUBLISHER".
msi_entries() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:64 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { if (name == "ZORVAcalc") print version "|" publisher; name = version = publisher = "" }
         $1 == "DisplayName" { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); name = $0 }
         $1 == "DisplayVersion" { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); version = $0 }
         $1 == "Publisher" { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); publisher = $0 }
         END { if (name == "ZORVAcalc") print version "|" publisher }'
}
entries_are() { [ "$(msi_entries)" = "$1" ]; }

# expect_msi_installed VERSION: the files in Program Files, the shortcut to the program and
# exactly one installed-apps entry, of VERSION and by the developers.
expect_msi_installed() {
  local dir file link
  dir=$(unix_path "$machine_folder")
  for file in "${msi_files[@]}"; do
    [ -f "$dir/$file" ] || fail "$machine_folder\\$file is missing" || return 1
  done
  find_msi_link || fail "no shortcut at ${msi_links[*]}" || return 1
  link=$(releaseprobe shortcut "$msi_link")
  [ "$link" = "target $machine_folder\\ZORVAcalc.exe" ] || fail "the shortcut $msi_link reads '$link'" || return 1
  poll 5 entries_are "$1|ZORVAcalc developers" ||
    fail "installed-apps entries: '$(msi_entries)', expected one '$1|ZORVAcalc developers'"
}

msi_removed() {
  [ ! -e "$(unix_path "$machine_folder")" ] && ! find_msi_link && [ -z "$(msi_entries)" ]
}

msi_lifecycle() {
  local dir before
  [ -f "$msi" ] && [ -f "$earlier_msi" ] || fail "no $msi or $earlier_msi" || return 1
  msi_removed || fail "something of ZORVAcalc is installed before the test" || return 1
  msiexec /i "$(winepath -w "$earlier_msi")" /qn || fail "the silent install of 0.0.1 ended with $?" || return 1
  expect_msi_installed 0.0.1 || return 1
  dir=$(unix_path "$machine_folder")
  printf 'older' >>"$dir/ZORVAcalc.exe"
  save_setting Type 2

  # The current version replaces the earlier one in place: one entry, the built files.
  msiexec /i "$(winepath -w "$msi")" /qn || fail "the upgrade ended with $?" || return 1
  expect_msi_installed "$release_version" || return 1
  for file in "${msi_files[@]}"; do
    cmp -s "$bin/$file" "$dir/$file" || fail "$machine_folder\\$file is not the built one" || return 1
  done

  # Started from the Start menu, it opens with the user's own keypad; its close saves it.
  session_spawn wine start /wait "$msi_link"
  calc_pid=$spawned_pid
  wait_calc || return 1
  expect_size 221 251 || return 1
  close_calc || return 1

  # Removal takes every file, the folder, the shortcut and the entry; the settings stay.
  before=$(saved_settings)
  msiexec /x "$(winepath -w "$msi")" /qn || fail "the silent removal ended with $?" || return 1
  poll 10 msi_removed ||
    fail "left after removing: $(ls -A "$dir" 2>/dev/null | tr '\n' ' ') entries '$(msi_entries)'" || return 1
  [ "$(saved_settings)" = "$before" ] || fail "settings after removing: '$(saved_settings)', before: '$before'"
}

case_msi_installs_silently_upgrades_an_earlier_version_and_removes_keeping_settings() { msi_lifecycle; }

# With a user interface the package shows the licence first. Its Install button (the default
# one) does nothing until the box is ticked: Enter then Escape cancels and installs nothing;
# ticking the box (it has the focus first) and Enter installs.
licence_dialog_shown() {
  licence_wid=$(xdotool search --onlyvisible --name '^ZORVAcalc [0-9.]+ Setup$' 2>/dev/null | head -1)
  [ -n "$licence_wid" ]
}

# interactive_msi KEYS...: starts msiexec with its full interface, waits for the licence dialog,
# types each key into it and waits for msiexec to end; msi_status is its exit code.
interactive_msi() {
  local status_file="$session/msi-status" key
  rm -f "$status_file"
  msiexec_runs=$((msiexec_runs + 1))
  session_spawn bash -c 'wine msiexec /i "$1" /l*v "$3"; echo $? >"$2"' _ "$(winepath -w "$msi")" "$status_file" \
    "$(winepath -w "$session/msiexec-$msiexec_runs.log")"
  poll 60 licence_dialog_shown || fail "no licence dialog appeared" || return 1
  xdotool windowactivate --sync "$licence_wid" >/dev/null 2>&1
  screenshot "$out/artifacts/msi-licence.png"
  for key in "$@"; do xdotool key "$key"; done
  poll 60 file_not_empty "$status_file" || fail "msiexec did not end after $*" || return 1
  msi_status=$(cat "$status_file")
}

msi_licence_page() {
  local licence_wid msi_status
  interactive_msi Return Escape || return 1
  # A Unix exit status keeps the low byte of Windows Installer's 1602 (cancelled by the user).
  [ "$msi_status" = $((1602 & 255)) ] ||
    fail "Enter and Escape ended msiexec with $msi_status, expected $((1602 & 255)) (1602, cancelled)" || return 1
  msi_removed || fail "the cancelled install left something behind" || return 1
  interactive_msi space Return || return 1
  [ "$msi_status" = 0 ] || fail "ticking the box and Enter ended msiexec with $msi_status" || return 1
  expect_msi_installed "$release_version" || return 1
  msiexec /x "$(winepath -w "$msi")" /qn || fail "the silent removal ended with $?" || return 1
  poll 10 msi_removed || fail "left after removing: entries '$(msi_entries)'"
}

case_msi_with_a_user_interface_installs_only_once_the_licence_is_accepted() { msi_licence_page; }

# Over an install of the setup program (the same folder) the package refuses by its launch
# condition, and the setup program's install stays whole.
msi_refuses_the_setup_programs_install() {
  local status
  run_installer /S || fail "the setup program's install ended with $?" || return 1
  msiexec /i "$(winepath -w "$msi")" /qn
  status=$?
  # A Unix exit status keeps the low byte of 1603 (a fatal error: here the launch condition).
  [ "$status" = $((1603 & 255)) ] || fail "msiexec over the setup program's install ended with $status" || return 1
  grep -aq 'LaunchConditions. Return value 0' "$session/msiexec-$msiexec_runs.log" ||
    fail "msiexec's log shows no launch condition refusing" || return 1
  expect_installed HKLM "$machine_folder" "$machine_link" || return 1
  [ "$(msi_entries)" = "$release_version|ZORVAcalc developers" ] ||
    fail "installed-apps entries: '$(msi_entries)', expected only the setup program's"
}

case_msi_refuses_to_install_over_the_setup_programs_install() {
  local status=0
  msi_refuses_the_setup_programs_install || status=1
  # The setup program's install goes again, also after a failure, so that later cases start clean.
  if key_exists "HKLM\\$uninstall_path"; then
    uninstall HKLM && expect_removed HKLM "$machine_folder" "$machine_link" || status=1
  fi
  return $status
}
