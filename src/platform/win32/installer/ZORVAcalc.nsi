; The Windows installer: the program and its two libraries into Program Files for every user
; (elevated) or, with /CurrentUser, into the user's own programs folder; a Start-menu shortcut,
; an entry among the installed apps, and an uninstaller that leaves the saved settings alone.
; The licence (LICENSE.txt) is shown first and installed beside the program.
; Built by the CMake target "installer", which passes VERSION, VERSION_QUAD, PUBLISHER,
; COPYRIGHT, BIN_DIR, ICON and OUTFILE.

Unicode true
; A 64-bit installer for a 64-bit program: a 32-bit Windows refuses to start it at all.
Target amd64-unicode
SetCompressor /SOLID lzma
; Administrators are asked to elevate (a per-machine install needs it); other users run as they
; are and may install for themselves.
RequestExecutionLevel highest
ManifestSupportedOS all
AllowSkipFiles off

!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define PRODUCT "ZORVAcalc"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define PROGRAM_FILE "ZORVAcalc.exe"
!define UNINSTALLER "Uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; How the installer finds a running calculator: its window (or its start-up error message) and
; its single-instance mutex.
!define CALC_WINDOW_CLASS "ZORVAcalculatorWindow"
!define CALC_WINDOW_TITLE "ZORVAcalculator"
!define CALC_MUTEX "ZORVAcalc.SingleInstance"
!define CALC_MESSAGE_TITLE "ZORVAcalc"
; Where new files wait until all are written, and where the files they replace wait until the
; new set is complete.
!define STAGE_NEW "$INSTDIR\~setup.new"
!define STAGE_OLD "$INSTDIR\~setup.old"
; Exit codes besides NSIS's own (0 done, 1 cancelled, 2 stopped).
!define EXIT_NEEDS_ADMIN 740
!define EXIT_CALC_RUNNING 3
!define EXIT_FILES_IN_USE 4

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

LicenseData "${BIN_DIR}\LICENSE.txt"
LicenseForceSelection checkbox

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var PerUser

; --- shared by the installer and the uninstaller ---

; Asks a running calculator to close (it saves its position and keypad on the way) and waits
; until its process has ended; the mutex lives exactly as long as a calculator runs. Gives up
; after 15 seconds: asks to retry interactively, ends with EXIT_CALC_RUNNING when silent.
!macro CLOSE_CALCULATOR_FUNCTION un
Function ${un}CloseCalculator
  Push $0
  Push $1
  Push $2
  retry:
  StrCpy $2 0
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${CALC_MUTEX}") p.r0'
    ${If} $0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ; The request again every second: one may reach the window before it takes messages.
    IntOp $1 $2 % 10
    ${If} $1 = 0
      FindWindow $1 "${CALC_WINDOW_CLASS}" "${CALC_WINDOW_TITLE}"
      ${If} $1 <> 0
        SendMessage $1 ${WM_CLOSE} 0 0 /TIMEOUT=1000
      ${EndIf}
      ; A calculator that could not start shows only its error message until it is closed.
      FindWindow $1 "#32770" "${CALC_MESSAGE_TITLE}"
      ${If} $1 <> 0
        SendMessage $1 ${WM_CLOSE} 0 0 /TIMEOUT=1000
      ${EndIf}
    ${EndIf}
    ${If} $2 >= 150
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${PRODUCT} is running and did not close. Close it, then press Retry." /SD IDCANCEL IDRETRY retry
      SetErrorLevel ${EXIT_CALC_RUNNING}
      Quit
    ${EndIf}
    Sleep 100
    IntOp $2 $2 + 1
  ${Loop}
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro CLOSE_CALCULATOR_FUNCTION ""
!insertmacro CLOSE_CALCULATOR_FUNCTION "un."

; A per-machine install or removal needs an administrator; says so and ends otherwise.
!macro REQUIRE_ADMIN what
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP \
      "${what} ${PRODUCT} for every user needs an administrator. Run it as administrator, or add /CurrentUser to install it for yourself only." \
      /SD IDOK
    SetErrorLevel ${EXIT_NEEDS_ADMIN}
    Quit
  ${EndIf}
!macroend

; --- the installer ---

