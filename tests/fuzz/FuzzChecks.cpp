#include "FuzzChecks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "../platform/support/JsonEventLog.h"
#include "BigNumbers/BigDouble.h"
#include "PlayerState/State.h"
#include "TypedEntities/TimeStamp.h"
#include "errors/Error.h"
#include "json/Parse.h"
#include "text/NumberText.h"
#include "time/DateTime.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"
#include "time/TimeSpan.h"

namespace Fuzz {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::TimeStamp;

// A text for a message: at most 160 characters, quoted, with \" and \\ and non-printing bytes as \xNN.
std::string Shown(std::string_view text) {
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

[[noreturn]] void Fail(std::string_view reader, const std::string& what) {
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
std::string Difference(std::string_view first, std::string_view second) {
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
std::shared_ptr<const Platform::IClock> FixedZone() {
    static const auto zone = std::make_shared<Platform::ManualClock>(DateTime(2026, 3, 29, 12, 0, 0, DateTimeKind::Utc),
                                                                     TimeSpan(5, 30, 0));
    return zone;
}

// Two big numbers agree at the 15 significant digits the text keeps; rounding may carry into the
// next exponent.
bool SameAtWrittenDigits(BigDouble a, BigDouble b) {
    if (BigDouble::IsNaN(a) || BigDouble::IsNaN(b)) return BigDouble::IsNaN(a) && BigDouble::IsNaN(b);
    if (BigDouble::IsInfinity(a) || BigDouble::IsInfinity(b) || a.Mantissa() == 0 || b.Mantissa() == 0) {
        return a.Mantissa() == b.Mantissa();
    }
    const std::int64_t ea = a.Exponent();
    const std::int64_t eb = b.Exponent();
    double scale = 1.0;
    if (eb > ea && eb - 1 == ea) {
        scale = 10.0;
    } else if (ea > eb && ea - 1 == eb) {
        scale = 0.1;
    } else if (ea != eb) {
        return false;
    }
    const double scaled = b.Mantissa() * scale;
    return std::fabs(scaled - a.Mantissa()) <= 1e-14 * std::fmax(std::fabs(a.Mantissa()), std::fabs(scaled));
}

// The same double, NaN matching NaN and the sign of zero counting.
bool SameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

std::string Text(double value) { return Platform::Text::FormatGeneral(value, 17); }

// The value of the throwing parser, after checking that the Try form gives the same answer.
template <typename T, typename Parse, typename TryParse, typename Same>
std::optional<T> Agreed(std::string_view reader, std::string_view input, Parse parse, TryParse tryParse, Same same) {
    std::optional<T> thrown;
    try {
        thrown = parse(input);
    } catch (const Platform::Error&) {
    }
    const std::optional<T> tried = tryParse(input);
    if (thrown.has_value() != tried.has_value() || (thrown && !same(*thrown, *tried))) {
        Fail(reader, "the throwing and the Try forms disagree on " + Shown(input));
    }
    return thrown;
}

void CheckTimeStampJson(std::string_view input) {
    Platform::Json::Document document;
    std::optional<TimeStamp> time;
    try {
        document = Platform::Json::Parse(input);
        time = TimeStamp::FromJson(document);
    } catch (const Platform::Error&) {
        return;
    }
    if (!time) return;
    Platform::Json::Document written;
    to_json(written, *time);
    const std::string text = written.dump();
    const auto back = ReadOwnText("TimeStamp JSON", text, [](std::string_view own) {
        return TimeStamp::FromJson(Platform::Json::Parse(own));
    });
    if (!back || !SameDouble(back->Value(), time->Value())) {
        Fail("TimeStamp JSON", Text(time->Value()) + " from " + Shown(input) + " is written " + Shown(text) +
                                   ", which reads back as " + (back ? Text(back->Value()) : "no value"));
    }
}

// Our JSON parser reads the input as nlohmann's does: the same acceptance, events, values and error.
// A text with a NUL byte is refused by the reader before either parser sees it.
void CheckJsonParser(std::string_view reader, std::string_view input) {
    if (input.find('\0') != std::string_view::npos) return;
    if (JsonEventLog::ByTextParser(input) != JsonEventLog::ByNlohmann(input)) {
        Fail(reader, "the JSON parser and nlohmann's read " + Shown(input) + " differently");
    }
}

constexpr Target TargetList[] = {
    {"State", CheckState},         {"GameBalance", CheckGameBalance}, {"EventsConfig", CheckEventsConfig},
    {"BigDouble", CheckBigDouble}, {"TimeText", CheckTimeText},       {"NumberText", CheckNumberText},
#ifdef BRINDLEMOOR_FUZZ_LEGACY
    {"LegacyWire", CheckLegacyWire},
#endif
};

}  // namespace

std::span<const Target> Targets() { return TargetList; }

const Target* FindTarget(std::string_view name) {
    for (const Target& target : TargetList) {
        if (target.Name == name) return &target;
    }
    return nullptr;
}

void CheckState(std::string_view input) {
    CheckJsonParser("State", input);
    const Platform::ScopedLocalTimeZone zone(FixedZone());
    // The state has no equality of its own: the two writes compare it.
    CheckRoundTrip(
        "State", input, [](std::string_view text) { return PlayerState::State::FromJson(text); },
        [](const PlayerState::State& state) { return state.ToJson(); },
        [](const PlayerState::State&, const PlayerState::State&) { return true; });
}

void CheckGameBalance(std::string_view input) {
    CheckJsonParser("GameBalance", input);
    try {
        (void)Balance::GameBalance::FromJson(input);
    } catch (const Platform::Error&) {
    }
}

void CheckEventsConfig(std::string_view input) {
    CheckJsonParser("EventsConfig", input);
    const Platform::ScopedLocalTimeZone zone(FixedZone());
    Balance::Events::EventsConfig config;
    try {
        config = Balance::Events::EventsConfig::FromJson(input);
    } catch (const Platform::Error&) {
        return;
    }
    if (!config.EventsSchedule) return;
    const DateTime now(2026, 3, 29, 12, 0, 0, DateTimeKind::Local);
    for (const auto& schedule : *config.EventsSchedule) {
        // A time beyond the calendar is refused when the dates are worked out.
        try {
            (void)schedule.GetEndDate(now, schedule.Duration);
            (void)schedule.GetEndDay();
        } catch (const Platform::Error&) {
        }
    }
}

void CheckBigDouble(std::string_view input) {
    CheckRoundTrip(
        "BigDouble::Parse", input, [](std::string_view text) { return BigDouble::Parse(text); },
        [](BigDouble value) { return value.ToString(); }, SameAtWrittenDigits);
}

void CheckTimeText(std::string_view input) {
    const Platform::ScopedLocalTimeZone zone(FixedZone());
    CheckTimeStampJson(input);
    CheckRoundTrip(
        "DateTime::ParseIso", input, [](std::string_view text) { return DateTime::ParseIso(text); },
        [](DateTime date) { return date.ToIsoString(); },
        [](DateTime a, DateTime b) { return a.Ticks() == b.Ticks() && a.Kind() == b.Kind(); });
    CheckRoundTrip(
        "TimeSpan::Parse", input, [](std::string_view text) { return TimeSpan::Parse(text); },
        [](TimeSpan span) { return span.ToString(); }, [](TimeSpan a, TimeSpan b) { return a == b; });
}

void CheckNumberText(std::string_view input) {
    namespace T = Platform::Text;
    const auto sameInteger = [](auto a, auto b) { return a == b; };
    Agreed<std::int32_t>("Text::ParseInt32", input, T::ParseInt32, T::TryParseInt32, sameInteger);
    Agreed<std::int64_t>("Text::ParseInt64", input, T::ParseInt64, T::TryParseInt64, sameInteger);
    for (const auto groups : {T::GroupSeparators::Refused, T::GroupSeparators::Allowed}) {
        const auto value = Agreed<double>(
            "Text::ParseDouble", input, [groups](std::string_view text) { return T::ParseDouble(text, groups); },
            [groups](std::string_view text) { return T::TryParseDouble(text, groups); }, SameDouble);
        if (!value) continue;
        // 17 significant digits tell every double apart; the general form never writes a negative zero.
        const std::string written = Text(*value);
        const double back = ReadOwnText("Text::ParseDouble", written, [](std::string_view own) { return T::ParseDouble(own); });
        if (!SameDouble(back, *value == 0 ? 0.0 : *value)) {
            Fail("Text::ParseDouble", Shown(input) + " is written " + Shown(written) + ", which reads back as " + Text(back));
        }
    }
}

}  // namespace Fuzz
