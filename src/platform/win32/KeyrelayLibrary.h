// The keystroke library keyrelay.dll, loaded from the program's folder and reached through its
// three exports.
#pragma once

#include <windows.h>

#include <string>

#include "Handles.h"
#include "window/KeystrokeLibrary.h"

namespace zorva::win32 {

class KeyrelayLibrary final : public KeystrokeLibrary {
public:
    // Loads the library from this full path. Loaded() tells whether it and all three exports
    // were found; Problem() then says what is missing, for the user.
    explicit KeyrelayLibrary(const std::wstring& path);

    bool Loaded() const { return initDll_ != nullptr && unInitDll_ != nullptr && sendKey_ != nullptr; }
    const std::wstring& Problem() const { return problem_; }

    bool Start() override;
    void Stop() override;
    void SendKey(int16_t virtualKey, uint8_t up) override;

private:
    using InitDllFunction = unsigned char(WINAPI*)();
    using UnInitDllFunction = void(WINAPI*)();
    using SendKeyFunction = void(WINAPI*)(short, unsigned char);

    UniqueModule module_;
    InitDllFunction initDll_ = nullptr;
    UnInitDllFunction unInitDll_ = nullptr;
    SendKeyFunction sendKey_ = nullptr;
    std::wstring problem_;
};

}  // namespace zorva::win32
