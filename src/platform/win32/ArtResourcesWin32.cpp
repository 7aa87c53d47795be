// The resource library is checked before the loader sees it: the loader maps a cut-short file as
// if it were whole, and reading a picture past its end faults inside LoadImageW.
#include "ArtResourcesWin32.h"

#include <cstdint>
#include <span>

#include "base/ResourceLibrary.h"

namespace zorva::win32 {
namespace {

// A read-only view of a whole file, unmapped at the end of its scope.
class FileView {
public:
    explicit FileView(HANDLE file) {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file, &size) || size.QuadPart <= 0 ||
            static_cast<uint64_t>(size.QuadPart) > SIZE_MAX)
            return;
        const UniqueHandle mapping(CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr));
        if (!mapping) return;
        data_ = static_cast<const uint8_t*>(MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, 0));
        if (data_ != nullptr) size_ = static_cast<std::size_t>(size.QuadPart);
    }
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;
    ~FileView() {
        if (data_ != nullptr) UnmapViewOfFile(data_);
    }
    std::span<const uint8_t> Bytes() const { return {data_, size_}; }

private:
    const uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace

UniqueModule OpenResourceLibrary(const std::wstring& path) {
    // Held open without write sharing until the loader has the library, so that the file checked
    // is the file loaded.
    const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return UniqueModule();
    const UniqueHandle file(opened);
    {
        const FileView view(file.Get());
        if (!ResourceLibraryIsWhole(view.Bytes())) return UniqueModule();
    }
    return UniqueModule(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

}  // namespace zorva::win32
