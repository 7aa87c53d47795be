// Helpers shared by the unit tests.
#include "TestSupport.h"

#include "engine/TextEncoding.h"

namespace zorva::test {

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

std::string FakeSettingsStore::SavedCalc(std::u16string_view name) const {
    const auto it = values.find(Key(u"ZRLegacy", u"Calc", name));
    return it == values.end() ? "<absent>" : Utf8(it->second);
}

}  // namespace zorva::test
