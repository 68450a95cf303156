#pragma once

// What the checks of FuzzChecks.cpp and FuzzReaders.cpp share: messages that show an input, and
// the round trip of a reader and its writer.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "errors/Error.h"
#include "time/DateTime.h"
#include "time/ManualClock.h"
#include "time/TimeSpan.h"

namespace Fuzz {

// A text for a message: at most 160 characters, quoted, with \" and \\ and non-printing bytes as \xNN.
inline std::string Shown(std::string_view text) {
    constexpr std::size_t limit = 160;
    std::string shown = "\"";
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    shown += text.size() > limit ? "\"..." : "\"";
    return shown;
}

[[noreturn]] inline void Fail(std::string_view reader, const std::string& what) {
    throw Finding(std::string(reader) + ": " + what);
}

// Reads a text the game itself wrote: any refusal of it is a finding.
template <typename Read>
auto ReadOwnText(std::string_view reader, const std::string& written, Read&& read) {
    try {
        return read(written);
    } catch (const Platform::Error& error) {
        Fail(reader, "refuses the text it wrote, " + Shown(written) + ": " + error.what());
    }
}

// Where two texts first differ: the byte and the text around it in each.
inline std::string Difference(std::string_view first, std::string_view second) {
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) + ", " + Shown(first.substr(from, 120)) + " then " +
           Shown(second.substr(from, 120));
}

// The round trip of a text reader and its writer: a value read from the input is written, read back
// (it must be `same` as the first) and written again (the same bytes).
template <typename Read, typename Write, typename Same>
void CheckRoundTrip(std::string_view reader, std::string_view input, Read read, Write write, Same same) {
    std::optional<decltype(read(input))> value;
    try {
        value.emplace(read(input));
    } catch (const Platform::Error&) {
        return;
    }
    const std::string first = write(*value);
    const auto back = ReadOwnText(reader, first, read);
    if (!same(*value, back)) {
        Fail(reader, Shown(input) + " is written " + Shown(first) + ", which reads back as another value");
    }
    const std::string second = write(back);
    if (second != first) Fail(reader, "the second write differs from the first " + Difference(first, second));
}

// Local dates are read and written through the process-wide zone: a fixed one, not a whole hour
// from UTC, so that the texts do not depend on the machine.
inline std::shared_ptr<const Platform::IClock> FixedZone() {
    static const auto zone = std::make_shared<Platform::ManualClock>(Platform::DateTime(2026, 3, 29, 12, 0, 0, Platform::DateTimeKind::Utc),
                                                                     Platform::TimeSpan(5, 30, 0));
    return zone;
}

}  // namespace Fuzz
