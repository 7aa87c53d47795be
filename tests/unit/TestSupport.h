// Fakes of the core's ports and small helpers shared by the unit tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/KeystrokeLibrary.h"

namespace zorva::test {

// Records every SendKey call; InitDll answers as told.
class FakeKeystrokeLibrary final : public KeystrokeLibrary {
public:
    bool initResult = true;
    int initCalls = 0;
    int uninitCalls = 0;
    std::vector<std::pair<int16_t, uint8_t>> sent;

    bool InitDll() override {
        ++initCalls;
        return initResult;
    }
    void UnInitDll() override { ++uninitCalls; }
    void SendKey(int16_t virtualKey, uint8_t up) override { sent.emplace_back(virtualKey, up); }
};

// UTF-16 to UTF-8, so that failing expectations print readable text.
std::string Utf8(std::u16string_view text);

}  // namespace zorva::test
