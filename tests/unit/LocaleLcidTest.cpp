// Locale names to LCIDs: every LCID the language table lists is reached from its language and
// territory, other territories fall to the language's main LCID, unknown languages to 0.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "locale/Language.h"
#include "locale/LocaleLcid.h"

namespace zorva {
namespace {

struct NameRow {
    const char* name;
    int32_t lcid;
};

void PrintTo(const NameRow& row, std::ostream* os) {
    *os << '"' << row.name << "\" -> " << row.lcid;
}

class LocaleName : public testing::TestWithParam<NameRow> {};

TEST_P(LocaleName, GivesItsLcid) {
    EXPECT_EQ(LcidForLocaleName(GetParam().name), GetParam().lcid);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LocaleName,
    testing::Values(
        NameRow{"en_GB", 2057}, NameRow{"en_US", 1033}, NameRow{"en_US.UTF-8", 1033}, NameRow{"de_DE", 1031},
        NameRow{"de_AT.UTF-8", 3079}, NameRow{"de-CH", 2055}, NameRow{"fr_FR", 1036}, NameRow{"fr_CA", 3084},
        NameRow{"en_CA", 4105}, NameRow{"es_MX", 2058}, NameRow{"es_ES", 3082}, NameRow{"zh_CN", 2052},
        NameRow{"zh_TW", 1028}, NameRow{"zh_HK", 3076}, NameRow{"sv_SE", 1053}, NameRow{"sv_FI", 2077},
        NameRow{"nb_NO", 1044}, NameRow{"nn_NO", 2068}, NameRow{"he_IL", 1037}, NameRow{"th_TH", 1054},
        // Case and modifiers do not matter.
        NameRow{"DE_at", 3079}, NameRow{"sr_RS@latin", 0}, NameRow{"ca_ES@valencia", 0},
        // Territories the table does not list: the language's main LCID.
        NameRow{"de_BE", 1031}, NameRow{"fr_DZ", 1036}, NameRow{"en_IN", 2057}, NameRow{"es_US", 3082},
        NameRow{"pt_AO", 2070}, NameRow{"zh_MO", 2052}, NameRow{"en", 2057}, NameRow{"ja", 1041},
        // Locales with no supported language, and no locale at all.
        NameRow{"C", 0}, NameRow{"POSIX", 0}, NameRow{"C.UTF-8", 0}, NameRow{"", 0}, NameRow{"_GB", 0},
        NameRow{"xx_YY", 0}));

TEST(LocaleLcid, EveryLcidTheLanguageTableListsComesFromSomeLocale) {
    // Ask for every language with every territory the table knows, then look for each LCID.
    std::set<int32_t> reached;
    const char* const languages[] = {"en", "cy", "is", "nn", "sv", "zh", "fr", "de", "es", "ru", "ar",
                                     "th", "ms", "ja", "it", "hu", "cs", "tr", "pt", "nl", "da", "kk",
                                     "ko", "el", "sl", "ro", "pl", "id", "fi", "nb", "mt", "vi", "he"};
    const char* const territories[] = {
        "GB", "AU", "NZ", "IE", "ZA", "JM", "029", "BZ", "TT", "ZW", "PH", "IS", "NO", "FI", "HK",
        "US", "FR", "BE", "CH", "LU", "MC", "DE",  "AT", "LI", "ES", "MX", "GT", "CR", "PA", "DO",
        "VE", "CO", "PE", "AR", "EC", "CL", "UY",  "PY", "BO", "SV", "HN", "NI", "PR", "RU", "SA",
        "IQ", "EG", "LY", "DZ", "MA", "TN", "OM",  "YE", "SY", "JO", "LB", "KW", "AE", "BH", "QA",
        "CA", "CN", "SG", "TH", "BN", "JP", "IT",  "HU", "CZ", "TR", "PT", "BR", "NL", "DK", "MY",
        "KZ", "KR", "GR", "SI", "TW", "SE", "RO",  "PL", "ID", "MT", "VN", "IL"};
    for (const char* language : languages) {
        for (const char* territory : territories)
            reached.insert(LcidForLanguageAndTerritory(language, territory));
    }
    for (const LanguageRow& row : LanguageTable()) {
        for (int32_t lcid : row.lcids) {
            // 1034 is Spanish with the traditional sort, which no locale name asks for.
            if (lcid == 1034) continue;
            EXPECT_TRUE(reached.count(lcid)) << row.name << " LCID " << lcid << " has no locale";
        }
    }
}

TEST(LocaleLcid, EveryAnswerIsASupportedLcidOrZero) {
    const char* const names[] = {"en_GB", "cy_GB", "de_BE", "pt_MZ", "ar_SD", "zh_MO", "ms_SG", "xx_XX", "C"};
    for (const char* name : names) {
        const int32_t lcid = LcidForLocaleName(name);
        EXPECT_TRUE(lcid == 0 || IsSupportedLcid(lcid)) << name << " gives " << lcid;
    }
}

}  // namespace
}  // namespace zorva
