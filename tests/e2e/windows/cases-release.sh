# End-to-end cases of the Windows release: the files' version resources, icons and manifest,
# and the installer and uninstaller run silently under Wine. Sourced after cases.sh.

releaseprobe() { wine "$e2e/releaseprobe.exe" "$@" 2>/dev/null | tr -d '\r'; }

# The project's version, written once in the top CMakeLists.txt, and its four-part form.
release_version=$(sed -nE 's/^project\(ZORVAcalc VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
release_quad=$release_version
while [ "$(tr -cd . <<<"$release_quad" | wc -c)" -lt 3 ]; do release_quad+=.0; done
installer="$root/build-win/dist/ZORVAcalc-$release_version-setup.exe"
release_files=(ZORVAcalc.exe keyrelay.dll CalcRes.Dll)
uninstall_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\ZORVAcalc'

# Which icon group of which file holds which picture of resources/art: the program file's lowest
# (the one the file manager shows) and the resource library's two window icons.
icon_table=(
  "ZORVAcalc.exe 1 icon-full.ico"
  "CalcRes.Dll 101 icon-compact.ico"
  "CalcRes.Dll 102 icon-full.ico"
)

# --- helpers ---

# TEXT has LINE as one of its lines.
has_line() { grep -qxF -- "$2" <<<"$1"; }

# Two icon files hold the same images (the same sizes, pixel for pixel), frame by frame.
same_icons() {
  local frames frame
  frames=$(identify -format '%wx%h\n' "$1" 2>/dev/null)
  [ -n "$frames" ] && [ "$frames" = "$(identify -format '%wx%h\n' "$2" 2>/dev/null)" ] || return 1
  for frame in $(seq 0 $(($(wc -l <<<"$frames") - 1))); do
    [ "$(compare -metric AE "$1[$frame]" "$2[$frame]" null: 2>&1)" = 0 ] || return 1
  done
}

# run_installer ARGS...: runs the installer and returns its exit code.
run_installer() { wine "$installer" "$@" </dev/null >>"$session/programs.log" 2>&1; }

unix_path() { winepath -u "$1" 2>/dev/null; }

# registry_value KEY NAME: the value's data as reg prints it (64-bit view).
registry_value() {
  wine reg query "$1" /v "$2" /reg:64 2>/dev/null | tr -d '\r' |
    awk -v n="$2" '$1 == n { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print }'
}
key_exists() { wine reg query "$1" /reg:64 >/dev/null 2>&1; }
key_gone() { ! key_exists "$1"; }

# expect_installed ROOT FOLDER LINK: the three files and the uninstaller in FOLDER, nothing left
# of the file swap, the uninstall entry under ROOT, and the Start-menu shortcut LINK pointing at
# the program.
expect_installed() {
  local key="$1\\$uninstall_path" folder=$2 link=$3 dir file name expected value
  dir=$(unix_path "$folder")
  for file in "${release_files[@]}" LICENSE.txt Uninstall.exe; do
    [ -f "$dir/$file" ] || fail "$folder\\$file is missing" || return 1
  done
  for file in "${release_files[@]}" LICENSE.txt; do
    cmp -s "$bin/$file" "$dir/$file" || fail "$folder\\$file is not the built one" || return 1
  done
  [ -z "$(ls -d "$dir"/~setup.* 2>/dev/null)" ] || fail "the file swap left $(ls -d "$dir"/~setup.*)" || return 1
  while IFS='|' read -r name expected; do
    # A reg query right after the installer ends has been seen to read nothing: read again.
    for _ in 1 2 3 4 5 6; do
      value=$(registry_value "$key" "$name")
      [ "$value" = "$expected" ] && break
      sleep 0.5
    done
    [ "$value" = "$expected" ] || fail "$key $name is '$value', expected '$expected'" || return 1
  done <<EOF
DisplayName|ZORVAcalc
DisplayVersion|$release_version
Publisher|ZORVAcalc developers
DisplayIcon|$folder\\ZORVAcalc.exe,0
InstallLocation|$folder
UninstallString|"$folder\\Uninstall.exe"
QuietUninstallString|"$folder\\Uninstall.exe" /S
EOF
  value=$(registry_value "$key" EstimatedSize)
  [ $((value)) -gt 1000 ] || fail "$key EstimatedSize is '$value' (KB), expected the files' size" || return 1
  value=$(releaseprobe shortcut "$link")
  [ "$value" = "target $folder\\ZORVAcalc.exe" ] || fail "the shortcut $link reads '$value'"
}

removed() {
  [ ! -e "$(unix_path "$2")" ] && [ ! -e "$(unix_path "$3")" ] && key_gone "$1\\$uninstall_path"
}

# expect_removed ROOT FOLDER LINK: the uninstaller (which goes on from a copy of itself after the
# started one ends) took away the folder, the shortcut and the uninstall entry.
expect_removed() {
  poll 20 removed "$@" ||
    fail "left after uninstalling: $(ls -A "$(unix_path "$2")" 2>/dev/null | tr '\n' ' ')" \
      "$([ -e "$(unix_path "$3")" ] && echo "shortcut")" "$(key_exists "$1\\$uninstall_path" && echo "entry")"
}

# uninstall ROOT: runs the quiet uninstall command of the entry under ROOT.
uninstall() {
  local command program
  command=$(registry_value "$1\\$uninstall_path" QuietUninstallString)
  program=$(sed -E 's/^"([^"]*)" \/S$/\1/' <<<"$command")
  [ -n "$program" ] && [ "$program" != "$command" ] || fail "no quiet uninstall command: '$command'" || return 1
  wine "$program" /S </dev/null >>"$session/programs.log" 2>&1 || fail "the uninstaller failed"
}

saved_settings() { wine reg query "$reg_key" 2>/dev/null | tr -d '\r' | awk 'NF == 3 { print $1, $3 }'; }

# in_fresh_prefix COMMAND...: runs COMMAND in a new Wine prefix, a machine nothing was installed
# on, then stops that prefix's Wine and returns to the session's.
in_fresh_prefix() {
  local saved=$WINEPREFIX status=1
  export WINEPREFIX="$session/fresh-prefix"
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  session_prefixes+=("$WINEPREFIX")
  wineserver -p </dev/null >/dev/null 2>&1
  if wineboot -i </dev/null >"$session/fresh-wineboot.log" 2>&1; then
    "$@"
    status=$?
  else
    fail "wineboot of a fresh prefix failed"
  fi
  stop_leftovers
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  export WINEPREFIX=$saved
  return "$status"
}

# --- the files ---

case_release_files_carry_the_version_icons_and_manifest() {
  local file info line entry id art extracted="$session/icon.ico"
  for file in "${release_files[@]}"; do
    info=$(releaseprobe version "$(winepath -w "$bin/$file")")
    for line in "fixed $release_quad" "ProductName ZORVAcalc" "ProductVersion $release_version" \
      "FileVersion $release_version" "OriginalFilename $file" "CompanyName ZORVAcalc developers" \
      "LegalCopyright Copyright (C) 2026 ZORVAcalc developers. MIT License."; do
      has_line "$info" "$line" || fail "$file's version resource lacks '$line': $info" || return 1
    done
  done
  for entry in "${icon_table[@]}"; do
    read -r file id art <<<"$entry"
    wrestool -x -t14 -n "$id" "$bin/$file" >"$extracted" 2>/dev/null
    same_icons "$extracted" "$root/resources/art/$art" || fail "$file icon $id is not $art" || return 1
  done
  line=$(wrestool -l -t14 "$bin/ZORVAcalc.exe" | head -1)
  [[ "$line" == *"--name=1 "* ]] || fail "the program's first icon group is not 1: $line" || return 1
  wrestool -x --raw -t24 -n1 "$bin/ZORVAcalc.exe" | cmp -s - "$root/src/platform/win32/ZORVAcalc.exe.manifest" ||
    fail "the program's manifest (resource 1 of type 24) is not ZORVAcalc.exe.manifest"
}

# A 64-bit installer: a 32-bit Windows refuses to start it, so it changes nothing there.
case_release_installer_is_a_64_bit_program_with_the_version() {
  local info
  [ -f "$installer" ] || fail "no installer at $installer" || return 1
  x86_64-w64-mingw32-objdump -f "$installer" | grep -q 'file format pei-x86-64' ||
    fail "the installer is not a 64-bit program" || return 1
  info=$(releaseprobe version "$(winepath -w "$installer")")
  has_line "$info" "ProductVersion $release_version" || fail "installer version: $info"
}

# --- installing and removing ---

machine_folder='C:\Program Files\ZORVAcalc'
machine_link='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\ZORVAcalc.lnk'

installer_lifecycle_for_every_user() {
  local installed before marker_copy="$session/marked.exe"
  run_installer /S || fail "the silent install ended with $?" || return 1
  expect_installed HKLM "$machine_folder" "$machine_link" || return 1

  # Started from the Start menu, then closed: it saves its settings.
  session_spawn wine start /wait "$machine_link"
  calc_pid=$spawned_pid
  wait_calc || return 1
  close_calc || return 1
  expect_setting Type 1 || return 1

  # An upgrade while the installed calculator runs closes it (it saves again) and replaces
  # every file without asking.
  installed=$(unix_path "$machine_folder")
  printf 'older' >>"$installed/ZORVAcalc.exe"
  cp "$installed/ZORVAcalc.exe" "$marker_copy"
  start_calc "$installed"
  wait_calc || return 1
  reset_settings
  run_installer /S || fail "the install over a running calculator ended with $?" || return 1
  poll 10 ended "$calc_pid" || fail "the running calculator was not closed" || return 1
  expect_setting Type 1 || fail "the calculator was ended without saving its settings" || return 1
  expect_installed HKLM "$machine_folder" "$machine_link" || return 1

  # The uninstaller takes what it installed and keeps the settings.
  before=$(saved_settings)
  uninstall HKLM || return 1
  expect_removed HKLM "$machine_folder" "$machine_link" || return 1
  [ "$(saved_settings)" = "$before" ] || fail "settings after uninstalling: '$(saved_settings)', before: '$before'"
}

case_installer_installs_for_every_user_upgrades_and_uninstalls_keeping_settings() {
  in_fresh_prefix installer_lifecycle_for_every_user
}

case_installer_installs_for_the_current_user_with_the_switch() {
  local folder link
  folder="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs\\ZORVAcalc"
  link="$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\ZORVAcalc.lnk"
  run_installer /S /CurrentUser || fail "the per-user install ended with $?" || return 1
  expect_installed HKCU "$folder" "$link" || return 1
  key_gone "HKLM\\$uninstall_path" || fail "a per-user install wrote an entry for every user" || return 1
  save_setting Type 2
  uninstall HKCU || return 1
  expect_removed HKCU "$folder" "$link" || return 1
  expect_setting Type 2
}

# A file that another program holds open cannot be replaced: the installer puts back what it
# moved, so the earlier install stays whole, and says so in its exit code.
case_installer_keeps_the_earlier_files_when_one_is_in_use() {
  local folder='C:\ZORVAcalc-in-use' dir hold_pid status
  run_installer /S "/D=$folder" || fail "the install into $folder ended with $?" || return 1
  dir=$(unix_path "$folder")
  printf 'older' >>"$dir/ZORVAcalc.exe"
  cp "$dir/ZORVAcalc.exe" "$session/older.exe"

  wine "$e2e/releaseprobe.exe" hold "$folder\\keyrelay.dll" </dev/null >"$session/hold.log" 2>/dev/null &
  hold_pid=$!
  session_pids+=("$hold_pid")
  poll 10 grep -q held "$session/hold.log" || fail "the file was not held" || return 1
  run_installer /S "/D=$folder"
  status=$?
  [ "$status" = 4 ] || fail "the install over a file in use ended with $status, expected 4" || return 1
  cmp -s "$dir/ZORVAcalc.exe" "$session/older.exe" || fail "the earlier program file was replaced" || return 1
  [ -f "$dir/CalcRes.Dll" ] && [ -f "$dir/keyrelay.dll" ] || fail "the earlier install lost files" || return 1
  [ -z "$(ls -d "$dir"/~setup.* 2>/dev/null)" ] || fail "the failed swap left $(ls -d "$dir"/~setup.*)" || return 1

  kill "$hold_pid"
  poll 10 ended "$hold_pid"
  run_installer /S "/D=$folder" || fail "the install after the file was freed ended with $?" || return 1
  expect_installed HKLM "$folder" "$machine_link" || return 1
  uninstall HKLM
}

# A calculator whose keystroke library went missing shows only its error message; an install
# over it closes that message too and makes the install whole again.
case_installer_repairs_an_install_whose_calculator_shows_its_start_error() {
  local folder='C:\ZORVAcalc-broken' dir
  run_installer /S "/D=$folder" || fail "the install into $folder ended with $?" || return 1
  dir=$(unix_path "$folder")
  rm "$dir/keyrelay.dll"
  start_calc "$dir"
  poll 30 dialog_names_keyrelay || fail "no message naming keyrelay.dll" || return 1
  run_installer /S "/D=$folder" || fail "the install over the stuck calculator ended with $?" || return 1
  poll 10 ended "$calc_pid" || fail "the calculator showing its error was not closed" || return 1
  expect_installed HKLM "$folder" "$machine_link" || return 1
  uninstall HKLM
}

# Started with its pages the installer shows the licence first, with the box that must be ticked
# before it goes on; cancelled there, it installs nothing.
nsis_licence_page_shown() {
  probe dialog "ZORVAcalc $release_version Setup: License Agreement" | grep -q 'click the check box below'
}

case_installer_with_its_pages_shows_the_licence_first() {
  local status_file="$session/setup-status" wid
  rm -f "$status_file"
  session_spawn bash -c 'wine "$1"; echo $? >"$2"' _ "$installer" "$status_file"
  poll 30 nsis_licence_page_shown || {
    screenshot "$out/artifacts/setup-licence.png"
    fail "no licence page; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    return 1
  }
  wid=$(xdotool search --onlyvisible --name "^ZORVAcalc $release_version Setup: License Agreement\$" | head -1)
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  screenshot "$out/artifacts/setup-licence.png"
  xdotool key Escape
  poll 30 file_not_empty "$status_file" || fail "the installer did not end at Escape" || return 1
  [ "$(cat "$status_file")" != 0 ] || fail "the cancelled installer ended with 0" || return 1
  [ ! -e "$(unix_path "$machine_folder")" ] || fail "the cancelled installer left $machine_folder"
}
