/*
 * Runs one input through the readers of the core and reports a finding when two answers contradict
 * each other or a value changes on its way through text. A check reads the input, ends quietly
 * when the reader refuses it with Platform::Error, and otherwise writes the value, reads that text
 * back and compares. The comparison fits what the text can keep: 15 digits for big numbers, the
 * exact value for doubles and times. Checks that may meet local dates first pin the local time
 * zone for their own scope. The programs reach a check by name through one constant table, the
 * only data kept between calls.
 */
#include "FuzzChecks.h"
#include "FuzzSupport.h"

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

// Two big numbers agree at the 15 significant digits the text keeps; rounding may carry into the
// next exponent.
bool SameAtWrittenDigits(BigDouble a, BigDouble b) {
    if (BigDouble::IsNaN(a) || BigDouble::IsNaN(b)) return BigDouble::IsNaN(a) && BigDouble::IsNaN(b);
    // Relative closeness means nothing for a zero or an infinity, so the mantissas must be equal
    // here and a zero matches only a zero.
    if (BigDouble::IsInfinity(a) || BigDouble::IsInfinity(b) || a.Mantissa() == 0 || b.Mantissa() == 0) {
        return a.Mantissa() == b.Mantissa();
    }
    const std::int64_t ea = a.Exponent();
    const std::int64_t eb = b.Exponent();
    double scale = 1.0;
    // The order is tested before subtracting: once eb > ea, eb cannot be the smallest 64-bit
    // value, so eb - 1 cannot overflow. The example 9.999999999999999e5 against 1e6 has ea 5 and
    // eb 6, so b's mantissa 1 is scaled to 10 and compared with 9.999999999999999.
    if (eb > ea && eb - 1 == ea) {
        scale = 10.0;
    } else if (ea > eb && ea - 1 == eb) {
        scale = 0.1;
    } else if (ea != eb) {
        return false;
    }
    const double scaled = b.Mantissa() * scale;
    // Rounding to 15 digits moves a mantissa between 1 and 10 by at most 5e-15, which stays inside
    // this relative tolerance of 1e-14.
    return std::fabs(scaled - a.Mantissa()) <= 1e-14 * std::fmax(std::fabs(a.Mantissa()), std::fabs(scaled));
}

// The same double, NaN matching NaN and the sign of zero counting.
bool SameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // 0.0 == -0.0 holds in C++, so the sign bit has to be compared separately.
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
    // The first test makes sure that both forms hold a value or neither does, so tried can be
    // dereferenced once thrown holds one.
    if (thrown.has_value() != tried.has_value() || (thrown && !same(*thrown, *tried))) {
        Fail(reader, "the throwing and the Try forms disagree on " + Shown(input));
    }
    // Empty when both forms refused the input, which is agreement too.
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
    // Valid JSON can still hold no time stamp; FromJson then gives an empty optional instead of
    // throwing.
    if (!time) return;
    Platform::Json::Document written;
    to_json(written, *time);
    const std::string text = written.dump();
    const auto back = ReadOwnText("TimeStamp JSON", text, [](std::string_view own) {
        return TimeStamp::FromJson(Platform::Json::Parse(own));
    });
    // An empty result is a failure of its own here: the written text may parse without an error
    // and still give no time.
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

// A new check needs its row here: without one FindTarget gives nullptr and the fuzz program of
// that name aborts on its first input.
constexpr Target TargetList[] = {
    {"State", CheckState},         {"GameBalance", CheckGameBalance}, {"EventsConfig", CheckEventsConfig},
    {"BigDouble", CheckBigDouble}, {"TimeText", CheckTimeText},       {"NumberText", CheckNumberText},
    {"Wav", CheckWav},             {"LocalSave", CheckLocalSave},     {"OldSave", CheckOldSave},
    {"HttpAnswers", CheckHttpAnswers}, {"BackendBodies", CheckBackendBodies}, {"Localization", CheckLocalization},
    {"SoundSettings", CheckSoundSettings}, {"Palettes", CheckPalettes}, {"OfferIcons", CheckOfferIcons},
    {"SpriteBorder", CheckSpriteBorder}, {"NetworkOverride", CheckNetworkOverride}, {"Settings", CheckSettings},
    {"Notifications", CheckNotifications}, {"StoreBilling", CheckStoreBilling},
    {"LegacyWire", CheckLegacyWire}, {"LegacyModelPackage", CheckLegacyModelPackage}, {"LegacyState", CheckLegacyState},
    {"LegacyBlob", CheckLegacyBlob},
    {"LegacyJson", CheckLegacyJson},
    {"LegacyConfigJson", CheckLegacyConfigJson},
    {"LegacyStateJson", CheckLegacyStateJson},
};

}  // namespace

