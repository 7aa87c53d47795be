// Locale names to LCIDs: one row per language and territory whose LCID the language table
// lists, and one row per language for every other territory.
#include "locale/LocaleLcid.h"

#include <string>

namespace zorva {
namespace {

// A row matches only when both codes are equal to the lowered language and the uppered territory.
struct TerritoryLcid {
    std::string_view language;
    std::string_view territory;
    int32_t lcid;
};

// Every LCID of the language table, by the language and territory it stands for.
constexpr TerritoryLcid kTerritoryLcids[] = {
    // English (United Kingdom) and the locales that select it.
    {"en", "GB", 2057},  {"cy", "GB", 1106},  {"en", "AU", 3081},  {"en", "NZ", 5129},  {"en", "IE", 6153},
    {"en", "ZA", 7177},  {"en", "JM", 8201},  {"en", "029", 9225}, {"en", "BZ", 10249}, {"en", "TT", 11273},
    {"en", "ZW", 12297}, {"en", "PH", 13321}, {"is", "IS", 1039},  {"nn", "NO", 2068},  {"sv", "FI", 2077},
    {"zh", "HK", 3076},  {"en", "US", 1033},  {"fr", "FR", 1036},  {"fr", "BE", 2060},  {"fr", "CH", 4108},
    {"fr", "LU", 5132},  {"fr", "MC", 6156},  {"de", "DE", 1031},  {"de", "CH", 2055},  {"de", "AT", 3079},
    {"de", "LU", 4103},  {"de", "LI", 5127},  {"es", "ES", 3082},  {"es", "MX", 2058},  {"es", "GT", 4106},
    {"es", "CR", 5130},  {"es", "PA", 6154},  {"es", "DO", 7178},  {"es", "VE", 8202},  {"es", "CO", 9226},
    {"es", "PE", 10250}, {"es", "AR", 11274}, {"es", "EC", 12298}, {"es", "CL", 13322}, {"es", "UY", 14346},
    {"es", "PY", 15370}, {"es", "BO", 16394}, {"es", "SV", 17418}, {"es", "HN", 18442}, {"es", "NI", 19466},
    {"es", "PR", 20490}, {"ru", "RU", 1049},  {"ar", "SA", 1025},  {"ar", "IQ", 2049},  {"ar", "EG", 3073},
    {"ar", "LY", 4097},  {"ar", "DZ", 5121},  {"ar", "MA", 6145},  {"ar", "TN", 7169},  {"ar", "OM", 8193},
    {"ar", "YE", 9217},  {"ar", "SY", 10241}, {"ar", "JO", 11265}, {"ar", "LB", 12289}, {"ar", "KW", 13313},
    {"ar", "AE", 14337}, {"ar", "BH", 15361}, {"ar", "QA", 16385}, {"en", "CA", 4105},  {"fr", "CA", 3084},
    {"zh", "CN", 2052},  {"zh", "SG", 4100},  {"th", "TH", 1054},  {"ms", "BN", 2110},  {"ja", "JP", 1041},
    {"it", "IT", 1040},  {"hu", "HU", 1038},  {"cs", "CZ", 1029},  {"tr", "TR", 1055},  {"pt", "PT", 2070},
    {"pt", "BR", 1046},  {"nl", "NL", 1043},  {"da", "DK", 1030},  {"ms", "MY", 1086},  {"kk", "KZ", 1087},
    {"ko", "KR", 1042},  {"el", "GR", 1032},  {"sl", "SI", 1060},  {"zh", "TW", 1028},  {"sv", "SE", 1053},
    {"ro", "RO", 1048},  {"pl", "PL", 1045},  {"id", "ID", 1057},  {"fi", "FI", 1035},  {"nb", "NO", 1044},
    {"no", "NO", 1044},  {"mt", "MT", 1082},  {"vi", "VN", 1066},  {"he", "IL", 1037},  {"iw", "IL", 1037},
};

// A row is used only once no territory row matched the pair.
struct LanguageLcid {
    std::string_view language;
    int32_t lcid;
};

// A language in a territory the table above does not list: the LCID of its main locale.
// English falls to English (United Kingdom), the calculator's own fallback.
constexpr LanguageLcid kLanguageLcids[] = {
    {"en", 2057}, {"cy", 1106}, {"is", 1039}, {"nn", 2068}, {"fr", 1036}, {"de", 1031}, {"es", 3082},
    {"ru", 1049}, {"ar", 1025}, {"zh", 2052}, {"th", 1054}, {"ja", 1041}, {"it", 1040}, {"hu", 1038},
    {"cs", 1029}, {"tr", 1055}, {"pt", 2070}, {"nl", 1043}, {"da", 1030}, {"ms", 1086}, {"kk", 1087},
    {"ko", 1042}, {"el", 1032}, {"sl", 1060}, {"sv", 1053}, {"ro", 1048}, {"pl", 1045}, {"id", 1057},
    {"fi", 1035}, {"nb", 1044}, {"no", 1044}, {"mt", 1082}, {"vi", 1066}, {"he", 1037}, {"iw", 1037},
};

// Only ASCII letters are lowered; other bytes pass unchanged and can match no row.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Only ASCII letters are raised, so a numeric region such as "029" passes unchanged.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace

// An exact language and territory row comes first, then the language's main row, then 0. For
// example, "DE" with "at" becomes "de" with "AT" and gives 3079. "es" with "US" has no territory
// row and gives 3082. "fr" with an empty territory gives 1036, and "sr" with "RS" gives 0.
int32_t LcidForLanguageAndTerritory(std::string_view language, std::string_view territory) {
    const std::string lang = Lower(language);
    const std::string terr = Upper(territory);
    for (const TerritoryLcid& row : kTerritoryLcids) {
        if (row.language == lang && row.territory == terr) return row.lcid;
    }
    for (const LanguageLcid& row : kLanguageLcids) {
        if (row.language == lang) return row.lcid;
    }
    return 0;
}

// Only the first "_" or "-" splits the name, and script or variant parts stay in the territory.
// For example, "zh-Hant-TW" gives the territory "Hant-TW", which becomes "HANT-TW"; that matches
// no row, so the language row for "zh" gives 2052. An empty language, as in "_AT", gives 0.
int32_t LcidForLocaleName(std::string_view name) {
    // With neither '.' nor '@', find_first_of returns npos and substr keeps the whole name.
    name = name.substr(0, name.find_first_of(".@"));
    const auto separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    const std::string_view territory =
        separator == std::string_view::npos ? std::string_view{} : name.substr(separator + 1);
    if (language.empty()) return 0;
    return LcidForLanguageAndTerritory(language, territory);
}

}  // namespace zorva
