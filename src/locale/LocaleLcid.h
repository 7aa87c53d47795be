// The LCID of a locale named the ISO way (language and territory codes, as systems other than
// Windows name the user's locale): the Windows LCID of that language and territory when it is
// one the language table lists, so that the user's locale selects the same language as on
// Windows.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorva {

// The LCID for an ISO 639 language code and an ISO 3166 territory code ("de", "AT" gives
// 3079). A territory the table does not list for the language gives the language's own LCID
// ("de", "BE" gives 1031); a language no supported LCID belongs to gives 0, which the language
// selection treats as any unsupported LCID. Case does not matter.
int32_t LcidForLanguageAndTerritory(std::string_view language, std::string_view territory);

// The same for a locale name such as "de_AT", "de-AT", "de_AT.UTF-8" or "sr_RS@latin": the
// language before the first "_" or "-", the territory after it, anything from "." or "@" on
// dropped. "C", "POSIX" and an empty name give 0.
int32_t LcidForLocaleName(std::string_view name);

}  // namespace zorva
