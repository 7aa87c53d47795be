// The per-user settings store: text values by application, section and value name.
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
};

}  // namespace zorva
