// Accessible names of the face keys.
#include "window/KeyAccessibility.h"

#include <string_view>

namespace zorva {
namespace {

struct KeyNameRow {
    KeyAction action;
    std::u16string_view name;
};

// Digits are named by their digit; every other key by what it does.
constexpr KeyNameRow kKeyNames[] = {
    {KeyAction::DecimalPoint, u"decimal point"},
    {KeyAction::Add, u"plus"},
    {KeyAction::Subtract, u"minus"},
    {KeyAction::Multiply, u"times"},
    {KeyAction::Divide, u"divided by"},
    {KeyAction::Equals, u"equals"},
    {KeyAction::Percent, u"percent"},
    {KeyAction::SquareRoot, u"square root"},
    {KeyAction::Reciprocal, u"reciprocal"},
    {KeyAction::Negate, u"change sign"},
    {KeyAction::MemoryClear, u"memory clear"},
    {KeyAction::MemoryRecall, u"memory recall"},
    {KeyAction::MemoryStore, u"memory store"},
    {KeyAction::MemoryAdd, u"memory add"},
    {KeyAction::Clear, u"clear"},
    {KeyAction::ClearAll, u"clear"},
    {KeyAction::ClearEntry, u"clear entry"},
    {KeyAction::Backspace, u"backspace"},
    {KeyAction::Close, u"close"},
};

}  // namespace

std::u16string AccessibleKeyName(KeyAction action, int16_t keyCode) {
    if (action == KeyAction::Digit) return std::u16string(1, static_cast<char16_t>(keyCode));
    for (const KeyNameRow& row : kKeyNames) {
        if (row.action == action) return std::u16string(row.name);
    }
    return {};
}

}  // namespace zorva
