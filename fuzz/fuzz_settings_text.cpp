// Random settings files and values through the close's edit of the file and the start's reading
// of it: the start reads every value the close wrote, the group's other values and every other
// group's values stay as they were, and a second save of the same values changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "SettingsText.h"

namespace {

using zorva::qt::GroupValues;
using zorva::qt::IniValue;
using zorva::qt::IniValues;
using zorva::qt::WithGroupValues;

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<IniValue> values;
    for (const char* name : {"Left", "Top", "Type", "Scale"}) {
        if (in.ConsumeBool()) values.emplace_back(name, in.ConsumeRandomLengthString(24));
    }
    const std::string file = in.ConsumeRemainingBytesAsString();

    const std::string saved = WithGroupValues(file, "Calc", values);
    IniValues expected = GroupValues(file, "Calc");
    for (const auto& [name, text] : values) expected.insert_or_assign(name, text);
    Check(GroupValues(saved, "Calc") == expected);
    Check(GroupValues(saved, "Other") == GroupValues(file, "Other"));
    Check(WithGroupValues(saved, "Calc", values) == saved);
    return 0;
}
