// The settings store: each user's own text values by application, section and value name, and
// the defaults an administrator may set for every user of the machine.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorva {

// One value of a save: its name and its text.
struct SettingsValue {
    std::u16string_view name;
    std::u16string value;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nothing when the value is absent.
    virtual std::optional<std::u16string> Read(std::u16string_view application, std::u16string_view section,
                                               std::u16string_view name) = 0;
    virtual void Write(std::u16string_view application, std::u16string_view section, std::u16string_view name,
                       std::u16string_view value) = 0;
    // Writes several values of one section as one save. A store that keeps them in one file
    // writes all of them or, when it cannot, none; this one writes them one by one.
    virtual void WriteValues(std::u16string_view application, std::u16string_view section,
                             std::span<const SettingsValue> values) {
        for (const SettingsValue& value : values) Write(application, section, value.name, value.value);
    }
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
