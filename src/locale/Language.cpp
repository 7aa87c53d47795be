// Language table and the rules that follow from the chosen language.
#include "locale/Language.h"

#include <algorithm>
#include <array>

namespace zorva {
namespace {

// According to the locale table, this list also holds Welsh, Icelandic, Norwegian Nynorsk, Swedish
// in Finland and Chinese in Hong Kong, and all of them get the English (United Kingdom) row.
constexpr int32_t kEnglishUk[] = {2057,  1106,  3081,  5129, 6153, 7177, 8201, 9225,
                                  10249, 11273, 12297, 13321, 1039, 2068, 2077, 3076};
constexpr int32_t kEnglishUs[] = {1033};
constexpr int32_t kFrench[] = {1036, 2060, 4108, 5132, 6156};
constexpr int32_t kGerman[] = {1031, 2055, 3079, 4103, 5127};
// 2058 (Mexico) is listed here, so it selects Spanish; SetCurrentLanguage then forces the '.'
// separator for it.
constexpr int32_t kSpanish[] = {1034,  2058,  3082,  4106,  5130,  6154,  7178,
                                8202,  9226,  10250, 11274, 12298, 13322, 14346,
                                15370, 16394, 17418, 18442, 19466, 20490};
constexpr int32_t kRussian[] = {1049};
constexpr int32_t kArabic[] = {1025, 2049,  3073,  4097,  5121,  6145,  7169,  8193,
                               9217, 10241, 11265, 12289, 13313, 14337, 15361, 16385};
constexpr int32_t kEnglishCa[] = {4105};
constexpr int32_t kFrenchCa[] = {3084};
// 1054 and 2110, which the locale table gives to Thai in Thailand and Malay in Brunei, select
// Chinese (Simplified) here and not Malay or any row of their own.
constexpr int32_t kChineseSimplified[] = {2052, 4100, 1054, 2110};
constexpr int32_t kJapanese[] = {1041};
constexpr int32_t kItalian[] = {1040};
constexpr int32_t kHungarian[] = {1038};
constexpr int32_t kCzech[] = {1029};
constexpr int32_t kTurkish[] = {1055};
constexpr int32_t kPortuguesePt[] = {2070};
constexpr int32_t kPortugueseBr[] = {1046};
constexpr int32_t kDutch[] = {1043};
constexpr int32_t kDanish[] = {1030};
constexpr int32_t kMalay[] = {1086};
constexpr int32_t kKazakh[] = {1087};
constexpr int32_t kKorean[] = {1042};
constexpr int32_t kGreek[] = {1032};
constexpr int32_t kSlovenian[] = {1060};
constexpr int32_t kChineseTraditional[] = {1028};
constexpr int32_t kSwedish[] = {1053};  // Swedish selects its own row, not English.
constexpr int32_t kRomanian[] = {1048};
constexpr int32_t kPolish[] = {1045};
constexpr int32_t kIndonesian[] = {1057};
constexpr int32_t kFinnish[] = {1035};
constexpr int32_t kNorwegian[] = {1044};
constexpr int32_t kMaltese[] = {1082};
constexpr int32_t kVietnamese[] = {1066};
constexpr int32_t kHebrew[] = {1037};

// Index, language, canonical LCID, every LCID that selects it.
constexpr LanguageRow kLanguages[] = {
    {0, "English (United Kingdom)", 2057, kEnglishUk},
    {1, "English (United States)", 1033, kEnglishUs},
    {2, "French", 1036, kFrench},
    {3, "German", 1031, kGerman},
    {4, "Spanish", 1034, kSpanish},
    {5, "Russian", 1049, kRussian},
    {6, "Arabic", 1025, kArabic},
    {7, "English (Canada)", 4105, kEnglishCa},
    {8, "French (Canada)", 3084, kFrenchCa},
    {9, "Chinese (Simplified)", 2052, kChineseSimplified},
    {10, "Japanese", 1041, kJapanese},
    {11, "Italian", 1040, kItalian},
    {12, "Hungarian", 1038, kHungarian},
    {13, "Czech", 1029, kCzech},
    {14, "Turkish", 1055, kTurkish},
    {15, "Portuguese (Portugal)", 2070, kPortuguesePt},
    {16, "Portuguese (Brazil)", 1046, kPortugueseBr},
    {17, "Dutch", 1043, kDutch},
    {18, "Danish", 1030, kDanish},
    {19, "Malay", 1086, kMalay},
    {20, "Kazakh", 1087, kKazakh},
    {21, "Korean", 1042, kKorean},
    {22, "Greek", 1032, kGreek},
    {23, "Slovenian", 1060, kSlovenian},
    {24, "Chinese (Traditional)", 1028, kChineseTraditional},
    {25, "Swedish", 1053, kSwedish},
    {26, "Romanian", 1048, kRomanian},
    {27, "Polish", 1045, kPolish},
    {28, "Indonesian", 1057, kIndonesian},
    {29, "Finnish", 1035, kFinnish},
    {30, "Norwegian (Bokmal)", 1044, kNorwegian},
    {31, "Maltese", 1082, kMaltese},
    {32, "Vietnamese", 1066, kVietnamese},
    {33, "Hebrew", 1037, kHebrew},
};

// Languages whose face shows "." as the decimal separator.
constexpr int32_t kDotDecimalLanguages[] = {0, 1, 6, 7, 9, 10, 20, 21, 33};
// Languages whose divide key writes "/" instead of the division sign.
constexpr int32_t kSlashDivideLanguages[] = {5, 6, 9, 10, 20, 21, 33};
// Languages whose square-root key writes "Rac".
constexpr int32_t kRacLanguages[] = {2, 8};

// This is a linear search through one of the short index lists above.
template <std::size_t N>
bool Contains(const int32_t (&list)[N], int32_t value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const LanguageRow> LanguageTable() { return kLanguages; }

// Rows are searched in table order and the first row listing the LCID is returned. The returned
// copy's lcids span still points into the static lists.
std::optional<LanguageRow> FindLanguageRow(int32_t lcid) {
    for (const LanguageRow& row : kLanguages) {
        if (std::find(row.lcids.begin(), row.lcids.end(), lcid) != row.lcids.end()) return row;
    }
    return std::nullopt;
}

// An LCID is supported exactly when FindLanguageRow finds a row for it.
bool IsSupportedLcid(int32_t lcid) { return FindLanguageRow(lcid).has_value(); }

// The stored LCID is the row's canonical one. For example, 3079 is stored as 1031 with index 3,
// 2058 as 1034 with index 4 and forceDotDecimal set, and 3076 as 2057 with index 0 and
// hkLocaleFlag set. Any unlisted LCID, 0 included, gives 2057 with index 0.
void SetCurrentLanguage(LanguageState& state, int32_t lcid) {
    state.forceDotDecimal = false;
    state.languageIndex = 0;
    if (const auto row = FindLanguageRow(lcid)) {
        state.currentLcid = row->canonicalLcid;
        state.languageIndex = row->languageIndex;
        if (lcid == kMexicoLcid) state.forceDotDecimal = true;
        if (lcid == kHongKongLcid) state.hkLocaleFlag = true;
    } else {
        state.currentLcid = kFallbackLcid;
        state.languageIndex = 0;
    }
}

// For example, German (index 3) gives ',', English (United Kingdom) gives '.', and Spanish chosen
// through 2058 gives '.' because forceDotDecimal is set.
char16_t FaceDecimalSeparator(const LanguageState& state) {
    return Contains(kDotDecimalLanguages, state.languageIndex) || state.forceDotDecimal ? u'.'
                                                                                         : u',';
}

// Hong Kong maps to index 0, which is not in the slash list, so it gets "/" only through
// hkLocaleFlag.
std::u16string_view DivisionCaption(const LanguageState& state) {
    return state.hkLocaleFlag || Contains(kSlashDivideLanguages, state.languageIndex)
               ? std::u16string_view(u"/")
               : std::u16string_view(u"\u00F7");
}

// "Rac" goes to indices 2 and 8, French and French (Canada); every other index, including those
// outside the table, gets "Sqrt".
std::u16string_view SquareRootCaption(const LanguageState& state) {
    return Contains(kRacLanguages, state.languageIndex) ? std::u16string_view(u"Rac")
                                                        : std::u16string_view(u"Sqrt");
}

}  // namespace zorva
