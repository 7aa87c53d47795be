// The names of the virtual keys.
#include "engine/KeyEvent.h"

namespace zorva {
namespace {

// One name of a virtual key, paired with the enumerator it names.
struct KeyName {
    VirtualKey key;
    std::string_view name;
};

// Built from the same row list as the VirtualKey enum, so each name is the enumerator's own
// spelling and the table and the enum cannot drift apart.
constexpr KeyName kKeyNames[] = {
#define ZORVA_VIRTUAL_KEY_NAME(name, code) {VirtualKey::name, #name},
    ZORVA_VIRTUAL_KEYS(ZORVA_VIRTUAL_KEY_NAME)
#undef ZORVA_VIRTUAL_KEY_NAME
};

}  // namespace

std::string_view VirtualKeyName(VirtualKey key) {
    for (const KeyName& row : kKeyNames) {
        if (row.key == key) return row.name;
    }
    return {};
}

// Linear search with an exact, case-sensitive match; a name outside the list gives nothing.
std::optional<VirtualKey> VirtualKeyByName(std::string_view name) {
    for (const KeyName& row : kKeyNames) {
        if (row.name == name) return row.key;
    }
    return std::nullopt;
}

}  // namespace zorva
