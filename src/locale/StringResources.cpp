// Localised texts by string-resource id, from a pluggable string table; the program's own
// table is empty, so every id gives "???".
#include "locale/StringResources.h"

#include <algorithm>

namespace zorva {
namespace {

// Ids whose text has one part replaced: the "&" of 3633 becomes ",", and the sister
// presentation application's name becomes the host's.
struct Replacement {
    int32_t id;
    std::u16string_view from;
    std::u16string_view to;
};

constexpr Replacement kReplacements[] = {
    {3633, u"&", u","},
    {3732, u"Zorvajunior", u"Zorvadesk"},
    {3735, u"Zorvajunior", u"Zorvadesk"},
    {3736, u"Zorvajunior", u"Zorvadesk"},
    {3748, u"Zorvajunior", u"Zorvadesk"},
    {3750, u"Zorvajunior", u"Zorvadesk"},
    {12047, u"Zorvajunior", u"Zorvadesk"},
    {12048, u"Zorvajunior", u"Zorvadesk"},
    {13057, u"Zorvajunior", u"Zorvadesk"},
    {13058, u"Zorvajunior", u"Zorvadesk"},
};

// Every occurrence of from, left to right, case-sensitive.
void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    for (std::size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

const StringTable& ProgramStringTable() {
    // The executable's resources are an icon and the version block: no string table.
    static const StringTable kEmpty = [](int32_t) -> std::optional<std::u16string> { return std::nullopt; };
    return kEmpty;
}

std::u16string LoadLangString(int32_t id) {
    return LoadLangString(id, ProgramStringTable());
}

std::u16string LoadLangString(int32_t id, const StringTable& table) {
    // 1, 2. A buffer of NULs; the string goes in cut to fit, and n counts what went in.
    std::u16string buffer(kLangStringBufferLength, u'\0');
    std::size_t n = 0;
    if (table) {
        if (const std::optional<std::u16string> stored = table(id)) {
            n = std::min(stored->size(), kLangStringBufferLength - 1);
            std::copy_n(stored->begin(), n, buffer.begin());
        }
    }
    // 3. The year rule, on the whole buffer.
    ReplaceAll(buffer, u"2007", u"2008");
    // 4. Not found (or empty): "???".
    if (n == 0) return std::u16string(kMissingLangString);
    // 5. The replacement of the id, if it has one.
    for (const Replacement& row : kReplacements) {
        if (row.id == id) ReplaceAll(buffer, row.from, row.to);
    }
    return TrimAtNull(buffer);
}

std::u16string TrimAtNull(std::u16string_view text) {
    return std::u16string(text.substr(0, text.find(u'\0')));
}

}  // namespace zorva
