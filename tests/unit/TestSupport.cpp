// Helpers shared by the unit tests.
#include "TestSupport.h"

#include "engine/TextEncoding.h"

namespace zorva::test {

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

}  // namespace zorva::test
