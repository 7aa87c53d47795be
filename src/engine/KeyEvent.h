// A key going down or up as the calculator reads it: the key by its Windows virtual-key code,
// the modifiers held, and whether it is the auto-repeat of a held key.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorva {

// The keys the calculator names, with their Windows virtual-key codes: one row per key,
// ROW(name, code). The only place a virtual-key code is written as a number.
// clang-format off
#define ZORVA_VIRTUAL_KEYS(ROW)                                                                \
    ROW(Back, 0x08) ROW(Tab, 0x09) ROW(Clear, 0x0C) ROW(Return, 0x0D)                          \
    ROW(Shift, 0x10) ROW(Control, 0x11) ROW(Alt, 0x12) ROW(Escape, 0x1B)                       \
    ROW(Space, 0x20) ROW(PageUp, 0x21) ROW(PageDown, 0x22) ROW(End, 0x23)                      \
    ROW(Home, 0x24) ROW(Left, 0x25) ROW(Up, 0x26) ROW(Right, 0x27)                             \
    ROW(Down, 0x28) ROW(Insert, 0x2D) ROW(Delete, 0x2E)                                        \
    ROW(Digit0, 0x30) ROW(Digit1, 0x31) ROW(Digit2, 0x32) ROW(Digit3, 0x33)                    \
    ROW(Digit4, 0x34) ROW(Digit5, 0x35) ROW(Digit6, 0x36) ROW(Digit7, 0x37)                    \
    ROW(Digit8, 0x38) ROW(Digit9, 0x39)                                                        \
    ROW(A, 0x41) ROW(B, 0x42) ROW(C, 0x43) ROW(D, 0x44) ROW(E, 0x45) ROW(F, 0x46)              \
    ROW(G, 0x47) ROW(H, 0x48) ROW(I, 0x49) ROW(J, 0x4A) ROW(K, 0x4B) ROW(L, 0x4C)              \
    ROW(M, 0x4D) ROW(N, 0x4E) ROW(O, 0x4F) ROW(P, 0x50) ROW(Q, 0x51) ROW(R, 0x52)              \
    ROW(S, 0x53) ROW(T, 0x54) ROW(U, 0x55) ROW(V, 0x56) ROW(W, 0x57) ROW(X, 0x58)              \
    ROW(Y, 0x59) ROW(Z, 0x5A) ROW(ContextMenu, 0x5D)                                           \
    ROW(Numpad0, 0x60) ROW(Numpad1, 0x61) ROW(Numpad2, 0x62) ROW(Numpad3, 0x63)                \
    ROW(Numpad4, 0x64) ROW(Numpad5, 0x65) ROW(Numpad6, 0x66) ROW(Numpad7, 0x67)                \
    ROW(Numpad8, 0x68) ROW(Numpad9, 0x69) ROW(Multiply, 0x6A) ROW(Add, 0x6B)                   \
    ROW(Subtract, 0x6D) ROW(Decimal, 0x6E) ROW(Divide, 0x6F)                                   \
    ROW(F1, 0x70) ROW(F2, 0x71) ROW(F3, 0x72) ROW(F4, 0x73) ROW(F5, 0x74) ROW(F6, 0x75)        \
    ROW(F7, 0x76) ROW(F8, 0x77) ROW(F9, 0x78) ROW(F10, 0x79) ROW(F11, 0x7A) ROW(F12, 0x7B)     \
    ROW(Semicolon, 0xBA) ROW(Equals, 0xBB) ROW(Comma, 0xBC) ROW(Minus, 0xBD) ROW(Period, 0xBE) \
    ROW(Slash, 0xBF)
// clang-format on

// Keys by virtual-key code. Semicolon, Equals, Comma, Minus, Period and Slash are the main
// row's keys of a US layout (VK_OEM_1, VK_OEM_PLUS, VK_OEM_COMMA, VK_OEM_MINUS, VK_OEM_PERIOD,
// VK_OEM_2); Alt is VK_MENU and ContextMenu VK_APPS; Clear is the numeric pad's 5 with Num Lock
// off. A platform may hand any other code: it is a key the calculator does not name.
enum class VirtualKey : int32_t {
#define ZORVA_VIRTUAL_KEY_ENUMERATOR(name, code) name = code,
    ZORVA_VIRTUAL_KEYS(ZORVA_VIRTUAL_KEY_ENUMERATOR)
#undef ZORVA_VIRTUAL_KEY_ENUMERATOR
};

constexpr int32_t Code(VirtualKey key) { return static_cast<int32_t>(key); }
constexpr VirtualKey VirtualKeyFromCode(int32_t code) { return static_cast<VirtualKey>(code); }

// The name of a key in the table ("Return", "Digit5", "F9"), or "" for another code.
std::string_view VirtualKeyName(VirtualKey key);
// The key with this name, or nothing.
std::optional<VirtualKey> VirtualKeyByName(std::string_view name);

enum class Modifier : uint8_t { Shift = 1, Ctrl = 2, Alt = 4 };

// The modifier keys held at a key event: Modifier::Ctrl | Modifier::Shift, or {} for none.
class Modifiers {
public:
    constexpr Modifiers() = default;
    constexpr Modifiers(Modifier modifier) : bits_(static_cast<uint8_t>(modifier)) {}

    constexpr bool Has(Modifier modifier) const { return (bits_ & static_cast<uint8_t>(modifier)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr Modifiers operator|(Modifiers other) const { return FromBits(bits_ | other.bits_); }
    constexpr Modifiers& operator|=(Modifiers other) { return *this = *this | other; }
    constexpr bool operator==(const Modifiers&) const = default;

private:
    static constexpr Modifiers FromBits(int bits) {
        Modifiers held;
        held.bits_ = static_cast<uint8_t>(bits);
        return held;
    }
    uint8_t bits_ = 0;
};

constexpr Modifiers operator|(Modifier a, Modifier b) { return Modifiers(a) | b; }

// Every set of held modifiers, none first.
inline constexpr Modifiers kEveryModifierSet[] = {
    {},
    Modifier::Shift,
    Modifier::Ctrl,
    Modifier::Alt,
    Modifier::Ctrl | Modifier::Shift,
    Modifier::Ctrl | Modifier::Alt,
    Modifier::Alt | Modifier::Shift,
    Modifier::Ctrl | Modifier::Alt | Modifier::Shift,
};

enum class KeyDirection : uint8_t { Down, Up };

struct KeyEvent {
    VirtualKey key;
    Modifiers held;
    KeyDirection direction = KeyDirection::Down;
    // The platform's auto-repeat of a key held down.
    bool repeat = false;

    static constexpr KeyEvent Down(VirtualKey key, Modifiers held = {}) { return {key, held, KeyDirection::Down}; }
    static constexpr KeyEvent Up(VirtualKey key, Modifiers held = {}) { return {key, held, KeyDirection::Up}; }
    constexpr KeyEvent Repeated() const {
        KeyEvent event = *this;
        event.repeat = true;
        return event;
    }
    constexpr bool operator==(const KeyEvent&) const = default;
};

}  // namespace zorva
