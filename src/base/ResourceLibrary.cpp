// The library's headers and resource directory, walked with every offset checked against the
// file's length before it is read.
#include "base/ResourceLibrary.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zorva {
namespace {

// Sizes and offsets follow the PE file format; all are 64-bit so sums with offsets read from the
// file cannot wrap.
constexpr uint64_t kDosHeaderSize = 64;
constexpr uint64_t kNewHeaderPlace = 0x3C;  // e_lfanew
constexpr uint64_t kFileHeaderSize = 20;    // IMAGE_FILE_HEADER
constexpr uint64_t kSectionHeaderSize = 40;
constexpr uint16_t kPe32 = 0x10B;
constexpr uint16_t kPe32Plus = 0x20B;
constexpr uint32_t kResourceDirectory = 2;
constexpr uint64_t kDirectoryHeaderSize = 16;  // IMAGE_RESOURCE_DIRECTORY
constexpr uint64_t kDirectoryEntrySize = 8;
constexpr uint64_t kDataEntrySize = 16;
// In a directory entry the high bit of the name marks a string name's offset, and the high bit of
// the target marks a subdirectory rather than a data entry.
constexpr uint32_t kHighBit = 0x80000000u;
// Type, name and language: a deeper tree, or one that visits more entries than a library of
// pictures could hold (entries that point back at a directory), is refused.
constexpr int kTreeDepth = 3;
constexpr uint32_t kMaxEntries = 100000;

class Bytes {
public:
    explicit Bytes(std::span<const uint8_t> file) : file_(file) {}
    // Compares size with what remains after at, so at + size is never formed: in a 10-byte file,
    // at 8 with size 4 fails because 4 > 2.
    bool Holds(uint64_t at, uint64_t size) const { return at <= file_.size() && size <= file_.size() - at; }
    std::optional<uint32_t> U16(uint64_t at) const {
        if (!Holds(at, 2)) return std::nullopt;
        return static_cast<uint32_t>(file_[at] | file_[at + 1] << 8);
    }
    // Built from two halves, so it fails when any of its four bytes lies past the end.
    std::optional<uint32_t> U32(uint64_t at) const {
        const auto low = U16(at);
        const auto high = U16(at + 2);
        if (!low || !high) return std::nullopt;
        return *low | *high << 16;
    }

private:
    std::span<const uint8_t> file_;
};

struct Section {
    uint32_t address = 0;  // in the loaded image
    uint32_t size = 0;     // of its bytes in the file
    uint32_t place = 0;    // in the file
};

// IsWhole reads the section list and the resource directory's place and size before the walk,
// which relies on both.
class Library {
public:
    explicit Library(std::span<const uint8_t> file) : bytes_(file) {}

    bool IsWhole() {
        const auto newHeader = bytes_.U32(kNewHeaderPlace);
        if (!bytes_.Holds(0, kDosHeaderSize) || bytes_.U16(0) != 0x5A4Du || !newHeader) return false;
        if (bytes_.U32(*newHeader) != 0x00004550u) return false;  // "PE\0\0"
        // The file header follows the 4-byte signature; its section count sits at offset 2 and the
        // optional header's size at 16.
        const uint64_t fileHeader = uint64_t{*newHeader} + 4;
        const auto sectionCount = bytes_.U16(fileHeader + 2);
        const auto optionalSize = bytes_.U16(fileHeader + 16);
        if (!sectionCount || !optionalSize) return false;
        const uint64_t optional = fileHeader + kFileHeaderSize;
        // The section table starts right after the optional header, 40 bytes per section.
        const uint64_t sections = optional + *optionalSize;
        if (!bytes_.Holds(optional, *optionalSize) ||
            !bytes_.Holds(sections, *sectionCount * kSectionHeaderSize))
            return false;
        const auto headersSize = bytes_.U32(optional + 60);  // SizeOfHeaders
        if (!headersSize || !bytes_.Holds(0, *headersSize)) return false;
        // The whole section table was held above, so ReadSections reads its fields without
        // checking each one.
        if (!ReadSections(sections, *sectionCount)) return false;

        const auto magic = bytes_.U16(optional);
        uint64_t directories = 0;
        // The data directory count lies 92 bytes into a PE32 optional header, 108 into a PE32+
        // one; 8-byte address-and-size pairs follow, the resource pair third.
        if (magic == kPe32) {
            directories = optional + 92;
        } else if (magic == kPe32Plus) {
            directories = optional + 108;
        } else {
            return false;
        }
        const auto directoryCount = bytes_.U32(directories);
        const uint64_t resourceEntry = directories + 4 + kResourceDirectory * 8;
        // A library without a resource directory holds no resources to find past its end.
        if (!directoryCount || *directoryCount <= kResourceDirectory) return true;
        if (resourceEntry + 8 > sections) return false;
        const auto resourceAddress = bytes_.U32(resourceEntry);
        const auto resourceSize = bytes_.U32(resourceEntry + 4);
        if (!resourceAddress || !resourceSize) return false;
        // An address and size both zero mean the library names no resources.
        if (*resourceAddress == 0 && *resourceSize == 0) return true;
        // The whole resource directory must lie in one section's file bytes; its file place is the
        // base every directory offset is added to.
        const auto root = FilePlace(*resourceAddress, *resourceSize);
        if (!root) return false;
        resources_ = *root;
        resourcesSize_ = *resourceSize;
        return WalkDirectory(0, 0);
    }

private:
    // A section of size 0 has no bytes in the file, so its place is not checked.
    bool ReadSections(uint64_t at, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i, at += kSectionHeaderSize) {
            Section section;
            section.address = *bytes_.U32(at + 12);
            section.size = *bytes_.U32(at + 16);
            section.place = *bytes_.U32(at + 20);
            if (section.size != 0 && !bytes_.Holds(section.place, section.size)) return false;
            sections_.push_back(section);
        }
        return true;
    }

