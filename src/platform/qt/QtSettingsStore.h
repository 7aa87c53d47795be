// The per-user settings store on Qt: the user's configuration folder, one file per application
// ("ZRLegacy" gives ~/.config/ZRLegacy/zorvacalc.conf), one group per section, values as text.
// The machine-wide defaults are the same file in Qt's system scope: zorvacalc.conf under
// ZRLegacy in each folder of XDG_CONFIG_DIRS (/etc/xdg by default). A user's Read falls back to
// them by itself (QSettings does) where the user's file lacks the value; the start's rule gives
// the same outcome either way.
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
    std::optional<std::u16string> ReadMachineDefault(std::u16string_view application,
                                                     std::u16string_view section,
                                                     std::u16string_view name) override;
};

}  // namespace zorva::qt
