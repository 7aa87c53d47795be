// The calculation engine: key dispatch, the key handlers and the display refresh.
//
// Failing steps (division by zero, overflow, a text that is not a number, a negative length)
// throw EngineFailure. Press and ClearCalc catch it: the rest of the handler is skipped,
// texts already staged are still shown.
#include "engine/Calculator.h"

#include <algorithm>
#include <cmath>

namespace zorva {
namespace {

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::u16string_view text, std::u16string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// What goes before a new number's first character: a space, unless the expression already
// ends with one, is empty, or is the lone "0" the number replaces. A result is never run into
// the next number ("16 Sqrt = 4 7", not "16 Sqrt = 47").
std::u16string_view GapBeforeNewNumber(std::u16string_view expression) {
    const bool apart = expression.empty() || expression.back() == u' ' || TrimSpaces(expression) == u"0";
    return apart ? u"" : u" ";
}

double Finite(double x) {
    if (!std::isfinite(x)) throw EngineFailure{};
    return x;
}

// Keys after which a cleared entry that the expression does not show is still unwritten:
// they neither read the number line as an operand nor put a number there.
constexpr KeyAction kKeepUnwrittenEntry[] = {KeyAction::Negate,     KeyAction::MemoryStore,
                                             KeyAction::MemoryAdd,  KeyAction::Backspace,
                                             KeyAction::ClearEntry, KeyAction::MemoryClear};

bool KeepsUnwrittenEntry(KeyAction action) {
    return std::find(std::begin(kKeepUnwrittenEntry), std::end(kKeepUnwrittenEntry), action) !=
           std::end(kKeepUnwrittenEntry);
}

}  // namespace

Calculator::Calculator(char16_t regionalDecimal) : format_(regionalDecimal) {}

KeyOutcome Calculator::BuildKeypad(KeypadType calcType, const LanguageState& language) {
    calcType_ = calcType;
    keys_ = BuildKeyTable(calcType, language);
    return ClearCalc();
}

const CalculatorKey* Calculator::FindKey(KeyAction action, char16_t digit) const {
    for (const CalculatorKey& key : keys_) {
        if (key.action == action && (action != KeyAction::Digit || key.keyCode == digit)) return &key;
    }
    return nullptr;
}

KeyOutcome Calculator::Press(KeyAction action, char16_t digit) {
    const CalculatorKey* found = FindKey(action, digit);
    if (found == nullptr) return {};
    // The close key is the window's business: the calculation stays as it is.
    if (action == KeyAction::Close) return {.closeAsked = true};
    const CalculatorKey& key = *found;
    const std::u16string numberBefore = numberLine_;
    const std::u16string expressionBefore = expressionLine_;
    KeyOutcome outcome;
    bool failed = false;
    try {
        switch (action) {
            case KeyAction::Digit: DigitKey(key); break;
            case KeyAction::Clear:
            case KeyAction::ClearAll: outcome = ClearCalc(); break;
            case KeyAction::Close: break;
            case KeyAction::Backspace: DeleteLastChar(); break;
            case KeyAction::MemoryStore:
            case KeyAction::MemoryRecall:
            case KeyAction::MemoryClear:
            case KeyAction::MemoryAdd: MemoryKey(key); break;
            case KeyAction::Negate:
            case KeyAction::Percent:
            case KeyAction::SquareRoot:
            case KeyAction::Reciprocal: FunctionKey(key); break;
            case KeyAction::ClearEntry: ClearEntry(); break;
            case KeyAction::Add:
            case KeyAction::Multiply:
            case KeyAction::Subtract:
            case KeyAction::Divide: OperatorKey(key); break;
            case KeyAction::Equals: EqualsKey(key); break;
            case KeyAction::DecimalPoint: AddDecimalPoint(); break;
        }
    } catch (const EngineFailure&) {
        // The failing handler is abandoned; the steps below still run.
        failed = true;
    }
    if (!failed && !KeepsUnwrittenEntry(action)) unwrittenEntry_ = false;
    // A number can be extended after the decimal key, the sign key and backspace; every
    // other non-digit key starts a new one.
    if (action != KeyAction::Digit && action != KeyAction::DecimalPoint && action != KeyAction::Negate &&
        action != KeyAction::Backspace) {
        startNewNumber_ = true;
    }
    if (action != KeyAction::Clear && action != KeyAction::ClearAll) RefreshDisplay(action);
    outcome.linesChanged = numberLine_ != numberBefore || expressionLine_ != expressionBefore;
    return outcome;
}

KeyOutcome PressKeyAt(Calculator& calc, int index) {
    if (index < 0 || index >= calc.KeyCount()) return {};
    const CalculatorKey& key = calc.Keys()[static_cast<std::size_t>(index)];
    return calc.Press(key.action, static_cast<char16_t>(key.keyCode));
}

CalculationState Calculator::State() const {
    return {accumulator_, lastOperand_,     memory_,         pendingOp_,
            lastOp_,      awaitingOperand_, startNewNumber_, signToggled_};
}

KeyOutcome Calculator::ClearCalc() {
    const std::u16string numberBefore = numberLine_;
    const std::u16string expressionBefore = expressionLine_;
    signToggled_ = false;
    accumulator_ = 0;
    lastOperand_ = 0;
    pendingOp_.reset();
    unwrittenEntry_ = false;
    stagedNumber_ = u"0";
    stagedExpression_ = u"0";
    startNewNumber_ = true;
    try {
        RefreshDisplay();
    } catch (const EngineFailure&) {
        // A failing refresh leaves the lines as they were; the calculation is cleared anyway.
    }
    return {.linesChanged = numberLine_ != numberBefore || expressionLine_ != expressionBefore,
            .cleared = true};
}

void Calculator::DigitKey(const CalculatorKey& key) {
    const char16_t digit = static_cast<char16_t>(key.keyCode);
    if (startNewNumber_) {
        signToggled_ = false;
        if (TrimSpaces(expressionLine_) == u"0") expressionLine_.clear();
        numberLine_.clear();
        startNewNumber_ = false;
        stagedExpression_.assign(expressionLine_)
            .append(GapBeforeNewNumber(expressionLine_))
            .push_back(digit);
    } else {
        stagedExpression_.assign(expressionLine_).push_back(digit);
    }
    stagedNumber_.assign(numberLine_).push_back(digit);
    awaitingOperand_ = false;
}

void Calculator::ClearEntry() {
    if (awaitingOperand_) return;
    // The number is cut from the end of the expression only when the expression really ends
    // with it and it is not a result: equals writes a space after its result, a function key
    // writes its result after "= ".
    const std::u16string_view expression = expressionLine_;
    const auto head =
        expression.substr(0, expression.size() - std::min(expression.size(), numberLine_.size()));
    if (EndsWith(expression, numberLine_) && !EndsWith(head, u"= ")) {
        stagedExpression_.assign(head);
        if (stagedExpression_.empty()) stagedExpression_ = u"0";
        unwrittenEntry_ = false;
    } else {
        // The record keeps its last value; the 0 is written when a key takes it as an operand.
        stagedExpression_.assign(expression);
        unwrittenEntry_ = true;
    }
    stagedNumber_ = u"0";
    signToggled_ = false;
}

void Calculator::DeleteLastChar() {
    // Backspace edits only a number being typed; results and the record stay as they are.
    if (numberLine_.empty() || startNewNumber_) return;
    const auto shorterBy1 = [](std::u16string_view text) {
        return LeftOf(text, static_cast<std::ptrdiff_t>(text.size()) - 1);
    };
    stagedExpression_.assign(shorterBy1(expressionLine_));
    stagedNumber_.assign(shorterBy1(numberLine_));
    // Never leave a non-number behind (a lone "-" after a sign change): clear the entry.
    if (numberLine_.size() == 1 || !format_.IsNumber(stagedNumber_)) ClearEntry();
}

void Calculator::AddDecimalPoint() {
    if (startNewNumber_) {
        stagedNumber_ = u"0";
        stagedNumber_.push_back(decimalSeparator_);
        stagedExpression_.assign(expressionLine_)
            .append(GapBeforeNewNumber(expressionLine_))
            .append(stagedNumber_);
        startNewNumber_ = false;
    } else {
        stagedNumber_.assign(numberLine_).push_back(decimalSeparator_);
        stagedExpression_.assign(expressionLine_).push_back(decimalSeparator_);
    }
}

void Calculator::OperatorKey(const CalculatorKey& key) {
    const std::optional<BinaryOp> op = BinaryOpOf(key.action);
    const std::u16string& caption = key.caption;
    if (!pendingOp_) {
        pendingOp_ = op;
        const auto number = TrimSpaces(numberLine_);
        accumulator_ = number.empty() ? 0 : format_.TextToNumber(number);
        awaitingOperand_ = true;
        StageExpressionWithOperand();
        stagedExpression_.append(u" ").append(caption).append(u" ");
    } else if (awaitingOperand_) {
        if (op == pendingOp_) return;
        // An operator right after another replaces it.
        lastOp_ = pendingOp_;
        pendingOp_ = op;
        expressionLine_.resize(
            LeftOf(expressionLine_, static_cast<std::ptrdiff_t>(expressionLine_.size()) - 2).size());
        stagedExpression_.assign(expressionLine_).append(caption).append(u" ");
    } else {
        // Chained evaluation, strictly left to right.
        ApplyPendingOp(format_.TextToNumber(numberLine_));
        pendingOp_ = op;
        awaitingOperand_ = true;
        StageExpressionWithOperand();
        stagedExpression_.append(u" ").append(caption).append(u" ");
    }
}

void Calculator::ApplyPendingOp(double x) {
    if (pendingOp_) {
        switch (*pendingOp_) {
            case BinaryOp::Add: accumulator_ = Finite(accumulator_ + x); break;
            case BinaryOp::Subtract: accumulator_ = Finite(accumulator_ - x); break;
            case BinaryOp::Multiply: accumulator_ = Finite(accumulator_ * x); break;
            case BinaryOp::Divide:
                if (x == 0) throw EngineFailure{};
                accumulator_ = Finite(accumulator_ / x);
                break;
        }
    }
    stagedNumber_.clear();
    format_.AppendShortNumberText(accumulator_, stagedNumber_);
}

void Calculator::EqualsKey(const CalculatorKey& key) {
    const bool readsNumber = pendingOp_.has_value();
    if (readsNumber) {
        lastOp_ = pendingOp_;
        lastOperand_ = format_.TextToNumber(numberLine_);
    } else {
        if (!lastOp_) {
            pendingOp_.reset();
            return;
        }
        // Repeat the last operation with the last operand, whatever number is shown.
        pendingOp_ = lastOp_;
    }
    ApplyPendingOp(lastOperand_);
    if (readsNumber) {
        StageExpressionWithOperand();
    } else {
        stagedExpression_.assign(expressionLine_);
    }
    stagedExpression_.append(u" ").append(key.caption).append(u" ");
    format_.AppendNumberText(accumulator_, stagedExpression_);
    stagedExpression_.push_back(u' ');
    pendingOp_.reset();
}

void Calculator::FunctionKey(const CalculatorKey& key) {
    double x = format_.TextToNumber(numberLine_);
    switch (key.action) {
        case KeyAction::Percent:
            if (pendingOp_ == BinaryOp::Add || pendingOp_ == BinaryOp::Subtract ||
                pendingOp_ == BinaryOp::Multiply) {
                x = Finite(Finite(accumulator_ / 100) * x);
            } else if (pendingOp_ == BinaryOp::Divide) {
                x = x / 100;
            } else {
                x = 0;
            }
            break;
        case KeyAction::Reciprocal:
            if (x == 0) throw EngineFailure{};
            x = Finite(1 / x);
            break;
        case KeyAction::SquareRoot:
            if (x < 0) throw EngineFailure{};
            x = std::sqrt(x);
            break;
        case KeyAction::Negate: ToggleSign(); return;
        default: return;
    }
    lastOperand_ = x;
    // The number line gets the shortened text of the result (staged by ApplyPendingOp) or of x.
    if (pendingOp_ && !awaitingOperand_) {
        ApplyPendingOp(x);
        StageExpressionWithOperand();
        stagedExpression_.append(u" ").append(key.caption).append(u" = ");
        format_.AppendShortNumberText(accumulator_, stagedExpression_);
        awaitingOperand_ = true;
        pendingOp_.reset();
    } else {
        StageExpressionWithOperand();
        stagedExpression_.append(u" ").append(key.caption).append(u" = ");
        format_.AppendShortNumberText(x, stagedExpression_);
        accumulator_ = x;
        stagedNumber_.clear();
        format_.AppendShortNumberText(x, stagedNumber_);
    }
}

void Calculator::ToggleSign() {
    if (awaitingOperand_) return;
    // The sign key rewrites the number at the end of the expression and nothing else: when the
    // expression does not end with the number shown (a result kept by a clear entry), only the
    // number line changes.
    const auto rewriteTail = [this] {
        const auto expression = TrimSpaces(expressionLine_);
        if (const auto tail = NumberTailLength(expression)) {
            stagedExpression_.assign(expression.substr(0, expression.size() - *tail)).append(stagedNumber_);
        }
    };
    const auto negateValue = [this] {
        const double x = format_.TextToNumber(numberLine_);
        stagedNumber_.clear();
        format_.AppendNumberText(0 - x, stagedNumber_);
    };
    if (!signToggled_) {
        signToggled_ = true;
        negateValue();
    } else {
        signToggled_ = false;
        if (StartsWith(numberLine_, u"-")) {
            // The second press works on the text: 0.50 became -0.5, and now becomes 0.5.
            stagedNumber_.assign(numberLine_, 1);
        } else {
            negateValue();
        }
    }
    rewriteTail();
}

void Calculator::StageExpressionWithOperand() {
    stagedExpression_.assign(expressionLine_);
    if (unwrittenEntry_) stagedExpression_.append(GapBeforeNewNumber(expressionLine_)).append(numberLine_);
}

std::optional<std::size_t> Calculator::NumberTailLength(std::u16string_view expression) const {
    const auto number = TrimSpaces(numberLine_);
    if (EndsWith(expression, number)) {
        // Zeros typed before the number's first digit stay in the expression ("x 0008" while
        // the number line shows 8): they are part of the number and go with it.
        std::size_t start = expression.size() - number.size();
        std::size_t zeros = start;
        while (zeros > 0 && expression[zeros - 1] == u'0') --zeros;
        if (zeros < start && (zeros == 0 || expression[zeros - 1] == u' ')) start = zeros;
        return expression.size() - start;
    }
    // A number begun with the decimal key while a number was being typed (after backspace
    // cleared the entry) is written without its zero: ".5" in the expression for 0.5.
    if (number.size() > 1 && number[0] == u'0') {
        const auto bare = number.substr(1);
        const auto before =
            static_cast<std::ptrdiff_t>(expression.size()) - static_cast<std::ptrdiff_t>(bare.size());
        const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        if (EndsWith(expression, bare) &&
            (before == 0 || !isDigit(expression[static_cast<std::size_t>(before) - 1]))) {
            return bare.size();
        }
    }
    return std::nullopt;
}

void Calculator::MemoryKey(const CalculatorKey& key) {
    const double x = format_.TextToNumber(numberLine_);
    switch (key.action) {
        case KeyAction::MemoryStore: memory_ = x; break;
        case KeyAction::MemoryRecall:
            stagedNumber_.clear();
            format_.AppendShortNumberText(memory_, stagedNumber_);
            stagedExpression_.assign(expressionLine_).append(u" ").append(key.caption).append(u"  ");
            format_.AppendNumberText(memory_, stagedExpression_);
            stagedExpression_.push_back(u' ');
            // The recalled number counts as typed: an operator or function key works on it.
            awaitingOperand_ = false;
            break;
        case KeyAction::MemoryAdd:
            memory_ = Finite(memory_ + x);
            accumulator_ = memory_;
            pendingOp_.reset();
            break;
        case KeyAction::MemoryClear:
            memory_ = 0;
            ClearEntry();
            break;
        default: break;
    }
}

void Calculator::RefreshDisplay(std::optional<KeyAction> pressed) {
    StripLeadingZeros();
    if (StagedNumberAcceptable(pressed)) {
        if (!stagedExpression_.empty()) expressionLine_.assign(stagedExpression_);
        if (!stagedNumber_.empty()) numberLine_.assign(stagedNumber_);
    }
    stagedExpression_.clear();
    stagedNumber_.clear();
}

bool Calculator::StagedNumberAcceptable(std::optional<KeyAction> pressed) const {
    if (stagedNumber_.size() > kNumberLineLength) return false;
    if (pressed != KeyAction::DecimalPoint) return true;
    // After the decimal key: refuses a second separator in one number.
    return format_.IsNumber(stagedNumber_);
}

void Calculator::StripLeadingZeros() {
    StripLeadingZeros(stagedExpression_);
    StripLeadingZeros(stagedNumber_);
}

void Calculator::StripLeadingZeros(std::u16string& text) const {
    // A zero directly before a decimal separator stays ("0.5"); results carry the regional
    // separator, typed numbers the face's, and both protect their zero.
    std::size_t drop = 0;
    while (text.size() - drop > 1 && text[drop] == u'0' && text[drop + 1] != decimalSeparator_ &&
           text[drop + 1] != format_.Regional()) {
        ++drop;
    }
    text.erase(0, drop);
}

}  // namespace zorva
