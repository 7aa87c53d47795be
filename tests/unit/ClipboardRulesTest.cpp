// The clipboard's rules: which pasted texts are one number and which keys they type.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/ClipboardRules.h"
#include "engine/KeyNames.h"
#include "engine/Keypad.h"

namespace zorva {
namespace {

using test::Utf8;

constexpr const char* kRefused = nullptr;

// The key indices of space-separated key names in a keypad.
std::vector<int16_t> Keys(KeypadType calcType, std::string_view names) {
    std::vector<int16_t> keys;
    while (!names.empty()) {
        const auto end = names.find(' ');
        const int index = KeyIndexByName(calcType, names.substr(0, end));
        EXPECT_GE(index, 0) << names.substr(0, end);
        keys.push_back(static_cast<int16_t>(index));
        names = end == std::string_view::npos ? std::string_view{} : names.substr(end + 1);
    }
    return keys;
}

struct PasteCase {
    std::u16string_view text;
    const char* fullKeys;     // the full keypad's keys, or kRefused
    const char* compactKeys;  // the compact keypad's
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << "\"" << Utf8(c.text) << "\""; }

class PastedText : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, TypesItsKeysOrIsRefused) {
    const PasteCase& c = GetParam();
    for (const auto& [calcType, names] :
         {std::pair{KeypadType::Full, c.fullKeys}, std::pair{KeypadType::Compact, c.compactKeys}}) {
        const auto keys = PasteKeys(calcType, c.text);
        if (names == kRefused) {
            EXPECT_FALSE(keys) << "keypad " << calcType;
        } else {
            ASSERT_TRUE(keys) << "keypad " << calcType;
            EXPECT_EQ(*keys, Keys(calcType, names)) << "keypad " << calcType;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OneNumber, PastedText, testing::Values(
    PasteCase{u"12.5", "1 2 . 5", "1 2 . 5"},
    PasteCase{u"0,25", "0 . 2 5", "0 . 2 5"},      // either separator is the decimal key
    PasteCase{u" -3 ", "3 +/-", kRefused},         // the sign key last; the compact keypad has none
    PasteCase{u"-0", "0 +/-", kRefused},
    PasteCase{u".5", ". 5", ". 5"},
    PasteCase{u"5.", "5 .", "5 ."},
    PasteCase{u"-.5", ". 5 +/-", kRefused},
    PasteCase{u"007", "0 0 7", "0 0 7"},
    PasteCase{u"\r\n42\r\n", "4 2", "4 2"},        // line ends around it
    PasteCase{u"\t7\t", "7", "7"},
    PasteCase{u"\u00A012\u00A0", "1 2", "1 2"},    // a page's no-break spaces
    // The number line's 12 characters: digits and separator, and the "-" of a negative number.
    PasteCase{u"123456789012", "1 2 3 4 5 6 7 8 9 0 1 2", "1 2 3 4 5 6 7 8 9 0 1 2"},
    PasteCase{u"1234567890.5", "1 2 3 4 5 6 7 8 9 0 . 5", "1 2 3 4 5 6 7 8 9 0 . 5"},
    PasteCase{u"-12345678901", "1 2 3 4 5 6 7 8 9 0 1 +/-", kRefused},
    PasteCase{u".3000090901", ". 3 0 0 0 0 9 0 9 0 1", ". 3 0 0 0 0 9 0 9 0 1"},  // typed as "0.3000090901"
    PasteCase{u"-.300009090", ". 3 0 0 0 0 9 0 9 0 +/-", kRefused}));

INSTANTIATE_TEST_SUITE_P(NotOneNumber, PastedText, testing::Values(
    PasteCase{u"", kRefused, kRefused},
    PasteCase{u" \r\n\t", kRefused, kRefused},
    PasteCase{u"-", kRefused, kRefused},
    PasteCase{u".", kRefused, kRefused},
    PasteCase{u"-.", kRefused, kRefused},
    PasteCase{u"1234567890123", kRefused, kRefused},   // 13 characters
    PasteCase{u"12345678901234", kRefused, kRefused},
    PasteCase{u"12345678901.5", kRefused, kRefused},
    PasteCase{u"-123456789012", kRefused, kRefused},   // no place for the "-"
    PasteCase{u".30000909019", kRefused, kRefused},    // no place for the "0" the decimal key types
    PasteCase{u"-.3000090901", kRefused, kRefused},
    PasteCase{u"1e5", kRefused, kRefused},
    PasteCase{u"1E+12", kRefused, kRefused},
    PasteCase{u"1 234", kRefused, kRefused},           // thousands separators
    PasteCase{u"1,234.5", kRefused, kRefused},
    PasteCase{u"1.2.3", kRefused, kRefused},
    PasteCase{u"1'234", kRefused, kRefused},
    PasteCase{u"1\u00A0234", kRefused, kRefused},
    PasteCase{u"5+3", kRefused, kRefused},              // two numbers
    PasteCase{u"4\n2", kRefused, kRefused},
    PasteCase{u"3-", kRefused, kRefused},
    PasteCase{u"--3", kRefused, kRefused},
    PasteCase{u"- 3", kRefused, kRefused},
    PasteCase{u"+3", kRefused, kRefused},
    PasteCase{u"\u22123", kRefused, kRefused},          // the minus sign is not "-"
    PasteCase{u"12abc", kRefused, kRefused},
    PasteCase{u"0x10", kRefused, kRefused},
    PasteCase{u"inf", kRefused, kRefused},
    PasteCase{u"\uFF15", kRefused, kRefused},           // a full-width digit
    PasteCase{u"\u0661\u0662", kRefused, kRefused},     // Arabic-Indic digits
    PasteCase{std::u16string_view(u"5\0", 2), kRefused, kRefused}));

TEST(PastedText, ATenKilobyteTextIsRefusedUnlessItIsBlanksAroundANumber) {
    EXPECT_FALSE(PasteKeys(KeypadType::Full, std::u16string(10240, u'1')));
    std::u16string page(10240, u'x');
    EXPECT_FALSE(PasteKeys(KeypadType::Full, page));
    const std::u16string padded = std::u16string(5120, u' ') + u"75" + std::u16string(5120, u'\n');
    const auto keys = PasteKeys(KeypadType::Full, padded);
    ASSERT_TRUE(keys);
    EXPECT_EQ(*keys, Keys(KeypadType::Full, "7 5"));
}

}  // namespace
}  // namespace zorva
