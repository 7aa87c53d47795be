// The folder the program file lies in, and files beside the program.
#include "ProgramFolder.h"

#include <windows.h>

namespace zorva::win32 {

std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);  // a long path: try again with more room
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring BesideProgram(std::wstring_view fileName) {
    std::wstring path = ProgramFolder();
    path += L'\\';
    path += fileName;
    return path;
}

}  // namespace zorva::win32