// The span looks at an array that lives as long as the program, so callers may keep it or pointers
// into it.
std::span<const Target> Targets() { return TargetList; }

// The match is exact and case-sensitive: "State" is found, "state" is not.
const Target* FindTarget(std::string_view name) {
    for (const Target& target : TargetList) {
        if (target.Name == name) return &target;
    }
    return nullptr;
}

void CheckState(std::string_view input) {
    CheckJsonParser("State", input);
    // Pinned before the state is read and held until the last write, so that the machine's own
    // time zone cannot change the texts compared.
    const Platform::ScopedLocalTimeZone zone(FixedZone());
    // The state has no equality of its own: the two writes compare it.
    CheckRoundTrip(
        "State", input, [](std::string_view text) { return PlayerState::State::FromJson(text); },
        [](const PlayerState::State& state) { return state.ToJson(); },
        [](const PlayerState::State&, const PlayerState::State&) { return true; });
}

// The balance is only read and then dropped; what counts is that nothing but a Platform::Error
// comes out.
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
    // A fixed moment instead of the current time, so that an input gives the same dates on each
    // replay.
    const DateTime now(2026, 3, 29, 12, 0, 0, DateTimeKind::Local);
    // The try stands inside the loop: a schedule whose dates are refused does not keep the later
    // ones from being worked out.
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
    // Exact equality would fail here: a mantissa with 16 or 17 digits is written with 15 and comes
    // back as a slightly different double.
    CheckRoundTrip(
        "BigDouble::Parse", input, [](std::string_view text) { return BigDouble::Parse(text); },
        [](BigDouble value) { return value.ToString(); }, SameAtWrittenDigits);
}

void CheckTimeText(std::string_view input) {
    const Platform::ScopedLocalTimeZone zone(FixedZone());
    CheckTimeStampJson(input);
    // The kind is compared beside the ticks, since a UTC and a local date with the same ticks are
    // different moments in most zones.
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
    // For the integers only the agreement matters, so the value returned is dropped.
    Agreed<std::int32_t>("Text::ParseInt32", input, T::ParseInt32, T::TryParseInt32, sameInteger);
    Agreed<std::int64_t>("Text::ParseInt64", input, T::ParseInt64, T::TryParseInt64, sameInteger);
    for (const auto groups : {T::GroupSeparators::Refused, T::GroupSeparators::Allowed}) {
        const auto value = Agreed<double>(
            "Text::ParseDouble", input, [groups](std::string_view text) { return T::ParseDouble(text, groups); },
            [groups](std::string_view text) { return T::TryParseDouble(text, groups); }, SameDouble);
        if (!value) continue;
        // 17 significant digits tell every double apart; the general form never writes a negative zero.
        const std::string written = Text(*value);
        // Read with the parser's default for separators, whichever setting the input was read
        // with.
        const double back = ReadOwnText("Text::ParseDouble", written, [](std::string_view own) { return T::ParseDouble(own); });
        // An input of "-0" gives -0.0, is written "0" and comes back as 0.0. SameDouble would tell
        // these apart, so the expected zero is made positive first.
        if (!SameDouble(back, *value == 0 ? 0.0 : *value)) {
            Fail("Text::ParseDouble", Shown(input) + " is written " + Shown(written) + ", which reads back as " + Text(back));
        }
    }
}

}  // namespace Fuzz
