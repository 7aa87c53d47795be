// Choosing the supported language from an LCID, and what the choice decides.
#include <gtest/gtest.h>

#include <ostream>

#include "locale/Language.h"

namespace zorva {
namespace {

// One row of expectations: the LCID handed to SetCurrentLanguage, then the canonical LCID, table
// index, dot-decimal flag, Hong Kong flag and face separator that a fresh LanguageState should
// hold afterwards.
struct LcidCase {
    int32_t lcid;
    int32_t currentLcid;
    int32_t languageIndex;
    bool forceDot;
    bool hongKong;
    char16_t separator;
};

// Labels each parameterised case by its input LCID in test output, so a failing row can be found
// in the table below.
void PrintTo(const LcidCase& c, std::ostream* os) { *os << "LCID " << c.lcid; }

class LanguageSelection : public testing::TestWithParam<LcidCase> {};

// Each case starts from a default-constructed LanguageState, so the Hong Kong flag seen here comes
// from this one call alone. The separator is read back through FaceDecimalSeparator rather than
// from a field.
TEST_P(LanguageSelection, SetsTheLanguageGlobals) {
    const LcidCase& c = GetParam();
    LanguageState state;
    SetCurrentLanguage(state, c.lcid);
    EXPECT_EQ(state.currentLcid, c.currentLcid);
    EXPECT_EQ(state.languageIndex, c.languageIndex);
    EXPECT_EQ(state.forceDotDecimal, c.forceDot);
    EXPECT_EQ(state.hkLocaleFlag, c.hongKong);
    EXPECT_EQ(FaceDecimalSeparator(state), c.separator);
}

// The stored LCID is the row's canonical one, not the one given: 2060 stores 1036 and 1054 stores
// 2052. 2058 and 3082 both land on index 4, yet only 2058 sets forceDotDecimal, and its face
// separator is '.' where 3082's is ','.
INSTANTIATE_TEST_SUITE_P(Table, LanguageSelection, testing::Values(
    LcidCase{2057, 2057, 0, false, false, u'.'},
    LcidCase{0, 2057, 0, false, false, u'.'},       // unlisted: English (UK)
    LcidCase{1024, 2057, 0, false, false, u'.'},
    LcidCase{1050, 2057, 0, false, false, u'.'},
    LcidCase{1, 2057, 0, false, false, u'.'},
    LcidCase{1033, 1033, 1, false, false, u'.'},
    LcidCase{2060, 1036, 2, false, false, u','},    // canonical LCID replaces the one given
    LcidCase{1031, 1031, 3, false, false, u','},
    LcidCase{2058, 1034, 4, true, false, u'.'},     // Spanish (Mexico): dot face
    LcidCase{3082, 1034, 4, false, false, u','},
    LcidCase{1025, 1025, 6, false, false, u'.'},
    LcidCase{3076, 2057, 0, false, true, u'.'},     // Hong Kong: English plus the flag
    LcidCase{1054, 2052, 9, false, false, u'.'},    // Thai folds into Chinese (Simplified)
    LcidCase{2077, 2057, 0, false, false, u'.'},    // Swedish (Finland) folds into English
    LcidCase{2068, 2057, 0, false, false, u'.'},
    LcidCase{1028, 1028, 24, false, false, u','},
    LcidCase{1053, 1053, 25, false, false, u','},   // Swedish has its own row
    LcidCase{1037, 1037, 33, false, false, u'.'},
    LcidCase{1066, 1066, 32, false, false, u',' }));

// Checks two things: each row's languageIndex equals its position in the table, and choosing a
// row's canonicalLcid selects that same row. The row name is streamed when a check fails.
TEST(LanguageTable, HasThirtyFourLanguagesEachSelectedByItsCanonicalLcid) {
    const auto table = LanguageTable();
    ASSERT_EQ(table.size(), 34u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].languageIndex, static_cast<int32_t>(i));
        LanguageState state;
        SetCurrentLanguage(state, table[i].canonicalLcid);
        EXPECT_EQ(state.languageIndex, table[i].languageIndex) << table[i].name;
    }
}

// Collects every LCID of every row and counts earlier sightings, so an LCID listed in two rows
// fails with its value printed.
TEST(LanguageTable, NoLcidSelectsTwoLanguages) {
    std::vector<int32_t> seen;
    for (const LanguageRow& row : LanguageTable()) {
        for (int32_t lcid : row.lcids) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), lcid), 0) << lcid;
            seen.push_back(lcid);
        }
    }
}

// hkLocaleFlag is sticky. 3076 sets it, and a later choice of 1033, which on a fresh state leaves
// it false, does not clear it.
TEST(LanguageState, HongKongFlagIsNotClearedByALaterChoice) {
    LanguageState state;
    SetCurrentLanguage(state, 3076);
    SetCurrentLanguage(state, 1033);
    EXPECT_TRUE(state.hkLocaleFlag);
}

// Expected captions for the division and square-root keys under one LCID.
struct CaptionCase {
    int32_t lcid;
    std::u16string_view division;
    std::u16string_view squareRoot;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << "LCID " << c.lcid; }

class Captions : public testing::TestWithParam<CaptionCase> {};

// A fresh state per case, so each caption depends only on the LCID chosen here.
TEST_P(Captions, FollowTheLanguage) {
    LanguageState state;
    SetCurrentLanguage(state, GetParam().lcid);
    EXPECT_EQ(DivisionCaption(state), GetParam().division);
    EXPECT_EQ(SquareRootCaption(state), GetParam().squareRoot);
}

// The division caption is U+00F7 for some languages and "/" for others, including 3076, which
// otherwise selects English. Both French LCIDs give "Rac" for square root.
INSTANTIATE_TEST_SUITE_P(Table, Captions, testing::Values(
    CaptionCase{2057, u"\u00F7", u"Sqrt"},
    CaptionCase{1033, u"\u00F7", u"Sqrt"},
    CaptionCase{1032, u"\u00F7", u"Sqrt"},  // Greek: the division sign, whatever the code page
    CaptionCase{1049, u"/", u"Sqrt"},
    CaptionCase{1037, u"/", u"Sqrt"},
    CaptionCase{3076, u"/", u"Sqrt"},
    CaptionCase{1036, u"\u00F7", u"Rac"},
    CaptionCase{3084, u"\u00F7", u"Rac"}));

}  // namespace
}  // namespace zorva
