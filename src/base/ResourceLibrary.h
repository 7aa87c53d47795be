// Whether the bytes of a resource library (a Windows program library read as data) hold every
// part its headers name: an interrupted copy leaves a file whose resources lie past its end.
#pragma once

#include <cstdint>
#include <span>

namespace zorva {

// True when the file's headers, every section's bytes, the resource directory and every
// resource's bytes all lie within the file; false for anything else, also for a file that is no
// program library at all.
bool ResourceLibraryIsWhole(std::span<const uint8_t> file);

}  // namespace zorva
