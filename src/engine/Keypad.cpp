// Key tables of both keypads and the keypad builder's table part.
#include "engine/Keypad.h"

namespace zorva {
namespace {

using A = KeyAction;

// Full keypad (type 1): index, action, digit code, caption. Where each key sits on the face is
// the window's business (window/FaceGeometry), by the same index.
constexpr KeyRow kFullKeypadRows[] = {
    /*  0 */ {A::Close},
    /*  1 */ {A::Digit, '7'},
    /*  2 */ {A::Digit, '8'},
    /*  3 */ {A::Digit, '9'},
    /*  4 */ {A::Backspace},
    /*  5 */ {A::Digit, '4'},
    /*  6 */ {A::Digit, '5'},
    /*  7 */ {A::Digit, '6'},
    /*  8 */ {A::Add, 0, u"+"},
    /*  9 */ {A::Subtract, 0, u"-"},
    /* 10 */ {A::Digit, '1'},
    /* 11 */ {A::Digit, '2'},
    /* 12 */ {A::Digit, '3'},
    /* 13 */ {A::Multiply, 0, u"x"},
    /* 14 */ {A::Divide, 0, {}, CaptionRule::Division},
    /* 15 */ {A::Digit, '0'},
    /* 16 */ {A::DecimalPoint},
    /* 17 */ {A::Equals, 0, u"="},
    /* 18 */ {A::MemoryStore},
    /* 19 */ {A::ClearEntry},
    /* 20 */ {A::MemoryClear},
    /* 21 */ {A::Percent, 0, u"%"},
    /* 22 */ {A::SquareRoot, 0, {}, CaptionRule::SquareRoot},
    /* 23 */ {A::MemoryRecall, 0, u"MR"},
    /* 24 */ {A::Reciprocal, 0, u"1/x"},
    /* 25 */ {A::MemoryAdd},
    /* 26 */ {A::Negate},
    /* 27 */ {A::ClearAll},
};

// Compact keypad (every other type): index, action, digit code, caption.
constexpr KeyRow kCompactKeypadRows[] = {
    /*  0 */ {A::Close},
    /*  1 */ {A::Digit, '7'},
    /*  2 */ {A::Digit, '8'},
    /*  3 */ {A::Digit, '9'},
    /*  4 */ {A::Clear},
    /*  5 */ {A::Digit, '4'},
    /*  6 */ {A::Digit, '5'},
    /*  7 */ {A::Digit, '6'},
    /*  8 */ {A::Add, 0, u"+"},
    /*  9 */ {A::Subtract, 0, u"-"},
    /* 10 */ {A::Digit, '1'},
    /* 11 */ {A::Digit, '2'},
    /* 12 */ {A::Digit, '3'},
    /* 13 */ {A::Multiply, 0, u"x"},
    /* 14 */ {A::Divide, 0, {}, CaptionRule::Division},
    /* 15 */ {A::Digit, '0'},
    /* 16 */ {A::DecimalPoint},
    /* 17 */ {A::Equals, 0, u"="},
};

// Division and square-root captions come from the language; every Fixed row uses the caption
// stored in its row.
std::u16string_view CaptionFor(const KeyRow& row, const LanguageState& language) {
    switch (row.captionRule) {
        case CaptionRule::Division: return DivisionCaption(language);
        case CaptionRule::SquareRoot: return SquareRootCaption(language);
        case CaptionRule::Fixed: break;
    }
    return row.caption;
}

}  // namespace

// Any type other than Full gets the compact table of 18 keys against the full table's 28; indices
// 0 to 17 hold the same keys in both except index 4, Backspace on the full keypad and Clear on the
// compact one, which is why the keyboard map can share one set of indices.
std::span<const KeyRow> KeypadRows(KeypadType calcType) {
    if (calcType == KeypadType::Full) return kFullKeypadRows;
    return kCompactKeypadRows;
}

// Rows are copied in order, so a key's position in the result equals its row index, the index the
// keyboard map, the face and the tools use; captions are resolved here, so a language change takes
// a rebuild.
std::vector<CalculatorKey> BuildKeyTable(KeypadType calcType, const LanguageState& language) {
    const auto rows = KeypadRows(calcType);
    std::vector<CalculatorKey> keys;
    keys.reserve(rows.size());
    for (const KeyRow& row : rows) {
        keys.push_back({row.action, row.keyCode, std::u16string(CaptionFor(row, language))});
    }
    return keys;
}

// Returns the first row whose action matches, comparing keyCode only for Digit rows, so any
// keyCode works for other actions; in both tables every non-digit action and every digit code
// appears once, so the first match is the only one, and -1 means the keypad lacks the key, as for
// Percent on the compact keypad.
int FindKeyIndex(KeypadType calcType, KeyAction action, int16_t keyCode) {
    const auto rows = KeypadRows(calcType);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].action == action && (action != KeyAction::Digit || rows[i].keyCode == keyCode)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace zorva
