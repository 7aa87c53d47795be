// The calculation engine: the current keypad's key table, what each key press does to the
// calculation, and the two display lines it owns as plain text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Keypad.h"
#include "engine/NumberText.h"
#include "locale/Language.h"

namespace zorva {

// The calculation behind the two lines.
struct CalculationState {
    double accumulator = 0;
    double lastOperand = 0;
    double memory = 0;
    std::optional<BinaryOp> pendingOp;
    std::optional<BinaryOp> lastOp;
    bool awaitingOperand = false;
    bool startNewNumber = false;
    bool signToggled = false;
};

// What one key press did.
struct KeyOutcome {
    bool linesChanged = false;  // either display line now shows other text
    bool closeAsked = false;    // the close key: the window runs its close sequence
    // The calculation was cleared (C, and the keypad build's clear): the host relay's cue for
    // the compact keypad's Enter.
    bool cleared = false;
};

class Calculator {
public:
    // regionalDecimal: the decimal separator of the user's regional number settings.
    explicit Calculator(char16_t regionalDecimal = u'.');

    // Table part of the keypad build: replaces the key table for calcType and the language,
    // then clears the calculation.
    KeyOutcome BuildKeypad(KeypadType calcType, const LanguageState& language);

    // Carries out a press of the current keypad's key with this action (and, for a digit key,
    // this digit character). A key the keypad does not have does nothing. The close key only
    // asks for the close: the engine does nothing more for that press.
    KeyOutcome Press(KeyAction action, char16_t digit = 0);
    // Clears the calculation and both lines.
    KeyOutcome ClearCalc();

    KeypadType CalcType() const { return calcType_; }
    std::span<const CalculatorKey> Keys() const { return keys_; }
    // The current keypad's key with this action (and digit), or nothing.
    const CalculatorKey* FindKey(KeyAction action, char16_t digit = 0) const;
    int KeyCount() const { return static_cast<int>(keys_.size()); }

    // The separator the decimal key types ('.' or ','), chosen by the face set-up.
    void SetDecimalSeparator(char16_t separator) {
        decimalSeparator_ = separator;
        format_.SetFaceSeparator(separator);
    }
    char16_t DecimalSeparator() const { return decimalSeparator_; }
    const NumberFormat& Format() const { return format_; }

    // The two display lines: the number line and the expression line.
    std::u16string_view NumberLine() const { return numberLine_; }
    std::u16string_view ExpressionLine() const { return expressionLine_; }

    // The calculation behind the lines, for tests and tools.
    CalculationState State() const;

private:
    void DigitKey(const CalculatorKey& key);
    void ClearEntry();
    void DeleteLastChar();
    void MemoryKey(const CalculatorKey& key);
    void FunctionKey(const CalculatorKey& key);
    void ToggleSign();
    // Stages the expression line, followed (kept apart) by the number line when that holds a
    // cleared entry the expression does not show: what a key taking the number as an operand
    // extends.
    void StageExpressionWithOperand();
    // Length of the number line's text at the end of expression, if it ends with it.
    std::optional<std::size_t> NumberTailLength(std::u16string_view expression) const;
    void OperatorKey(const CalculatorKey& key);
    void ApplyPendingOp(double x);
    void EqualsKey(const CalculatorKey& key);
    void AddDecimalPoint();

    // Shows the staged lines (each when staged) unless the key pressed staged a number the number
    // line refuses, then empties them.
    void RefreshDisplay(std::optional<KeyAction> pressed = std::nullopt);
    bool StagedNumberAcceptable(std::optional<KeyAction> pressed) const;
    void StripLeadingZeros();
    void StripLeadingZeros(std::u16string& text) const;

    NumberFormat format_;

    // Keypad.
    KeypadType calcType_ = KeypadType::Full;
    std::vector<CalculatorKey> keys_;

    // Engine fields.
    bool signToggled_ = false;
    // What a key writes to the number line and the expression line, shown by the refresh.
    std::u16string stagedNumber_;
    std::u16string stagedExpression_;
    double accumulator_ = 0;
    double lastOperand_ = 0;
    std::optional<BinaryOp> pendingOp_;
    bool awaitingOperand_ = false;
    // The operation a further equals repeats.
    std::optional<BinaryOp> lastOp_;
    double memory_ = 0;
    bool startNewNumber_ = false;
    // Clear entry left a result in the expression: the 0 on the number line is not written yet.
    bool unwrittenEntry_ = false;
    char16_t decimalSeparator_ = 0;  // none until the face set-up chooses one

    // The display lines.
    std::u16string numberLine_;
    std::u16string expressionLine_;
};

// Presses the current keypad's key at this index of its key table (the window's face and the
// tools name keys by index); other indices do nothing.
KeyOutcome PressKeyAt(Calculator& calc, int index);

}  // namespace zorva