    // Where the bytes [address, address + size) of the loaded image lie in the file: wholly in
    // one section's bytes, or nowhere.
    std::optional<uint64_t> FilePlace(uint32_t address, uint32_t size) const {
        // The first section holding the whole range wins: address 0x1000, size 0x200, place 0x400
        // maps 0x80 bytes at 0x1100 to file place 0x500.
        for (const Section& section : sections_) {
            if (address < section.address) continue;
            const uint64_t within = uint64_t{address} - section.address;
            if (within <= section.size && size <= section.size - within) return section.place + within;
        }
        return std::nullopt;
    }

    // Offsets count from the resource directory's start and must stay within its declared size,
    // tested without overflow as in Holds.
    bool InDirectory(uint64_t offset, uint64_t size) const {
        return offset <= resourcesSize_ && size <= resourcesSize_ - offset;
    }

    // Depth 0 holds types, 1 names and 2 languages, so a subdirectory named from depth 2 is
    // refused.
    bool WalkDirectory(uint64_t offset, int depth) {
        if (depth >= kTreeDepth || !InDirectory(offset, kDirectoryHeaderSize)) return false;
        const uint64_t at = resources_ + offset;
        // Named entries are counted at offset 12 and numbered ones at 14; the header was held, so
        // both reads succeed.
        const uint64_t count = uint64_t{*bytes_.U16(at + 12)} + *bytes_.U16(at + 14);
        if (!InDirectory(offset + kDirectoryHeaderSize, count * kDirectoryEntrySize)) return false;
        for (uint64_t i = 0; i < count; ++i) {
            // entries_ is never reset between directories, so targets leading back into a
            // directory still end the walk after 100000 entries.
            if (++entries_ > kMaxEntries) return false;
            const uint64_t entry = at + kDirectoryHeaderSize + i * kDirectoryEntrySize;
            const uint32_t name = *bytes_.U32(entry);
            const uint32_t target = *bytes_.U32(entry + 4);
            if ((name & kHighBit) != 0 && !NameIsWhole(name & ~kHighBit)) return false;
            const bool whole =
                (target & kHighBit) != 0 ? WalkDirectory(target & ~kHighBit, depth + 1) : DataIsWhole(target);
            if (!whole) return false;
        }
        return true;
    }

    // A name: its length in UTF-16 units, then the units.
    bool NameIsWhole(uint32_t offset) const {
        if (!InDirectory(offset, 2)) return false;
        return InDirectory(uint64_t{offset} + 2, uint64_t{*bytes_.U16(resources_ + offset)} * 2);
    }

    // A data entry's first two fields are an image address and size, not directory offsets, so
    // FilePlace maps them to the file.
    bool DataIsWhole(uint32_t offset) const {
        if (!InDirectory(offset, kDataEntrySize)) return false;
        const uint64_t at = resources_ + offset;
        return FilePlace(*bytes_.U32(at), *bytes_.U32(at + 4)).has_value();
    }

    Bytes bytes_;
    std::vector<Section> sections_;
    uint64_t resources_ = 0;
    uint64_t resourcesSize_ = 0;
    uint32_t entries_ = 0;
};

}  // namespace

bool ResourceLibraryIsWhole(std::span<const uint8_t> file) {
    return Library(file).IsWhole();
}

}  // namespace zorva
