// The per-user settings store in the registry, as REG_SZ values, and the machine-wide defaults
// under the machine's policies key.
#include "RegistrySettingsStore.h"

#include <windows.h>

#include <string>

#include "Handles.h"
#include "WideText.h"

namespace zorva::win32 {
namespace {

// The standard per-user place for settings stored by application, section and value name, and
// where an administrator (or a group policy) sets the defaults for every user of the machine.
constexpr wchar_t kUserPlace[] = L"Software\\VB and VBA Program Settings\\";
constexpr wchar_t kMachinePlace[] = L"Software\\Policies\\";

std::wstring SectionKeyPath(const wchar_t* place, std::u16string_view application, std::u16string_view section) {
    std::wstring path = place;
    path += ToWide(application);
    path += L'\\';
    path += ToWide(section);
    return path;
}

// A value under root\path as text: REG_SZ as stored, and where numbers are allowed, a REG_DWORD
// as its decimal number. Any other type, or no value, reads as absent.
std::optional<std::u16string> ReadValueText(HKEY root, const std::wstring& path, std::u16string_view name,
                                            bool numbersAllowed) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return std::nullopt;
    const UniqueRegKey key(opened);
    const std::wstring valueName = ToWide(name);
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    if (type == REG_DWORD && numbersAllowed) {
        DWORD number = 0;
        DWORD size = sizeof(number);
        if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&number),
                             &size) != ERROR_SUCCESS ||
            type != REG_DWORD || size != sizeof(number)) {
            return std::nullopt;
        }
        return FromWide(std::to_wstring(number));
    }
    if (type != REG_SZ) return std::nullopt;
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::nullopt;
    }
    // A stored text need not end with its terminator; the text ends at the first one.
    value.resize(size / sizeof(wchar_t));
    const auto end = value.find(L'\0');
    if (end != std::wstring::npos) value.resize(end);
    return FromWide(value);
}

}  // namespace

std::optional<std::u16string> RegistrySettingsStore::Read(std::u16string_view application,
                                                          std::u16string_view section,
                                                          std::u16string_view name) {
    // Only text values count; anything else reads as absent.
    return ReadValueText(HKEY_CURRENT_USER, SectionKeyPath(kUserPlace, application, section), name, false);
}

std::optional<std::u16string> RegistrySettingsStore::ReadMachineDefault(std::u16string_view application,
                                                                        std::u16string_view section,
                                                                        std::u16string_view name) {
    // The group policy template writes text; a value set by hand as a number counts too.
    return ReadValueText(HKEY_LOCAL_MACHINE, SectionKeyPath(kMachinePlace, application, section), name, true);
}

void RegistrySettingsStore::Write(std::u16string_view application, std::u16string_view section,
                                  std::u16string_view name, std::u16string_view value) {
    HKEY created = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SectionKeyPath(kUserPlace, application, section).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &created,
                        nullptr) != ERROR_SUCCESS) {
        return;
    }
    const UniqueRegKey key(created);
    const std::wstring text = ToWide(value);
    static_cast<void>(RegSetValueExW(key.Get(), ToWide(name).c_str(), 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(text.c_str()),
                                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))));
}

}  // namespace zorva::win32
