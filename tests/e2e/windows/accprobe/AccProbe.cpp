// Reads and drives the calculator through Microsoft Active Accessibility from outside, as a
// screen reader does: AccessibleObjectFromWindow on the calculator's client area, then its
// children by id.
//
//   accprobe tree          "face NAME|ROLE|CHILDREN", then one line per child:
//                          "ID|NAME|ROLE|L T W H|DEFAULT ACTION|VALUE|STATES|SHORTCUT" (ROLE as a
//                          number, STATES as words: "focusable focused checked readonly")
//   accprobe press NAME... the default action of each child of that name, in order; exit 1
//                          when one is missing or its action fails
//   accprobe focus         the child that holds the focus: "ID NAME"
//   accprobe walk          the children by accNavigate: from the first child on by "next", then
//                          from the last back by "previous", each a line of names "A|B|..."
//   accprobe navigate NAME DIR...  the child reached from NAME by each direction (up, down,
//                          left, right, next, previous), one line each: its name or "none"
//   accprobe popup tree|press|focus ...  the same of the open keypad pop-up
//   accprobe events MS     listens MS milliseconds for the events of the calculator's children
//                          and pop-up: "namechange ID" / "valuechange ID", "focus face ID" /
//                          "focus popup ID", "menustart" / "menuend"
#include <fcntl.h>
#include <io.h>
#include <ole2.h>
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>

#include "../Utf8Text.h"

namespace {

constexpr wchar_t kCalculatorCaption[] = L"ZORVAcalculator";
constexpr wchar_t kPopupClass[] = L"ZORVAkeypadPopup";

VARIANT Child(LONG id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::wstring Take(BSTR text) {
    std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return taken;
}

std::wstring NameOf(IAccessible* face, LONG id) {
    BSTR name = nullptr;
    face->get_accName(Child(id), &name);
    return Take(name);
}

IAccessible* Face(bool popup) {
    const HWND window = popup ? FindWindowW(kPopupClass, nullptr) : FindWindowW(nullptr, kCalculatorCaption);
    if (window == nullptr) return nullptr;
    IAccessible* face = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&face)))) {
        return nullptr;
    }
    return face;
}

std::wstring States(IAccessible* face, LONG id) {
    VARIANT state{};
    face->get_accState(Child(id), &state);
    std::wstring words;
    const std::pair<LONG, const wchar_t*> kWords[] = {{STATE_SYSTEM_FOCUSABLE, L"focusable"},
                                                      {STATE_SYSTEM_FOCUSED, L"focused"},
                                                      {STATE_SYSTEM_CHECKED, L"checked"},
                                                      {STATE_SYSTEM_READONLY, L"readonly"}};
    for (const auto& [bit, word] : kWords) {
        if ((state.lVal & bit) == 0) continue;
        if (!words.empty()) words += L' ';
        words += word;
    }
    return words;
}

int Focus(IAccessible* face) {
    VARIANT focus{};
    if (face->get_accFocus(&focus) != S_OK || focus.vt != VT_I4) return 1;
    PrintLine(std::to_wstring(focus.lVal) + L" " + NameOf(face, focus.lVal));
    return 0;
}

int Tree(IAccessible* face) {
    LONG count = 0;
    face->get_accChildCount(&count);
    VARIANT role{};
    face->get_accRole(Child(CHILDID_SELF), &role);
    PrintLine(L"face " + NameOf(face, CHILDID_SELF) + L"|" + std::to_wstring(role.lVal) + L"|" +
              std::to_wstring(count));
    for (LONG id = 1; id <= count; ++id) {
        VARIANT childRole{};
        face->get_accRole(Child(id), &childRole);
        LONG left = 0, top = 0, width = 0, height = 0;
        face->accLocation(&left, &top, &width, &height, Child(id));
        BSTR action = nullptr, value = nullptr, shortcut = nullptr;
        face->get_accDefaultAction(Child(id), &action);
        face->get_accValue(Child(id), &value);
        face->get_accKeyboardShortcut(Child(id), &shortcut);
        PrintLine(std::to_wstring(id) + L"|" + NameOf(face, id) + L"|" + std::to_wstring(childRole.lVal) +
                  L"|" + std::to_wstring(left) + L" " + std::to_wstring(top) + L" " + std::to_wstring(width) +
                  L" " + std::to_wstring(height) + L"|" + Take(action) + L"|" + Take(value) + L"|" +
                  States(face, id) + L"|" + Take(shortcut));
    }
    return 0;
}

int Press(IAccessible* face, int count, wchar_t** names) {
    for (int i = 0; i < count; ++i) {
        LONG children = 0;
        face->get_accChildCount(&children);
        LONG found = 0;
        for (LONG id = 1; id <= children && found == 0; ++id) {
            if (NameOf(face, id) == names[i]) found = id;
        }
        if (found == 0 || FAILED(face->accDoDefaultAction(Child(found)))) {
            PrintLine(std::wstring(L"cannot press ") + names[i]);
            return 1;
        }
    }
    return 0;
}

