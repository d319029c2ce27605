; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, made by tools/windows/build.sh with
;   makensis -X"Target amd64-unicode" -DVERSION=... -DPRODUCT_VERSION=...
;            -DICON=... -DLISTS=<folder of files.nsh> -DOUTFILE=...
; files.nsh and removal.nsh name every file of the installed folder, so the
; uninstaller removes exactly what was put there and nothing a user added.

Unicode true
!include "MUI2.nsh"
!include "x64.nsh"

!define NAME "Орванта"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta"
; A saved walk: «Ход решения Орванты» under the program's own suffix opens
; here on a double click; one saved as .txt stays the text editor's, with
; Орванта offered in «Открыть с помощью».
!define WALK_PROGID "Orvanta.Walk"
!define WALK_SUFFIX ".orvanta"
!define CLASSES "Software\Classes"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Orvanta"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${NAME} ${PRODUCT_VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "Свободная программа; лицензии в папке licenses"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvanta.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${NAME} работает только в 64-разрядной Windows."
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "${NAME}"
    !include "${LISTS}\files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The program reads its content from the current folder: the shortcut
    ; starts it in the installed folder, where the content is.
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\orvanta.exe" "" "$INSTDIR\orvanta.exe" 0

    ; The program finds its content beside itself when a double click starts
    ; it in the walk's folder.
    WriteRegStr HKLM "${CLASSES}\${WALK_PROGID}" "" "Ход решения Орванты"
    WriteRegStr HKLM "${CLASSES}\${WALK_PROGID}\DefaultIcon" "" "$INSTDIR\orvanta.exe,0"
    WriteRegStr HKLM "${CLASSES}\${WALK_PROGID}\shell\open\command" "" '"$INSTDIR\orvanta.exe" "%1"'
    WriteRegStr HKLM "${CLASSES}\${WALK_SUFFIX}" "" "${WALK_PROGID}"
    WriteRegStr HKLM "${CLASSES}\${WALK_SUFFIX}" "PerceivedType" "text"
    WriteRegStr HKLM "${CLASSES}\${WALK_SUFFIX}" "Content Type" "application/x-orvanta-walk"
    WriteRegStr HKLM "${CLASSES}\${WALK_SUFFIX}\OpenWithProgids" "${WALK_PROGID}" ""
    WriteRegStr HKLM "${CLASSES}\.txt\OpenWithProgids" "${WALK_PROGID}" ""
    ; Explorer shows the new icon and opens with the new command at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${PRODUCT_VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvanta.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${LISTS}\removal.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    ; The suffix goes with the program unless another program has taken it
    ; since; Орванта leaves the lists of .txt and .orvanta either way.
    DeleteRegValue HKLM "${CLASSES}\.txt\OpenWithProgids" "${WALK_PROGID}"
    DeleteRegKey /ifempty HKLM "${CLASSES}\.txt\OpenWithProgids"
    DeleteRegValue HKLM "${CLASSES}\${WALK_SUFFIX}\OpenWithProgids" "${WALK_PROGID}"
    DeleteRegKey /ifempty HKLM "${CLASSES}\${WALK_SUFFIX}\OpenWithProgids"
    ReadRegStr $0 HKLM "${CLASSES}\${WALK_SUFFIX}" ""
    ${If} $0 == "${WALK_PROGID}"
        DeleteRegKey HKLM "${CLASSES}\${WALK_SUFFIX}"
    ${EndIf}
    DeleteRegKey HKLM "${CLASSES}\${WALK_PROGID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
