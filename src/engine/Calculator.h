// The calculation engine: the current keypad's key table, what each key press does to the
// calculation, and the two display lines it owns as plain text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Keypad.h"
#include "engine/KeystrokeLibrary.h"
#include "engine/NumberText.h"
#include "locale/Language.h"

namespace zorva {

class Calculator {
public:
    // regionalDecimal: the decimal separator of the user's regional number settings.
    explicit Calculator(KeystrokeLibrary& keystrokes, char16_t regionalDecimal = u'.');

    // Table part of the keypad build: replaces the key table for calcType and the language,
    // then clears the calculation (which may press Enter in the compact keypad).
    void BuildKeypad(int32_t calcType, const LanguageState& language);

    // Carries out a press of key CurrentKey(). Indices outside the table are ignored.
    void DispatchKey();
    // Clears the calculation and both lines.
    void ClearCalc();

    // Called by the close key (after which the engine does nothing more for that press).
    void SetCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }

    void SetCurrentKey(int16_t index) { currentKey_ = index; }
    int16_t CurrentKey() const { return currentKey_; }
    void SetKeypadSwitched() { keypadSwitched_ = true; }
    bool KeypadSwitched() const { return keypadSwitched_; }
    int32_t CalcType() const { return calcType_; }
    std::span<const CalculatorKey> Keys() const { return keys_; }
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

    // Calculation state, readable for tests and tools.
    double Accumulator() const { return accumulator_; }
    double LastOperand() const { return lastOperand_; }
    double Memory() const { return memory_; }
    KeyAction PendingOp() const { return static_cast<KeyAction>(pendingOp_); }
    int32_t PendingOpCode() const { return pendingOp_; }
    int32_t LastOpCode() const { return lastOp_; }
    bool AwaitingOperand() const { return awaitingOperand_; }
    bool StartNewNumber() const { return startNewNumber_; }
    bool SignToggled() const { return signToggled_; }

private:
    const CalculatorKey& CurrentKeyRecord() const { return keys_[static_cast<std::size_t>(currentKey_)]; }
    bool CurrentKeyIsValid() const { return currentKey_ >= 0 && currentKey_ < KeyCount(); }

    void DigitKey();
    void ClearEntry();
    void DeleteLastChar();
    void MemoryKey();
    void FunctionKey();
    void ToggleSign();
    // Stages the expression line, followed (kept apart) by the number line when that holds a
    // cleared entry the expression does not show: what a key taking the number as an operand
    // extends.
    void StageExpressionWithOperand();
    // Length of the number line's text at the end of expression, if it ends with it.
    std::optional<std::size_t> NumberTailLength(std::u16string_view expression) const;
    void OperatorKey();
    void ApplyPendingOp(double x);
    void EqualsKey();
    void AddDecimalPoint();

    void RefreshDisplay();
    bool InputAcceptable() const;
    void StripLeadingZeros();
    void StripLeadingZeros(std::u16string& text) const;

    KeystrokeLibrary& keystrokes_;
    NumberFormat format_;
    std::function<void()> onClose_;

    // Keypad.
    int32_t calcType_ = 0;
    std::vector<CalculatorKey> keys_;
    int16_t currentKey_ = -1;
    bool keypadSwitched_ = false;

    // Engine fields.
    bool signToggled_ = false;
    std::u16string newInputText_;
    std::u16string newOutputText_;
    double accumulator_ = 0;
    double lastOperand_ = 0;
    int32_t pendingOp_ = 0;
    bool awaitingOperand_ = false;
    int32_t lastOp_ = 0;
    double memory_ = 0;
    bool startNewNumber_ = false;
    // Clear entry left a result in the expression: the 0 on the number line is not written yet.
    bool unwrittenEntry_ = false;
    char16_t decimalSeparator_ = 0;  // none until the face set-up chooses one

    // The display lines.
    std::u16string numberLine_;
    std::u16string expressionLine_;
};

}  // namespace zorva
