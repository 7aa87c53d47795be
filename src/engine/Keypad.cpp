// Key tables of both keypads and the keypad builder's table part.
#include "engine/Keypad.h"

namespace zorva {
namespace {

using A = KeyAction;

// Full keypad (type 1): index, rectangle, action, digit code, caption.
constexpr KeyRow kFullKeypadRows[] = {
    /*  0 */ {{152, 9, 164, 21}, A::Close},
    /*  1 */ {{34, 97, 59, 122}, A::Digit, '7'},
    /*  2 */ {{60, 97, 85, 122}, A::Digit, '8'},
    /*  3 */ {{86, 97, 111, 122}, A::Digit, '9'},
    /*  4 */ {{8, 63, 59, 88}, A::Backspace},
    /*  5 */ {{34, 123, 59, 148}, A::Digit, '4'},
    /*  6 */ {{60, 123, 85, 148}, A::Digit, '5'},
    /*  7 */ {{86, 123, 111, 148}, A::Digit, '6'},
    /*  8 */ {{112, 175, 137, 200}, A::Add, 0, u"+"},
    /*  9 */ {{112, 149, 137, 174}, A::Subtract, 0, u"-"},
    /* 10 */ {{34, 149, 59, 174}, A::Digit, '1'},
    /* 11 */ {{60, 149, 85, 174}, A::Digit, '2'},
    /* 12 */ {{86, 149, 111, 174}, A::Digit, '3'},
    /* 13 */ {{112, 123, 137, 148}, A::Multiply, 0, u"x"},
    /* 14 */ {{112, 97, 137, 122}, A::Divide, 0, {}, CaptionRule::Division},
    /* 15 */ {{34, 175, 59, 200}, A::Digit, '0'},
    /* 16 */ {{86, 175, 111, 200}, A::DecimalPoint},
    /* 17 */ {{138, 175, 163, 200}, A::Equals, 0, u"="},
    /* 18 */ {{8, 149, 33, 174}, A::MemoryStore},
    /* 19 */ {{112, 63, 137, 88}, A::ClearEntry},
    /* 20 */ {{8, 97, 33, 122}, A::MemoryClear},
    /* 21 */ {{138, 123, 163, 148}, A::Percent, 0, u"%"},
    /* 22 */ {{138, 97, 163, 122}, A::SquareRoot, 0, {}, CaptionRule::SquareRoot},
    /* 23 */ {{8, 123, 33, 148}, A::MemoryRecall, 0, u"MR"},
    /* 24 */ {{138, 149, 163, 174}, A::Reciprocal, 0, u"1/x"},
    /* 25 */ {{8, 175, 33, 200}, A::MemoryAdd},
    /* 26 */ {{60, 175, 85, 200}, A::Negate},
    /* 27 */ {{138, 63, 163, 88}, A::ClearAll},
};

// Compact keypad (every other type): index, rectangle, action, digit code, caption.
constexpr KeyRow kCompactKeypadRows[] = {
    /*  0 */ {{190, 19, 205, 34}, A::Close},
    /*  1 */ {{20, 102, 51, 133}, A::Digit, '7'},
    /*  2 */ {{54, 102, 85, 133}, A::Digit, '8'},
    /*  3 */ {{88, 102, 119, 133}, A::Digit, '9'},
    /*  4 */ {{135, 101, 201, 133}, A::Clear},
    /*  5 */ {{20, 136, 51, 167}, A::Digit, '4'},
    /*  6 */ {{54, 136, 85, 167}, A::Digit, '5'},
    /*  7 */ {{88, 136, 119, 167}, A::Digit, '6'},
    /*  8 */ {{136, 136, 167, 167}, A::Add, 0, u"+"},
    /*  9 */ {{170, 136, 210, 167}, A::Subtract, 0, u"-"},
    /* 10 */ {{20, 170, 51, 201}, A::Digit, '1'},
    /* 11 */ {{54, 170, 85, 201}, A::Digit, '2'},
    /* 12 */ {{88, 170, 119, 201}, A::Digit, '3'},
    /* 13 */ {{136, 170, 167, 201}, A::Multiply, 0, u"x"},
    /* 14 */ {{170, 170, 201, 201}, A::Divide, 0, {}, CaptionRule::Division},
    /* 15 */ {{20, 204, 83, 235}, A::Digit, '0'},
    /* 16 */ {{88, 204, 119, 235}, A::DecimalPoint},
    /* 17 */ {{135, 204, 201, 235}, A::Equals, 0, u"="},
};

std::u16string_view CaptionFor(const KeyRow& row, const LanguageState& language) {
    switch (row.captionRule) {
        case CaptionRule::Division: return DivisionCaption(language);
        case CaptionRule::SquareRoot: return SquareRootCaption(language);
        case CaptionRule::Fixed: break;
    }
    return row.caption;
}

}  // namespace

std::span<const KeyRow> KeypadRows(KeypadType calcType) {
    if (calcType == KeypadType::Full) return kFullKeypadRows;
    return kCompactKeypadRows;
}

std::vector<CalculatorKey> BuildKeyTable(KeypadType calcType, const LanguageState& language) {
    const auto rows = KeypadRows(calcType);
    std::vector<CalculatorKey> keys;
    keys.reserve(rows.size());
    for (const KeyRow& row : rows) {
        keys.push_back({row.rect, row.action, row.keyCode, std::u16string(CaptionFor(row, language))});
    }
    return keys;
}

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
