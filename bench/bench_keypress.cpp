// Cost of one key press through Press and RefreshDisplay, per kind of key, and the heap
// allocations a press makes (counted by replacing the global operator new).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "engine/Calculator.h"
#include "engine/KeyNames.h"
#include "locale/Language.h"

namespace {

std::size_t gAllocations = 0;

}  // namespace

// GCC cannot see that these replace the global pair, and takes malloc/free for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc{};
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace zorva {
namespace {

using Clock = std::chrono::steady_clock;

// A full-keypad calculator as the program starts it, with presses by key name.
class Bench {
public:
    Bench() : calc_(u'.') {
        LanguageState language;
        SetCurrentLanguage(language, 2057);
        calc_.BuildKeypad(KeypadType::Full, language);
        calc_.SetDecimalSeparator(FaceDecimalSeparator(language));
    }

    int16_t Key(std::string_view name) const { return static_cast<int16_t>(KeyIndexByName(KeypadType::Full, name)); }

    void Press(int16_t index) { PressKeyAt(calc_, index); }

    // Presses the keys and adds their time and allocations to the totals.
    template <typename Keys>
    double Timed(const Keys& keys) {
        const std::size_t allocationsBefore = gAllocations;
        const auto start = Clock::now();
        for (int16_t key : keys) Press(key);
        const auto end = Clock::now();
        allocations_ += gAllocations - allocationsBefore;
        keys_ += std::size(keys);
        const double seconds = std::chrono::duration<double>(end - start).count();
        seconds_ += seconds;
        return seconds;
    }

    void Report(benchmark::State& state) const {
        state.counters["ns_per_key"] = keys_ ? seconds_ * 1e9 / static_cast<double>(keys_) : 0;
        state.counters["allocs_per_key"] = keys_ ? static_cast<double>(allocations_) / static_cast<double>(keys_) : 0;
        benchmark::DoNotOptimize(calc_.NumberLine().data());
    }

private:
    Calculator calc_;
    double seconds_ = 0;
    std::size_t keys_ = 0;
    std::size_t allocations_ = 0;
};

// Digits: eleven-digit numbers typed one after another (the first digit of each starts a new
// number); between numbers an operator, untimed.
void BM_Digit(benchmark::State& state) {
    Bench bench;
    std::vector<int16_t> digits;
    for (std::string_view d : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}) digits.push_back(bench.Key(d));
    const int16_t plus = bench.Key("+");
    const int16_t clear = bench.Key("C");
    int numbers = 0;
    for (auto _ : state) {
        state.SetIterationTime(bench.Timed(digits));
        bench.Press(++numbers % 8 == 0 ? clear : plus);  // keeps the expression line short
    }
    bench.Report(state);
}

// Operators in a chain: a digit (untimed), then the operator, which applies the pending one.
void BM_Operator(benchmark::State& state) {
    Bench bench;
    const int16_t ops[] = {bench.Key("+"), bench.Key("x"), bench.Key("-"), bench.Key("/")};
    const int16_t digit = bench.Key("3");
    const int16_t clear = bench.Key("C");
    int n = 0;
    for (auto _ : state) {
        bench.Press(digit);
        const int16_t op[] = {ops[n % 4]};
        state.SetIterationTime(bench.Timed(op));
        if (++n % 32 == 0) bench.Press(clear);
    }
    bench.Report(state);
}

// Equals repeating the last addition: 2 + 3 = = = ...
void BM_Equals(benchmark::State& state) {
    Bench bench;
    const int16_t setup[] = {bench.Key("C"), bench.Key("2"), bench.Key("+"), bench.Key("3")};
    const int16_t equals[] = {bench.Key("="), bench.Key("="), bench.Key("="), bench.Key("="),
                              bench.Key("="), bench.Key("="), bench.Key("="), bench.Key("=")};
    for (auto _ : state) {
        for (int16_t key : setup) bench.Press(key);
        state.SetIterationTime(bench.Timed(equals));
    }
    bench.Report(state);
}

// The square-root key applied again and again to the result shown: 7 sqrt sqrt ...
void BM_SquareRoot(benchmark::State& state) {
    Bench bench;
    const int16_t setup[] = {bench.Key("C"), bench.Key("7")};
    const int16_t sqrt = bench.Key("sqrt");
    const int16_t roots[] = {sqrt, sqrt, sqrt, sqrt, sqrt, sqrt, sqrt, sqrt};
    for (auto _ : state) {
        for (int16_t key : setup) bench.Press(key);
        state.SetIterationTime(bench.Timed(roots));
    }
    bench.Report(state);
}

// A whole calculation, every key timed: 12 + 3 x 4 = sqrt 2 / 3 = C.
void BM_Sequence(benchmark::State& state) {
    Bench bench;
    std::vector<int16_t> keys;
    for (std::string_view k : {"1", "2", "+", "3", "x", "4", "=", "sqrt", "2", "/", "3", "=", "C"}) {
        keys.push_back(bench.Key(k));
    }
    for (auto _ : state) state.SetIterationTime(bench.Timed(keys));
    bench.Report(state);
}

// What two clock readings cost; subtract from per-press figures of BM_Operator.
void BM_ClockOverhead(benchmark::State& state) {
    double total = 0;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto end = Clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        total += seconds;
        ++n;
        state.SetIterationTime(seconds);
    }
    state.counters["ns_per_key"] = n ? total * 1e9 / static_cast<double>(n) : 0;
}

BENCHMARK(BM_Digit)->UseManualTime();
BENCHMARK(BM_Operator)->UseManualTime();
BENCHMARK(BM_Equals)->UseManualTime();
BENCHMARK(BM_SquareRoot)->UseManualTime();
BENCHMARK(BM_Sequence)->UseManualTime();
BENCHMARK(BM_ClockOverhead)->UseManualTime();

}  // namespace
}  // namespace zorva
