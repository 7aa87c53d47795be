// Reads what a release puts on the system through the Windows calls that Explorer and the
// installed-apps list use: a file's version resource, a shortcut's target; and holds a file open
// so that nobody may replace it, as a program of another session would.
//
//   releaseprobe version FILE   "fixed A.B.C.D" and "NAME VALUE" for the version texts
//   releaseprobe shortcut LINK  "target PATH"; exit 1 when it cannot be read
//   releaseprobe hold FILE      opens FILE sharing nothing, prints "held", waits until killed
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../Utf8Text.h"

namespace {

int Version(const wchar_t* file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    if (size == 0) return 1;
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(file, 0, size, data.data())) return 1;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || fixed == nullptr)
        return 1;
    PrintLine(L"fixed " + std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L'.' +
              std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L'.' +
              std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L'.' +
              std::to_wstring(LOWORD(fixed->dwFileVersionLS)));

    // The texts of the first language the file lists, as Explorer shows them.
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                        &length) ||
        length < sizeof(Translation)) {
        return 1;
    }
    wchar_t block[32];
    swprintf(block, 32, L"\\StringFileInfo\\%04x%04x\\", translations[0].language, translations[0].codePage);
    for (const wchar_t* name : {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription",
                                L"CompanyName", L"LegalCopyright", L"OriginalFilename"}) {
        wchar_t* value = nullptr;
        if (VerQueryValueW(data.data(), (std::wstring(block) + name).c_str(),
                           reinterpret_cast<void**>(&value), &length) &&
            value != nullptr) {
            PrintLine(std::wstring(name) + L' ' + value);
        }
    }
    return 0;
}

int Shortcut(const wchar_t* link) {
    if (FAILED(CoInitialize(nullptr))) return 1;
    int result = 1;
    IShellLinkW* shellLink = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shellLink)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t target[MAX_PATH] = {};
            if (SUCCEEDED(file->Load(link, STGM_READ)) &&
                SUCCEEDED(shellLink->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) {
                PrintLine(std::wstring(L"target ") + target);
                result = 0;
            }
            file->Release();
        }
        shellLink->Release();
    }
    CoUninitialize();
    return result;
}

int Hold(const wchar_t* path) {
    const HANDLE file =
        CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    PrintLine(L"held");
    Sleep(INFINITE);
    CloseHandle(file);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const std::wstring command = argv[1];
    if (command == L"version") return Version(argv[2]);
    if (command == L"shortcut") return Shortcut(argv[2]);
    if (command == L"hold") return Hold(argv[2]);
    return 2;
}
