// The command line of the calculator: its "#"-separated fields, reading a field as a number,
// the LCID it asks for, and whole numbers from saved setting texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Keypad.h"

namespace zorva {

// Takes the next field off the front of text: everything before the first "#" (the "#" is
// dropped and text keeps the rest), or the whole text when it holds no "#" (text becomes
// empty). Nothing is trimmed; an empty text gives an empty field.
std::u16string NextToken(std::u16string& text);

// Reads a field as a number and rounds it to a 32-bit integer, halves to the even neighbour.
// Blanks, tabs and line feeds are skipped wherever they stand; then an optional sign, digits
// with "." as the decimal point whatever the locale, and an optional exponent after "E" or
// "e"; the first other character ends the number. "&H" and "&O" read hexadecimal and octal
// digits. Text without a number gives 0; a number beyond the 32-bit range gives its nearest
// end. Never fails.
int32_t ReadNumber(std::u16string_view field);

// The five fields of the command line. calcType is field 1 with 0 replaced by 1; other
// numbers are left for KeypadTypeFromNumber.
struct CommandLine {
    int32_t calcType = 1;
    int32_t left = 0;
    int32_t top = 0;
    std::u16string text;
    bool flag = false;
};

CommandLine SplitCommandLine(std::u16string_view commandLine);

// The LCID a start asks for: the number at the start of a non-empty command line when it is
// one of the supported LCIDs, otherwise the user's default LCID.
int32_t LcidFromCommandLine(std::u16string_view commandLine, int32_t userDefaultLcid);

// A saved setting text as a whole number (rounded halves to even, clamped to 32 bits), or
// nothing when it is absent or is not a number.
std::optional<int32_t> TryReadSavedNumber(const std::optional<std::u16string>& saved);

// As TryReadSavedNumber, with defaultValue for an absent or unreadable value.
int32_t ReadSavedNumber(const std::optional<std::u16string>& saved, int32_t defaultValue);


}  // namespace zorva
