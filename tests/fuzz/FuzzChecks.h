#pragma once

// The checks of the fuzz targets, one per reader of outside data. A check takes any bytes and runs
// them through its reader. A refusal in the game's error family (Platform::Error) is the reader's
// answer to bad input and passes; anything else leaving a check is a fault: a standard-library
// exception, a Finding for a broken promise (a round trip that changes the value or the text, a text
// the game wrote that it cannot read back), and whatever the sanitizers report.
//
// The fuzz programs (<Name>Fuzz, built by the clang preset) and the replay of every input that ever
// failed (FuzzRegressionTest, in the core tests of every build) run these same functions.

#include <span>
#include <stdexcept>
#include <string_view>

namespace Fuzz {

// A promise of a reader that an input broke.
class Finding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

using CheckFunction = void (*)(std::string_view input);

struct Target {
    std::string_view Name;  // the program is <Name>Fuzz; its folders under tests/fuzz/ are <Name>
    CheckFunction Check;
};

// Every target, in a fixed order.
std::span<const Target> Targets();
// The target of that name, or nullptr.
const Target* FindTarget(std::string_view name);

// The JSON targets (State, GameBalance, EventsConfig) first check that our JSON parser reads the
// input exactly as nlohmann's parser does (json/TextParser.h).
//
// A save state: read, written, read again and written again; the two writes must be the same bytes.
void CheckState(std::string_view input);
// A world's balance, read with its load checks.
void CheckGameBalance(std::string_view input);
// The events calendar, read with its checks; the dates of each schedule are worked out.
void CheckEventsConfig(std::string_view input);
// A big number's text: read, written, read again (the same value at the 15 digits written) and
// written again (the same bytes).
void CheckBigDouble(std::string_view input);
// Time texts: the same input as a time stamp's JSON, an ISO date and a duration; each value read
// must come back unchanged through its written form.
void CheckTimeText(std::string_view input);
// Locale-free number text: the throwing and the Try parsers agree, and a double read comes back
// exactly through its 17-digit general text.
void CheckNumberText(std::string_view input);

// The targets of the legacy layer, whose checks only the programs that link it hold (the fuzz
// programs and legacy_tests, which replays their regressions; core_tests does not link it).
constexpr bool IsLegacyTarget(std::string_view name) { return name.starts_with("Legacy"); }

// The old binary wire: the bytes walked as a message of unknown fields (each skipped by its wire
// type; a length-delimited one also walked as a nested message, down to the depth limit), and as
// Base64 text (decoded, encoded, decoded again: the same bytes).
void CheckLegacyWire(std::string_view input);

}  // namespace Fuzz
