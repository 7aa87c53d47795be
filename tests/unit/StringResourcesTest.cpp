// The string loader: the program's empty table, and the rules a plugged-in table's texts
// go through (length, NUL, the year, the replacements).
#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>

#include "TestSupport.h"
#include "locale/StringResources.h"

namespace zorva {
namespace {

using namespace std::string_view_literals;
using test::Utf8;

// ---- The program's table ----

class ProgramStrings : public testing::TestWithParam<int32_t> {};

TEST_P(ProgramStrings, AreAllMissing) { EXPECT_EQ(Utf8(LoadLangString(GetParam())), "???"); }

INSTANTIATE_TEST_SUITE_P(Ids, ProgramStrings,
                         testing::Values(3623, 3633, 3732, 3751, 3752, 13058, 0, -1, 65535, 2147483647));

// ---- A plugged-in table ----

const std::map<int32_t, std::u16string>& Stored() {
    // Ids 5, 6 and 13058 are built from string_view literals because a plain u"" literal would
    // stop the std::u16string at its first NUL and lose the rest.
    static const std::map<int32_t, std::u16string> kStored = {
        {1, u"Hello"},
        {2, u"Copyright 2007"},
        {3, u"200720072007 20077"},
        {4, u""},
        {5, std::u16string(u"ab\0cd"sv)},
        {6, std::u16string(u"\0ab"sv)},
        {7, std::u16string(3000, u'x')},
        {8, std::u16string(2046, u'x') + u"2007"},  // cut to 2047 before the year rule
        {3623, u"Send to page"},
        {3633, u"1&2&3 2007"},
        {3732, u"Zorvajunior 2007 Zorvajunior"},
        {3733, u"Zorvajunior"},                     // no replacement id
        {12047, u"zorvajunior Zorvajunior"},         // case-sensitive
        {13058, std::u16string(u"Zorvajunior\0Zorvajunior"sv)},
    };
    return kStored;
}

std::optional<std::u16string> FakeTable(int32_t id) {
    // Stored() returns the same function-local static each time, so the iterators from find and
    // end belong to one map and can be compared.
    const auto found = Stored().find(id);
    if (found == Stored().end()) return std::nullopt;
    return found->second;
}

struct LoadCase {
    int32_t id;
    std::u16string text;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << "id " << c.id; }

class PluggedStrings : public testing::TestWithParam<LoadCase> {};

TEST_P(PluggedStrings, FollowTheLoaderRules) {
    // Both sides are compared as UTF-8 so that a failure prints readable text.
    EXPECT_EQ(Utf8(LoadLangString(GetParam().id, FakeTable)), Utf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, PluggedStrings, testing::Values(
    LoadCase{1, u"Hello"},
    LoadCase{2, u"Copyright 2008"},
    LoadCase{3, u"200820082008 20087"},
    LoadCase{4, u"???"},                       // an empty string counts as not found
    LoadCase{5, u"ab"},
    LoadCase{6, u""},
    LoadCase{7, std::u16string(2047, u'x')},
    LoadCase{8, std::u16string(2046, u'x') + u"2"},
    LoadCase{9, u"???"},
    LoadCase{3623, u"Send to page"},
    LoadCase{3633, u"1,2,3 2008"},
    LoadCase{3732, u"Zorvadesk 2008 Zorvadesk"},
    LoadCase{3733, u"Zorvajunior"},
    LoadCase{12047, u"zorvajunior Zorvadesk"},
    LoadCase{13058, u"Zorvadesk"},
    LoadCase{3735, u"???"}));                  // a replacement id that is not found

TEST(PluggedStrings, AnEmptyFunctionIsAnEmptyTable) {
    EXPECT_EQ(Utf8(LoadLangString(1, StringTable{})), "???");
}

// ---- TrimAtNull ----

struct TrimCase {
    std::u16string_view text;
    std::u16string_view trimmed;
};

// Only the length is printed, because the texts hold NULs.
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.text.size() << " characters"; }

class TrimAtNullCuts : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimAtNullCuts, AtTheFirstNul) { EXPECT_EQ(Utf8(TrimAtNull(GetParam().text)), Utf8(GetParam().trimmed)); }

// The last case shows that only the first NUL counts.
INSTANTIATE_TEST_SUITE_P(Table, TrimAtNullCuts, testing::Values(
    TrimCase{u""sv, u""sv},
    TrimCase{u"abc"sv, u"abc"sv},
    TrimCase{u"ab\0c"sv, u"ab"sv},
    TrimCase{u"\0abc"sv, u""sv},
    TrimCase{u"a\0b\0"sv, u"a"sv}));

}  // namespace
}  // namespace zorva
