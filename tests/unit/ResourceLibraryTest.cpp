// The resource library's check before use: a whole library passes, any cut of it (an
// interrupted copy) and headers or resource entries that point past the file or their section
// are refused, and a resource tree that points back at itself ends the walk.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/ResourceLibrary.h"

namespace zorva {
namespace {

// A 64-bit library with one section, .rsrc, holding one bitmap (type 2, number 1, language
// 0x409) of 16 bytes: the shape of the resource library, small.
constexpr uint32_t kOptional = 0x58;        // the optional header, after "PE\0\0" and the file header
constexpr uint32_t kSectionTable = 0x148;   // after the 240 bytes of the optional header
constexpr uint32_t kResourcePlace = 0x200;  // the section's bytes in the file
constexpr uint32_t kResourceAddress = 0x1000;
constexpr uint32_t kResourceSize = 0x68;
constexpr uint32_t kNameEntry = 0x18 + 16;  // the type directory's only entry
constexpr uint32_t kDataEntry = 0x48;

void Put16(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value) {
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// A directory of one numbered entry at `at` (section offset), pointing at `target`.
void PutDirectory(std::vector<uint8_t>& bytes, uint32_t at, uint32_t id, uint32_t target) {
    Put16(bytes, kResourcePlace + at + 14, 1);
    Put32(bytes, kResourcePlace + at + 16, id);
    Put32(bytes, kResourcePlace + at + 20, target);
}

std::vector<uint8_t> SmallLibrary() {
    std::vector<uint8_t> bytes(kResourcePlace + kResourceSize, 0);
    bytes[0] = 'M';
    bytes[1] = 'Z';
    Put32(bytes, 0x3C, 0x40);
    Put32(bytes, 0x40, 0x00004550);                // "PE\0\0"
    Put16(bytes, 0x44, 0x8664);                    // x86-64
    Put16(bytes, 0x46, 1);                         // one section
    Put16(bytes, 0x54, 240);                       // the optional header's size
    Put16(bytes, kOptional, 0x20B);                // PE32+
    Put32(bytes, kOptional + 60, kResourcePlace);  // the headers' size
    Put32(bytes, kOptional + 108, 16);             // data directories
    Put32(bytes, kOptional + 112 + 2 * 8, kResourceAddress);
    Put32(bytes, kOptional + 112 + 2 * 8 + 4, kResourceSize);
    for (int i = 0; i < 5; ++i) bytes[kSectionTable + i] = static_cast<uint8_t>(".rsrc"[i]);
    Put32(bytes, kSectionTable + 8, kResourceSize);
    Put32(bytes, kSectionTable + 12, kResourceAddress);
    Put32(bytes, kSectionTable + 16, kResourceSize);
    Put32(bytes, kSectionTable + 20, kResourcePlace);
    PutDirectory(bytes, 0x00, 2, 0x80000000u | 0x18);
    PutDirectory(bytes, 0x18, 1, 0x80000000u | 0x30);
    PutDirectory(bytes, 0x30, 0x409, kDataEntry);
    Put32(bytes, kResourcePlace + kDataEntry, kResourceAddress + 0x58);
    Put32(bytes, kResourcePlace + kDataEntry + 4, 16);
    return bytes;
}

TEST(ResourceLibrary, WholeLibraryPassesAlsoWithBytesAfterIt) {
    std::vector<uint8_t> bytes = SmallLibrary();
    EXPECT_TRUE(ResourceLibraryIsWhole(bytes));
    bytes.resize(bytes.size() + 4096, 0xCC);
    EXPECT_TRUE(ResourceLibraryIsWhole(bytes));
}

TEST(ResourceLibrary, EveryCutOfTheLibraryIsRefused) {
    const std::vector<uint8_t> bytes = SmallLibrary();
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(ResourceLibraryIsWhole(std::span(bytes.data(), size))) << "cut to " << size << " bytes";
    }
}

struct Damage {
    std::string what;
    std::function<void(std::vector<uint8_t>&)> apply;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.what;
}

class DamagedLibrary : public testing::TestWithParam<Damage> {};

TEST_P(DamagedLibrary, IsRefused) {
    std::vector<uint8_t> bytes = SmallLibrary();
    GetParam().apply(bytes);
    EXPECT_FALSE(ResourceLibraryIsWhole(bytes));
}

INSTANTIATE_TEST_SUITE_P(
    PointingPastTheFileOrSection, DamagedLibrary,
    testing::Values(
        Damage{"no program header", [](auto& b) { b[0] = 'X'; }},
        Damage{"no PE signature", [](auto& b) { b[0x41] = 'X'; }},
        Damage{"new header past the end", [](auto& b) { Put32(b, 0x3C, 0x7FFFFFF0); }},
        Damage{"unknown optional header", [](auto& b) { Put16(b, kOptional, 0x30B); }},
        Damage{"section table past the end", [](auto& b) { Put16(b, 0x46, 0xFFFF); }},
        Damage{"section bytes past the end", [](auto& b) { Put32(b, kSectionTable + 20, 0xFFFFFF00); }},
        Damage{"resource directory outside every section",
               [](auto& b) { Put32(b, kOptional + 112 + 2 * 8, 0x9000); }},
        Damage{"resource directory longer than its section",
               [](auto& b) { Put32(b, kOptional + 112 + 2 * 8 + 4, kResourceSize + 1); }},
        Damage{"resource bytes past its section",
               [](auto& b) { Put32(b, kResourcePlace + kDataEntry + 4, 0x10000); }},
        Damage{"resource outside every section",
               [](auto& b) { Put32(b, kResourcePlace + kDataEntry, 0x80000000u); }},
        Damage{"entry count past the directory", [](auto& b) { Put16(b, kResourcePlace + 14, 0xFFFF); }},
        Damage{"name past the directory",
               [](auto& b) { Put32(b, kResourcePlace + kNameEntry, 0x80000000u | 0x7FF0); }},
        Damage{"directory that holds itself",
               [](auto& b) { Put32(b, kResourcePlace + kNameEntry + 4, 0x80000000u | 0x18); }},
        Damage{"directory that holds the root",
               [](auto& b) { Put32(b, kResourcePlace + kNameEntry + 4, 0x80000000u); }}),
    [](const testing::TestParamInfo<Damage>& info) {
        std::string name;
        for (char c : info.param.what) name += c == ' ' ? '_' : c;
        return name;
    });

}  // namespace
}  // namespace zorva
