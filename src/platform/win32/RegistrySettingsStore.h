// The per-user settings store in the registry:
// HKEY_CURRENT_USER\Software\VB and VBA Program Settings\<application>\<section>, text values;
// the machine-wide defaults under HKEY_LOCAL_MACHINE\Software\Policies\<application>\<section>,
// text or REG_DWORD values.
#pragma once

#include "app/SettingsStore.h"

namespace zorva::win32 {

class RegistrySettingsStore final : public SettingsStore {
public:
    std::optional<std::u16string> Read(std::u16string_view application, std::u16string_view section,
                                       std::u16string_view name) override;
    void Write(std::u16string_view application, std::u16string_view section, std::u16string_view name,
               std::u16string_view value) override;
    std::optional<std::u16string> ReadMachineDefault(std::u16string_view application,
                                                     std::u16string_view section,
                                                     std::u16string_view name) override;
};

}  // namespace zorva::win32
