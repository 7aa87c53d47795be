// The per-user settings store on Qt: the user's configuration folder, one file per application
// ("ZRLegacy" gives ~/.config/ZRLegacy/zorvacalc.conf), one group per section, values as text.
#pragma once

#include "app/SettingsStore.h"

namespace zorva::qt {

class QtSettingsStore final : public SettingsStore {
public:
    std::optional<std::u16string> Read(std::u16string_view application, std::u16string_view section,
                                       std::u16string_view name) override;
    void Write(std::u16string_view application, std::u16string_view section, std::u16string_view name,
               std::u16string_view value) override;
    // All values in one replacement of the file, or, when that fails, the file as it was and
    // one line on stderr.
    void WriteValues(std::u16string_view application, std::u16string_view section,
                     std::span<const SettingsValue> values) override;
};

}  // namespace zorva::qt
