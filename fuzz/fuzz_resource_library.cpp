// Any bytes as a resource library: the check reads nothing outside them and always answers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/ResourceLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static_cast<void>(zorva::ResourceLibraryIsWhole(std::span(data, size)));
    return 0;
}
