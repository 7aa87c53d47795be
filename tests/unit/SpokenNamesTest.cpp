// The spoken names in the face's language: every language names everything, and the names on
// one face tell its keys apart.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FakeView.h"
#include "TestSupport.h"
#include "engine/KeyNames.h"
#include "locale/SpokenNames.h"
#include "popup/KeypadPopup.h"
#include "window/CalculatorWindow.h"

namespace zorva {
namespace {

using test::FakeView;
using test::KeypadWindow;
using test::Utf8;

constexpr SpokenName AllNames(std::size_t i) {
    return static_cast<SpokenName>(i);
}

LanguageState LanguageOf(int32_t lcid) {
    LanguageState language;
    SetCurrentLanguage(language, lcid);
    return language;
}

TEST(SpokenNames, EveryLanguageNamesEverything) {
    for (const LanguageRow& row : LanguageTable()) {
        const LanguageState language = LanguageOf(row.canonicalLcid);
        EXPECT_TRUE(HasOwnSpokenNames(row.languageIndex)) << row.name;
        // Its row leaves no name out.
        for (std::size_t i = 0; i < kSpokenNameCount; ++i) {
            const std::optional<std::u16string_view> own = OwnSpokenName(row.languageIndex, AllNames(i));
            EXPECT_TRUE(own && !own->empty()) << row.name << " " << i;
        }
        // The size's label goes into every language's pattern once.
        const std::string size = Utf8(SizeChoiceName(language, u"150%"));
        EXPECT_NE(size.find("150%"), std::string::npos) << row.name << ": " << size;
        EXPECT_EQ(size.find("{}"), std::string::npos) << row.name << ": " << size;
    }
}

TEST(SpokenNames, AnIndexOutsideTheTableSpeaksEnglish) {
    LanguageState outside;
    outside.languageIndex = 99;
    EXPECT_FALSE(HasOwnSpokenNames(99));
    EXPECT_FALSE(HasOwnSpokenNames(-1));
    EXPECT_EQ(Utf8(SpokenNameOf(outside, SpokenName::Equals)), "equals");
}

// Two keys with one name could not be told apart by ear: in every language, on both keypads,
// and among the pop-up's items.
TEST(SpokenNames, TellTheKeysOfOneFaceApartInEveryLanguage) {
    for (const LanguageRow& row : LanguageTable()) {
        for (const KeypadType calcType : {kFull, kCompact}) {
            const KeypadWindow face(calcType, row.canonicalLcid);
            std::set<std::u16string> names;
            for (const KeyOnFace& key : face.window.KeysOnFace()) {
                EXPECT_FALSE(key.name.empty()) << row.name << " key " << key.index;
                EXPECT_TRUE(names.insert(key.name).second) << row.name << " " << Utf8(key.name);
            }
        }
        const LanguageState language = LanguageOf(row.canonicalLcid);
        std::set<std::u16string> items{PopupName(language)};
        for (int item = 0; item < PopupItemCount(); ++item)
            EXPECT_TRUE(items.insert(PopupItemName(item, language)).second) << row.name << " item " << item;
        EXPECT_NE(AccessibleLineName(true, language), AccessibleLineName(false, language)) << row.name;
    }
}

struct SpokenCase {
    int32_t lcid;
    const char* toolName;  // as calc-keys writes the key
    const char* spoken;
};

TEST(SpokenNames, OnTheFaceInItsLanguage) {
    static constexpr SpokenCase kCases[] = {
        {1031, ".", "Komma"},
        {1031, "=", "gleich"},
        {1031, "sqrt", "Quadratwurzel"},
        {1031, "/", "geteilt durch"},
        {1031, "x", "mal"},
        {1031, "+", "plus"},
        {1031, "C", "löschen"},
        {1031, "CE", "Eingabe löschen"},
        {3079, "=", "gleich"},  // German (Austria) takes the German row
        {1036, ".", "virgule"},
        {1036, "sqrt", "racine carrée"},
        {1036, "/", "divisé par"},
        {3084, "=", "égal"},
        {1034, ".", "coma"},
        {2058, ".", "punto"},  // Mexico's face shows "."
        {2057, ".", "decimal point"},
        {1033, "=", "equals"},
        {3076, ".", "decimal point"},   // Hong Kong: English
        {1087, "=", "тең"},             // Kazakh
        {1087, ".", "нүкте"},           // a "." face
        {1082, ".", "virgola"},         // Maltese: a "," face
        {1082, "sqrt", "għerq kwadru"},
        {1024, "sqrt", "square root"},  // an unlisted LCID: English
    };
    for (const SpokenCase& c : kCases)
        EXPECT_EQ(KeypadWindow(kFull, c.lcid).NameOf(c.toolName), c.spoken) << c.lcid << " " << c.toolName;
}

TEST(SpokenNames, OfThePopupAndTheLinesInGerman) {
    const LanguageState german = LanguageOf(1031);
    std::vector<std::string> names;
    for (int item = 0; item < PopupItemCount(); ++item) names.push_back(Utf8(PopupItemName(item, german)));
    EXPECT_EQ(names, (std::vector<std::string>{"großes Tastenfeld", "kleines Tastenfeld", "Größe 100%",
                                               "Größe 150%", "Größe 200%", "Größe 300%"}));
    EXPECT_EQ(Utf8(PopupName(german)), "Tastenfeld");
    EXPECT_EQ(Utf8(AccessibleLineName(true, german)), "Zahl");
    EXPECT_EQ(Utf8(AccessibleLineName(false, german)), "Rechnung");
}

}  // namespace
}  // namespace zorva
