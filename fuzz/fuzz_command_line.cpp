// Random command lines and saved values through the start-up readers, and random monitor
// layouts through the monitor table and KeepOnScreen: nothing may crash or misbehave.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "../tests/unit/ScreenFakes.h"
#include "app/CommandLine.h"
#include "locale/Language.h"
#include "screen/MonitorTable.h"
#include "screen/Placement.h"

namespace zorva {
namespace {

// A broken property stops the process at once with a trap instruction, which libFuzzer reports as
// a crash and saves the input for.
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Bytes as UTF-16 text; a byte 0xFF followed by two more makes one wide character, so that
// both the ASCII the readers care about and other characters turn up.
std::u16string Text(FuzzedDataProvider& data, std::size_t maxLength) {
    // The cap counts bytes, not characters: three bytes make one wide character, so the text has
    // at most maxLength units.
    const std::string bytes = data.ConsumeRandomLengthString(maxLength);
    std::u16string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // An 0xFF with fewer than two bytes after it stays the single character 0x00FF; with two
        // after, the bytes 0x12 0x34 give the character 0x1234.
        if (byte == 0xFF && i + 2 < bytes.size()) {
            text.push_back(static_cast<char16_t>((static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                                 static_cast<unsigned char>(bytes[i + 2])));
            // Skips the two bytes just used; the loop's increment passes the third.
            i += 2;
        } else {
            text.push_back(static_cast<char16_t>(byte));
        }
    }
    return text;
}

void FuzzCommandLine(FuzzedDataProvider& data) {
    const std::u16string commandLine = Text(data, 512);
    const int32_t userDefault = data.ConsumeIntegral<int32_t>();

    const CommandLine line = SplitCommandLine(commandLine);
    Check(line.calcType != 0);
    // KeypadTypeFromNumber must map any nonzero number to one of the two keypads, so the round
    // trip can only give 1 or 2.
    const int32_t calcType = KeypadNumber(KeypadTypeFromNumber(line.calcType));
    Check(calcType == 1 || calcType == 2);

    const int32_t lcid = LcidFromCommandLine(commandLine, userDefault);
    // Whatever the text, the language is the caller's default or one the program supports.
    Check(lcid == userDefault || IsSupportedLcid(lcid));
    if (commandLine.empty()) Check(lcid == userDefault);

    // Field 1 is the number at the start of the whole command line.
    std::u16string rest = commandLine;
    // NextToken cuts the first field off rest; the checks below require the cut to be at the first
    // '#', or rest to be empty when no separator follows.
    const std::u16string first = NextToken(rest);
    Check(ReadNumber(first) == ReadNumber(commandLine));
    if (first.size() < commandLine.size()) {
        Check(first + u"#" + rest == commandLine);
    } else {
        Check(first == commandLine && rest.empty());
    }
    while (!rest.empty()) NextToken(rest);

    const int32_t fallback = data.ConsumeIntegral<int32_t>();
    const std::optional<std::u16string> saved =
        data.ConsumeBool() ? std::optional<std::u16string>(Text(data, 64)) : std::nullopt;
    const int32_t value = ReadSavedNumber(saved, fallback);
    // With saved text, any value passes; only a crash or hang counts there.
    if (!saved) Check(value == fallback);
}

// Half the draws are any int32, to reach overflow in sums of coordinates; the rest fall in a range
// a screen could have.
int32_t Coordinate(FuzzedDataProvider& data) {
    return data.ConsumeBool() ? data.ConsumeIntegral<int32_t>()
                              : data.ConsumeIntegralInRange<int32_t>(-4000, 8000);
}

void FuzzPlacement(FuzzedDataProvider& data) {
    test::FakeMonitorSource source;
    // The reported count may be negative or disagree with the monitors enumerated, and some
    // handles get no rectangle, so the table must cope with sources that contradict themselves.
    source.monitorCount = data.ConsumeIntegralInRange<int32_t>(-2, 12);
    const int32_t enumerated = data.ConsumeIntegralInRange<int32_t>(0, 12);
    for (int32_t i = 0; i < enumerated; ++i) {
        const auto handle = static_cast<std::intptr_t>(i + 1);
        source.enumerated.push_back(handle);
        if (data.ConsumeBool()) {
            source.rects[handle] =
                Rect{Coordinate(data), Coordinate(data), Coordinate(data), Coordinate(data)};
        }
    }
    source.virtualSize = Size{Coordinate(data), Coordinate(data)};
    source.dpiX =
        data.ConsumeBool() ? data.ConsumeFloatingPoint<double>() : data.ConsumeIntegralInRange(1, 400);
    source.dpiY =
        data.ConsumeBool() ? data.ConsumeFloatingPoint<double>() : data.ConsumeIntegralInRange(1, 400);
    source.pointer = Point{Coordinate(data), Coordinate(data)};
    source.primarySize = Size{Coordinate(data), Coordinate(data)};

    MonitorTable table;
    table.Build(source);
    // These bounds must hold for every source, however inconsistent.
    Check(table.MonitorCount() >= 0 && table.MonitorCount() <= kMaxMonitors);
    Check(table.TwipsPerPixelX() >= 1 && table.TwipsPerPixelY() >= 1);
    static_cast<void>(FontScaleFor(source.primarySize, source.dpiY));

    // Reaches below zero and past the 12 monitors the source can report.
    const int32_t index = data.ConsumeIntegralInRange<int32_t>(-2, 14);
    static_cast<void>(table.MonitorRect(index));
    const TwipsArea twips = table.MonitorTwips(index);
    Check(twips.width >= 0 && twips.height >= 0);

    const int rounds = data.ConsumeIntegralInRange(1, 3);
    for (int round = 0; round < rounds; ++round) {
        // Each size is either fuzzed or a fixed value, so most rounds test placement of a usual
        // size.
        const Rect start =
            Rect::OfSize(Coordinate(data), Coordinate(data), data.ConsumeBool() ? Coordinate(data) : 2595,
                         data.ConsumeBool() ? Coordinate(data) : 3165);
        test::FakeWindow window(start);
        // The cast can yield values outside the named BoundsMode values.
        const auto mode = static_cast<BoundsMode>(data.ConsumeIntegralInRange<int32_t>(-1, 3));
        int32_t monitor = data.ConsumeIntegralInRange<int32_t>(-2, 14);
        const int32_t policy = data.ConsumeIntegralInRange<int32_t>(-2, 3);
        // The table was built once, so KeepOnScreen sees a pointer it was not built with.
        source.pointer = Point{Coordinate(data), Coordinate(data)};
        static_cast<void>(KeepOnScreen(window, table, source, mode, monitor, policy));
        // KeepOnScreen may move the window but never resize it, and it must always record at least
        // one move.
        Check(window.size == start.Extent());
        Check(!window.moves.empty());
    }
}

}  // namespace
}  // namespace zorva

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    if (data.ConsumeBool()) {
        zorva::FuzzCommandLine(data);
    } else {
        zorva::FuzzPlacement(data);
    }
    return 0;
}
