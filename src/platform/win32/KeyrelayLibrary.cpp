// The keystroke library keyrelay.dll, loaded by full path and reached through its exports.
#include "KeyrelayLibrary.h"

namespace zorva::win32 {
namespace {

template <typename Function>
Function Export(HMODULE module, const char* name) {
    // The exports are looked up by name; their types are fixed by the library's contract.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

KeyrelayLibrary::KeyrelayLibrary(const std::wstring& path) : module_(LoadLibraryExW(path.c_str(), nullptr, 0)) {
    if (!module_) {
        problem_ = L"The keystroke library is missing or cannot be loaded:\n" + path;
        return;
    }
    initDll_ = Export<InitDllFunction>(module_.Get(), "InitDll");
    unInitDll_ = Export<UnInitDllFunction>(module_.Get(), "UnInitDll");
    sendKey_ = Export<SendKeyFunction>(module_.Get(), "SendKey");
    if (!Loaded()) {
        problem_ = L"The keystroke library lacks InitDll, UnInitDll or SendKey:\n" + path;
    }
}

bool KeyrelayLibrary::Start() { return initDll_ != nullptr && initDll_() != 0; }

void KeyrelayLibrary::Stop() {
    if (unInitDll_ != nullptr) unInitDll_();
}

void KeyrelayLibrary::SendKey(int16_t virtualKey, uint8_t up) {
    if (sendKey_ != nullptr) sendKey_(virtualKey, up);
}

}  // namespace zorva::win32