// The name of the child a walk reaches, or "" where it reaches none (S_FALSE).
std::wstring Reached(IAccessible* face, LONG from, LONG direction) {
    VARIANT end{};
    if (face->accNavigate(direction, Child(from), &end) != S_OK || end.vt != VT_I4) return L"";
    return NameOf(face, end.lVal);
}

LONG IdOf(IAccessible* face, const std::wstring& name) {
    LONG children = 0;
    face->get_accChildCount(&children);
    for (LONG id = 1; id <= children; ++id) {
        if (NameOf(face, id) == name) return id;
    }
    return 0;
}

int Walk(IAccessible* face) {
    LONG children = 0;
    face->get_accChildCount(&children);
    for (const auto& [start, step] :
         {std::pair{NAVDIR_FIRSTCHILD, NAVDIR_NEXT}, std::pair{NAVDIR_LASTCHILD, NAVDIR_PREVIOUS}}) {
        std::wstring names;
        VARIANT at{};
        HRESULT result = face->accNavigate(start, Child(CHILDID_SELF), &at);
        // At most one step per child: a walk that goes round would not end.
        for (LONG steps = 0; result == S_OK && at.vt == VT_I4 && steps <= children; ++steps) {
            if (!names.empty()) names += L'|';
            names += NameOf(face, at.lVal);
            const LONG id = at.lVal;
            at = VARIANT{};
            result = face->accNavigate(step, Child(id), &at);
        }
        if (result != S_FALSE) return 1;
        PrintLine(names);
    }
    return 0;
}

int Navigate(IAccessible* face, int count, wchar_t** args) {
    if (count < 2) return 2;
    const LONG from = IdOf(face, args[0]);
    if (from == 0) return 1;
    const std::pair<const wchar_t*, LONG> kDirections[] = {
        {L"up", NAVDIR_UP},       {L"down", NAVDIR_DOWN}, {L"left", NAVDIR_LEFT},
        {L"right", NAVDIR_RIGHT}, {L"next", NAVDIR_NEXT}, {L"previous", NAVDIR_PREVIOUS}};
    for (int i = 1; i < count; ++i) {
        LONG direction = 0;
        for (const auto& [word, navDir] : kDirections) {
            if (std::wstring(args[i]) == word) direction = navDir;
        }
        if (direction == 0) return 2;
        const std::wstring reached = Reached(face, from, direction);
        PrintLine(reached.empty() ? L"none" : reached);
    }
    return 0;
}

DWORD calculatorProcess = 0;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != calculatorProcess || object != OBJID_CLIENT) return;
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    const bool popup = std::wstring(className) == kPopupClass;
    switch (event) {
        case EVENT_SYSTEM_MENUPOPUPSTART: PrintLine(L"menustart"); return;
        case EVENT_SYSTEM_MENUPOPUPEND: PrintLine(L"menuend"); return;
        default: break;
    }
    if (child == CHILDID_SELF) return;
    switch (event) {
        case EVENT_OBJECT_FOCUS:
            PrintLine((popup ? L"focus popup " : L"focus face ") + std::to_wstring(child));
            break;
        case EVENT_OBJECT_NAMECHANGE: PrintLine(L"namechange " + std::to_wstring(child)); break;
        case EVENT_OBJECT_VALUECHANGE: PrintLine(L"valuechange " + std::to_wstring(child)); break;
        default: break;
    }
}

int Events(DWORD milliseconds) {
    const HWND window = FindWindowW(nullptr, kCalculatorCaption);
    if (window == nullptr) return 1;
    GetWindowThreadProcessId(window, &calculatorProcess);
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, OnEvent,
                                               calculatorProcess, 0, WINEVENT_OUTOFCONTEXT);
    const HWINEVENTHOOK menuHook =
        SetWinEventHook(EVENT_SYSTEM_MENUPOPUPSTART, EVENT_SYSTEM_MENUPOPUPEND, nullptr, OnEvent,
                        calculatorProcess, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr || menuHook == nullptr) return 1;
    PrintLine(L"listening");
    const DWORD until = GetTickCount() + milliseconds;
    while (GetTickCount() < until) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    UnhookWinEvent(menuHook);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    const bool popup = argc > 1 && std::wstring(argv[1]) == L"popup";
    if (popup) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: accprobe [popup] tree | press NAME... | focus | walk | navigate NAME DIR... | "
                     "events MS\n");
        return 2;
    }
    const std::wstring command = argv[1];
    if (command == L"events" && argc > 2) return Events(static_cast<DWORD>(_wtoi(argv[2])));
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* face = Face(popup);
    if (face == nullptr) return 1;
    int result = 2;
    if (command == L"tree") result = Tree(face);
    if (command == L"press") result = Press(face, argc - 2, argv + 2);
    if (command == L"focus") result = Focus(face);
    if (command == L"walk") result = Walk(face);
    if (command == L"navigate") result = Navigate(face, argc - 2, argv + 2);
    face->Release();
    CoUninitialize();
    return result;
}
