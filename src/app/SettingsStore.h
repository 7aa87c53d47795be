// The settings store: each user's own text values by application, section and value name, and
// the defaults an administrator may set for every user of the machine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nothing when the value is absent.
    virtual std::optional<std::u16string> Read(std::u16string_view application, std::u16string_view section,
                                               std::u16string_view name) = 0;
    virtual void Write(std::u16string_view application, std::u16string_view section, std::u16string_view name,
                       std::u16string_view value) = 0;
    // The machine-wide default of a value, or nothing when the machine sets none (a platform
    // without such a place sets none). The start takes it where the user's own value is absent
    // or unreadable; nothing is ever written there.
    virtual std::optional<std::u16string> ReadMachineDefault(std::u16string_view /*application*/,
                                                             std::u16string_view /*section*/,
                                                             std::u16string_view /*name*/) {
        return std::nullopt;
    }
};

}  // namespace zorva