Function .onInit
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CurrentUser" $1
  ${If} ${Errors}
    StrCpy $PerUser 0
    SetShellVarContext all
    !insertmacro REQUIRE_ADMIN "Installing"
  ${Else}
    StrCpy $PerUser 1
    SetShellVarContext current
  ${EndIf}
  ; /D= wins; else the folder of an earlier install of the same kind; else the default.
  ${If} $INSTDIR == ""
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
  ${If} $INSTDIR == ""
    ${If} $PerUser = 1
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${Else}
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

; The new file into the staging folder.
!macro STAGE file
  File "/oname=${STAGE_NEW}\${file}" "${BIN_DIR}\${file}"
!macroend

; The installed file (if any) aside; on failure, everything back as it was.
!macro SWAP_OUT file
  ${If} ${FileExists} "$INSTDIR\${file}"
    ClearErrors
    Rename "$INSTDIR\${file}" "${STAGE_OLD}\${file}"
    ${If} ${Errors}
      Call RollBack
    ${EndIf}
  ${EndIf}
!macroend

; The new file into its place; on failure, everything back as it was.
!macro SWAP_IN file
  ClearErrors
  Rename "${STAGE_NEW}\${file}" "$INSTDIR\${file}"
  ${If} ${Errors}
    Call RollBack
  ${EndIf}
!macroend

; Undoes a swap: a new file that reached its place goes, the old one comes back.
!macro RESTORE file
  ${IfNot} ${FileExists} "${STAGE_NEW}\${file}"
    Delete "$INSTDIR\${file}"
  ${EndIf}
  ${If} ${FileExists} "${STAGE_OLD}\${file}"
    Rename "${STAGE_OLD}\${file}" "$INSTDIR\${file}"
  ${EndIf}
!macroend

!macro FOR_EACH_FILE action
  !insertmacro ${action} "${PROGRAM_FILE}"
  !insertmacro ${action} "keyrelay.dll"
  !insertmacro ${action} "CalcRes.Dll"
  !insertmacro ${action} "LICENSE.txt"
!macroend

Function RollBack
  !insertmacro FOR_EACH_FILE RESTORE
  RMDir /r "${STAGE_NEW}"
  RMDir /r "${STAGE_OLD}"
  MessageBox MB_OK|MB_ICONSTOP \
    "A file of ${PRODUCT} in $INSTDIR is in use and could not be replaced. Nothing was changed." /SD IDOK
  SetErrorLevel ${EXIT_FILES_IN_USE}
  Quit
FunctionEnd

Function .onInstFailed
  RMDir /r "${STAGE_NEW}"
FunctionEnd

Section "ZORVAcalc"
  SetRegView 64
  Call CloseCalculator

  ; All new files written first; an earlier install stays untouched until they are.
  RMDir /r "${STAGE_NEW}"
  RMDir /r "${STAGE_OLD}"
  CreateDirectory "${STAGE_NEW}"
  CreateDirectory "${STAGE_OLD}"
  SetOutPath "${STAGE_NEW}"
  SetOverwrite on
  !insertmacro FOR_EACH_FILE STAGE

  ; Then the swap: every old file aside, every new file in.
  SetOutPath "$INSTDIR"
  !insertmacro FOR_EACH_FILE SWAP_OUT
  !insertmacro FOR_EACH_FILE SWAP_IN
  RMDir "${STAGE_NEW}"
  ; An old file another session still runs goes at the next restart.
  RMDir /r /REBOOTOK "${STAGE_OLD}"

  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM_FILE}" "" "$INSTDIR\${PROGRAM_FILE}" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM_FILE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; --- the uninstaller ---

Function un.onInit
  SetRegView 64
  ; A per-user install recorded its folder under the user's own key.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $PerUser 1
    SetShellVarContext current
  ${Else}
    StrCpy $PerUser 0
    SetShellVarContext all
    !insertmacro REQUIRE_ADMIN "Removing"
  ${EndIf}
FunctionEnd

; Removes what the installer put there and nothing else: the saved settings under
; HKCU\Software\VB and VBA Program Settings\ZRLegacy\Calc stay, as do any files of the user's
; own in the folder.
Section "Uninstall"
  SetRegView 64
  Call un.CloseCalculator
  Delete /REBOOTOK "$INSTDIR\${PROGRAM_FILE}"
  Delete /REBOOTOK "$INSTDIR\keyrelay.dll"
  Delete /REBOOTOK "$INSTDIR\CalcRes.Dll"
  Delete "$INSTDIR\LICENSE.txt"
  RMDir /r "${STAGE_NEW}"
  RMDir /r /REBOOTOK "${STAGE_OLD}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir /REBOOTOK "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
