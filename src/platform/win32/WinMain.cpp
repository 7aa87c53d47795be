// The program's entry: one copy at a time, the libraries from the program's own folder, the
// platform's ports, then the calculator's start and the message loop.
#include <windows.h>

#include <optional>
#include <string>

#include "BoardWatchWin32.h"
#include "CalculatorWindowWin32.h"
#include "Handles.h"
#include "HostWatchWin32.h"
#include "KeyrelayLibrary.h"
#include "ProgramFolder.h"
#include "RegistrySettingsStore.h"
#include "WideText.h"
#include "Win32MonitorSource.h"
#include "app/CalculatorApp.h"

namespace {

constexpr wchar_t kSingleInstanceMutex[] = L"ZORVAcalc.SingleInstance";
constexpr wchar_t kKeystrokeLibrary[] = L"keyrelay.dll";
// Not the calculator's caption: the message is no calculator window.
constexpr wchar_t kMessageTitle[] = L"ZORVAcalc";

// Libraries are never looked for in the current folder, where anyone may have put a file of
// the same name; the program names its own libraries by full path anyway.
void LeaveCurrentFolderOutOfLibrarySearch() {
    static_cast<void>(SetDllDirectoryW(L""));
    static_cast<void>(SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
}

// The decimal separator of the user's regional number settings.
char16_t RegionalDecimalSeparator() {
    wchar_t text[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 8) == 0 || text[0] == L'\0') return u'.';
    return static_cast<char16_t>(text[0]);
}

int RunMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    using namespace zorva::win32;

    // A copy already runs: end at once, without touching it.
    const UniqueHandle singleInstance(CreateMutexW(nullptr, FALSE, kSingleInstanceMutex));
    if (!singleInstance || GetLastError() == ERROR_ALREADY_EXISTS) return 0;

    LeaveCurrentFolderOutOfLibrarySearch();
    const std::wstring folder = ProgramFolder();

    KeyrelayLibrary keys(folder + L'\\' + kKeystrokeLibrary);
    if (!keys.Loaded()) {
        MessageBoxW(nullptr, keys.Problem().c_str(), kMessageTitle, MB_OK | MB_ICONERROR);
        return 1;
    }
    // Keys go to the host through the relay; the foreground is followed from now on, before the
    // calculator shows: the window in the foreground now is the first host.
    zorva::HostRelay keystrokes(keys);
    HostWatch host(keystrokes);
    keystrokes.Attach(host);

    RegistrySettingsStore settings;
    Win32MonitorSource monitors;
    // The window, made for the calculator's window logic as the calculator is made.
    std::optional<CalculatorWindowWin32> window;
    const zorva::ViewSource view = [&](zorva::CalculatorWindow& logic) -> zorva::CalculatorView& {
        return window.emplace(logic, instance, folder);
    };
    zorva::CalculatorApp app(zorva::PlatformPorts{keystrokes, settings, monitors, view,
                                                  static_cast<int32_t>(GetUserDefaultLCID()),
                                                  RegionalDecimalSeparator()});
    if (!app.Start(FromWide(commandLine != nullptr ? commandLine : L""))) return 0;
    const BoardWatch boards(window->Handle());
    return RunMessageLoop();
}
