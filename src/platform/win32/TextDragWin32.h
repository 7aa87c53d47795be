// Drag-and-drop of plain text out of the program (copy only): the OLE session of the
// user-interface thread, and the drag loop with its data object and drop source.
#pragma once

#include <ole2.h>
#include <windows.h>

#include <string_view>

#include "Handles.h"

namespace zorva::win32 {

class TextDrag {
public:
    // OLE starts on the user-interface thread at the first drag (the start of the program
    // does without it) and lasts for this object's life.
    TextDrag() = default;
    TextDrag(const TextDrag&) = delete;
    TextDrag& operator=(const TextDrag&) = delete;
    ~TextDrag();

    // Drags the text, offered as Unicode and ANSI plain text with the copy effect only, and
    // returns when it has been dropped, refused or cancelled. Every drag feedback gives the
    // keyboard focus to focusHolder. Without OLE it returns at once.
    void Run(std::u16string_view text, HWND focusHolder);

private:
    // Starts OLE once, at the first call; true while it runs.
    bool StartOle();

    UniqueModule ole_;
    decltype(&DoDragDrop) doDragDrop_ = nullptr;
    decltype(&OleUninitialize) uninitialize_ = nullptr;
    bool oleTried_ = false;
    bool oleStarted_ = false;
};

}  // namespace zorva::win32
