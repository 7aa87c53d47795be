// The per-user settings store on Qt: the user's configuration folder, one file per application
// ("ZRLegacy" gives ~/.config/ZRLegacy/zorvacalc.conf), one group per section, values as text.
// The machine-wide defaults are the same file in each folder of XDG_CONFIG_DIRS (/etc/xdg by
// default; the first folder that has the value gives it), and a user's Read falls back to them
// where the user's file lacks the value. Both are read by the program's own
// reading of the file (SettingsText.h), the one its save is checked against, and only where
// the path names a plain file of a sane size (SettingsFile.h): anything else is left alone,
// said in one line on stderr, and read as no values.
#pragma once

#include <map>
#include <string>

#include "SettingsText.h"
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

private:
    // The group's values in the file, read once (and once said why not).
    const IniValues& GroupOf(const std::string& path, const std::string& group);

    std::map<std::pair<std::string, std::string>, IniValues> read_;
};

}  // namespace zorva::qt
