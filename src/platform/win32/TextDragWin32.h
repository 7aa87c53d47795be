// Drag-and-drop of plain text out of the program (copy only): the OLE session of the
// user-interface thread, and the drag loop with its data object and drop source.
#pragma once

#include <windows.h>

#include <string_view>

namespace zorva::win32 {

class TextDrag {
public:
    // Starts OLE on the calling thread, the user-interface thread, for this object's life.
    TextDrag();
    TextDrag(const TextDrag&) = delete;
    TextDrag& operator=(const TextDrag&) = delete;
    ~TextDrag();

    // Drags the text, offered as Unicode and ANSI plain text with the copy effect only, and
    // returns when it has been dropped, refused or cancelled. Every drag feedback gives the
    // keyboard focus to focusHolder. Without OLE it returns at once.
    void Run(std::u16string_view text, HWND focusHolder);

private:
    bool oleStarted_ = false;
};

}  // namespace zorva::win32
