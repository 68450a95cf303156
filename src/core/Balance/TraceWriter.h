#pragma once

// TraceWriter: sends the balance reader's trace messages to the engine log: errors as errors,
// warnings as warnings, the other levels as plain lines.

#include <string_view>

namespace Balance {

enum class TraceLevel { Off = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };

class TraceWriter final {
public:
    // Every level is written.
    static constexpr TraceLevel LevelFilter = TraceLevel::Verbose;

    // A level outside the five is an ArgumentOutOfRangeError on "level".
    void Trace(TraceLevel level, std::string_view message) const;
};

}  // namespace Balance
