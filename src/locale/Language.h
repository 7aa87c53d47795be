// The 34 supported languages: choosing one from an LCID, and what the choice decides
// (decimal separator, divide and square-root captions).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zorva {

// The chosen language. All zero/false until SetCurrentLanguage runs, which reads as
// English (United Kingdom).
struct LanguageState {
    int32_t currentLcid = 0;
    int32_t languageIndex = 0;
    bool forceDotDecimal = false;
    bool hkLocaleFlag = false;
};

struct LanguageRow {
    int32_t languageIndex;
    std::string_view name;
    int32_t canonicalLcid;
    std::span<const int32_t> lcids;  // every LCID that selects this language
};

inline constexpr int32_t kFallbackLcid = 2057;  // English (United Kingdom)
inline constexpr int32_t kMexicoLcid = 2058;    // Spanish (Mexico): "." although Spanish
inline constexpr int32_t kHongKongLcid = 3076;  // Chinese (Hong Kong SAR): English, "/" key

std::span<const LanguageRow> LanguageTable();

// The row that an LCID selects by its listing, or nothing for an LCID no row lists (those
// fall back to English (United Kingdom)).
std::optional<LanguageRow> FindLanguageRow(int32_t lcid);

// True when some row of the table lists this LCID.
bool IsSupportedLcid(int32_t lcid);

// Maps an LCID onto a supported language and records the choice in `state`.
void SetCurrentLanguage(LanguageState& state, int32_t lcid);

// The decimal separator of the face and the decimal key: '.' or ','.
char16_t FaceDecimalSeparator(const LanguageState& state);

// Caption of the divide key: "/" for some languages, otherwise the division sign U+00F7.
std::u16string_view DivisionCaption(const LanguageState& state);

// Caption of the square-root key: "Rac" for French, otherwise "Sqrt".
std::u16string_view SquareRootCaption(const LanguageState& state);

}  // namespace zorva
