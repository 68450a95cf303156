/*
 * Implements a calendar date and time as one count of ticks from the start of year 1, with a kind
 * and a mark for the first pass of a repeated local reading. SplitDate and DateToTicks convert
 * between ticks and calendar parts, and the constructors, the month arithmetic and the text
 * functions build on them. Zone conversion asks an IClock for offsets: LocalAt goes from UTC to
 * local and sets the mark, and LocalToUtcTicks uses it to go back to the same instant. ParseIso
 * reads through an IsoReader and passes text with a numeric offset to LocalAt.
 */
#include "time/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>

#include "text/NumberText.h"
#include "time/IClock.h"
#include "time/LocalTimeZone.h"

namespace Platform {

namespace {

constexpr const char* ArithmeticMessage = "The added or subtracted value results in an un-representable DateTime.";

// Entry m - 1 holds the days before month m and entry m the days up to its end, so the length of a
// month is the difference of two neighbours; the thirteenth entry closes December.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1'461;
constexpr int DaysPerYear = 365;

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const std::array<int, 13>& DaysToMonth(int year) { return Leap(year) ? DaysToMonth366 : DaysToMonth365; }

// Ticks of midnight of a valid date.
int64_t DateToTicks(int year, int month, int day) {
    // `y` counts the full years before this one, and y/4 - y/100 + y/400 their leap days. For
    // 2000-03-01, 1999 years give 729635 + 499 - 19 + 4 = 730119 days, and 60 more lead to 1
    // March. The date must have passed ValidDate, as the month indexes the table unchecked.
    const int64_t y = year - 1;
    const int64_t days = y * DaysPerYear + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

struct DateParts {
    int Year;
    int Month;
    int Day;
    int DayOfYear;  // 1-based
};

// The inverse of DateToTicks for the date part. It peels whole 400-, 100-, 4- and 1-year blocks
// off a zero-based day number; the order matters, as each block's leap rule holds only inside the
// larger one.
DateParts SplitDate(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // A 400-year cycle has one day more than four centuries, so its day 146096 divides to 4.
    // Without this step 2000-12-31 would land in year 2001.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    // The same happens in a four-year block: day 1460 divides by 365 to 4, although it is still
    // the 366th day of the fourth year.
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * DaysPerYear;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& table = DaysToMonth(year);
    // `n` is now the zero-based day of the year. In a common year 59 is not below the entries 31
    // and 59 but is below 90, so the month is 3 and the day 59 - 59 + 1 = 1.
    int month = 1;
    while (n >= table[month]) ++month;
    return {year, month, n - table[month - 1] + 1, n + 1};
}

bool ValidDate(int year, int month, int day) {
    // The month's range is tested before the table is indexed; the short-circuit order must stay.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysToMonth(year)[month] - DaysToMonth(year)[month - 1];
}

int64_t Clamp(int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

// The instants asked about can lie past either end of the calendar, where the DateTime constructor
// would throw, so they are clamped to the nearest end first.
TimeSpan OffsetAt(const IClock& zone, int64_t utcTicks) {
    return zone.LocalOffset(DateTime(Clamp(utcTicks), DateTimeKind::Utc));
}

// The offsets under which a local clock reading is an instant the zone gives that reading: one
// offset, two for a reading that happens twice (clocks set back), none for a skipped one (clocks
// set forward), which is then read with `Nearby`, the smallest offset around it.
struct ReadingOffsets {
    // This and Largest are both set or both empty, and equal when just one offset fits.
    std::optional<TimeSpan> Smallest;
    std::optional<TimeSpan> Largest;
    TimeSpan Nearby;
};

ReadingOffsets OffsetsOf(int64_t local, const IClock& zone) {
    // The local reading is looked up as if it were UTC. That offset may be wrong near a change,
    // but it brings `near` close enough to the true instant for the lookups around it.
    const TimeSpan guess = OffsetAt(zone, local);
    const int64_t near = local - guess.Ticks();
    // The offsets around the instant, a day either side, cover both sides of any nearby change.
    const std::array<TimeSpan, 4> seen = {guess, OffsetAt(zone, near), OffsetAt(zone, near - TimeSpan::TicksPerDay),
                                          OffsetAt(zone, near + TimeSpan::TicksPerDay)};
    ReadingOffsets offsets{std::nullopt, std::nullopt, guess};
    for (const TimeSpan offset : seen) {
        // Taken before the test below, so that Nearby also covers offsets that do not fit; for a
        // skipped reading none do.
        offsets.Nearby = std::min(offsets.Nearby, offset);
        // An offset fits only if the instant it leads to really has it. Say a zone goes from +2
        // back to +1 at 01:00 UTC: 02:30 fits both, as 00:30 and 01:30 UTC. Going from +1 to +2 at
        // 01:00 UTC, 02:30 fits neither, and Nearby +1 gives 01:30 UTC, which the clock shows as
        // 03:30.
        if (OffsetAt(zone, local - offset.Ticks()) != offset) continue;
        if (!offsets.Smallest || offset < *offsets.Smallest) offsets.Smallest = offset;
        if (!offsets.Largest || offset > *offsets.Largest) offsets.Largest = offset;
    }
    return offsets;
}

// The UTC ticks of a local clock reading (may lie just outside the tick range near its ends): a
// reading that happens twice is the second instant, on the smaller offset (standard time), unless
// it is marked as the first; a skipped reading is read with the smaller offset around it.
int64_t LocalToUtcTicks(int64_t local, const IClock& zone, bool firstOfRepeated) {
    const ReadingOffsets offsets = OffsetsOf(local, zone);
    // With a single fitting offset both fields hold it, so the mark changes nothing for ordinary
    // readings.
    const std::optional<TimeSpan> chosen = firstOfRepeated ? offsets.Largest : offsets.Smallest;
    return local - chosen.value_or(offsets.Nearby).Ticks();
}

// Writes from the right and pads with zeros: 7 at width 2 is "07". The value must not be negative
// and the width at most 8, the size of the buffer; digits beyond the width are lost.
void AppendDigits(std::string& out, int64_t value, int width) {
    char buffer[8];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buffer, static_cast<size_t>(width));
}

// "yyyy-MM-ddTHH:mm:ss.fffffff" of the ticks, no suffix.
std::string ClockText(int64_t ticks) {
    const DateParts date = SplitDate(ticks);
    const int64_t time = ticks % TimeSpan::TicksPerDay;
    std::string out;
    // Room for the 27 characters written here and the six of an offset such as "+02:00", which
    // ToIsoString may append.
    out.reserve(33);
    AppendDigits(out, date.Year, 4);
    out += '-';
    AppendDigits(out, date.Month, 2);
    out += '-';
    AppendDigits(out, date.Day, 2);
    out += 'T';
    AppendDigits(out, time / TimeSpan::TicksPerHour, 2);
    out += ':';
    AppendDigits(out, time / TimeSpan::TicksPerMinute % 60, 2);
    out += ':';
    AppendDigits(out, time / TimeSpan::TicksPerSecond % 60, 2);
    out += '.';
    AppendDigits(out, time % TimeSpan::TicksPerSecond, 7);
    return out;
}

// Quotes at most 64 characters of the text, as the number parsers do.
[[noreturn]] void ThrowBadText(std::string_view text) {
    std::string message = "String '";
    message += Text::Excerpt(text);
    message += "' was not recognized as a valid DateTime.";
    throw FormatError(message);
}

// A cursor that only moves forward over the text. Next and AtEnd report a mismatch to the caller;
// the other reads throw an error that quotes the whole text, so parsing code needs no checks
// between steps. It holds a view, so the text must outlive it.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : _text(text) {}

    // Takes exactly `count` digits: a shorter field throws instead of being read as a smaller
    // number.
    int Digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (_pos >= _text.size() || _text[_pos] < '0' || _text[_pos] > '9') ThrowBadText(_text);
            value = value * 10 + (_text[_pos++] - '0');
        }
        return value;
    }

    void Expect(char c) {
        if (!Next(c)) ThrowBadText(_text);
    }

    // Moves on only when the character matches, so a caller can try one alternative after another
    // at the same place.
    bool Next(char c) {
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }

    // One to seven digits, as ticks of a second.
    int64_t Fraction() {
        int64_t value = 0;
        int count = 0;
        while (_pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') {
            // An eighth digit would be finer than one tick, and it is refused rather than rounded.
            if (++count > 7) ThrowBadText(_text);
            value = value * 10 + (_text[_pos++] - '0');
        }
        if (count == 0) ThrowBadText(_text);
        // Scales to seven places: ".5" reads as 5 and becomes 5,000,000 ticks, half a second.
        for (; count < 7; ++count) value *= 10;
        return value;
    }

    bool AtEnd() const { return _pos == _text.size(); }

private:
    std::string_view _text;
    size_t _pos = 0;
};

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw ArgumentOutOfRangeError("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : _kind(kind) {
    // Has to come before DateToTicks, which trusts its arguments.
    if (!ValidDate(year, month, day))
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    _ticks = DateToTicks(year, month, day);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// The delegated constructor validates the date and sets midnight first, so a bad date is reported
// before a bad time. Second 60 is refused; leap seconds have no representation here.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(year, month, day, kind) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeError("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeError("Valid values are between 0 and 999, inclusive.");
    _ticks += hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
              millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeError("Year must be between 1 and 9999.");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    // Checked here because the month indexes the table; the year's range is checked inside
    // IsLeapYear, also before the table is read.
    if (month < 1 || month > 12) throw ArgumentOutOfRangeError("Month must be between one and twelve.");
    const auto& table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[month] - table[month - 1];
}

// Each of these accessors repeats the whole split, so code that needs several parts at once does
// better with one SplitDate, as AddMonths does.
int DateTime::Year() const { return SplitDate(_ticks).Year; }
int DateTime::Month() const { return SplitDate(_ticks).Month; }
int DateTime::Day() const { return SplitDate(_ticks).Day; }
int DateTime::DayOfYear() const { return SplitDate(_ticks).DayOfYear; }

::Platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::Platform::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t result;
    // The overflow test must come first: a wrapped sum could fall back into the valid range and
    // pass the comparisons.
    if (__builtin_add_overflow(_ticks, ticks, &result) || result < MinTicks || result > MaxTicks)
        throw ArgumentOutOfRangeError(ArithmeticMessage);
    return WithTicks(result);
}

DateTime DateTime::AddScaled(double value, double millisecondsPerUnit) const {
    // Whole milliseconds, halves away from zero; NaN and anything beyond the calendar are refused.
    constexpr double maxMilliseconds = static_cast<double>((MaxTicks + 1) / TimeSpan::TicksPerMillisecond);
    // The half is added away from zero and the cast below then cuts toward zero: 0.0625 seconds is
    // 62.5 ms, becomes 63.0 and adds 63 ms; -0.0625 takes away 63.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated "in range" so that NaN, which fails both comparisons, is refused too.
    // The bound also keeps the cast and the multiplication by ticks within int64; AddTicks then
    // checks the resulting date.
    if (!(milliseconds > -maxMilliseconds && milliseconds < maxMilliseconds))
        throw ArgumentOutOfRangeError("Value to add was out of range.");
    return AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double days) const { return AddScaled(days, 86'400'000); }
DateTime DateTime::AddHours(double hours) const { return AddScaled(hours, 3'600'000); }
DateTime DateTime::AddMinutes(double minutes) const { return AddScaled(minutes, 60'000); }
DateTime DateTime::AddSeconds(double seconds) const { return AddScaled(seconds, 1'000); }

// Keeps the time of day and cuts the day to the length of the target month. 2023-01-31 plus one
// month has index 2022 * 12 + 0 + 1 = 24265, which is year 2023, month 2, and day 31 becomes 28.
DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) throw ArgumentOutOfRangeError("Months value must be between +/-120000.");
    const DateParts date = SplitDate(_ticks);
    // Months counted from January of year 1, so that division rounds the right way.
    const int64_t index = (static_cast<int64_t>(date.Year) - 1) * 12 + (date.Month - 1) + months;
    // A negative index must not reach the division: C++ rounds toward zero, so -1 would give year
    // 1 and month 0.
    if (index < 0 || index >= 9999 * 12) throw ArgumentOutOfRangeError(ArithmeticMessage);
    const int year = static_cast<int>(index / 12) + 1;
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(date.Day, DaysInMonth(year, month));
    return WithTicks(DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay);
}

// The limit of 10,000 years is the 120,000 months that AddMonths accepts, so the product fits. 29
// February moves to the 28th when the target year is not a leap year.
DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) throw ArgumentOutOfRangeError("Years value must be between +/-10000.");
    return AddMonths(years * 12);
}

// Subtracts directly rather than adding the negated span, because the smallest int64 has no
// positive counterpart.
DateTime operator-(DateTime value, TimeSpan span) {
    int64_t result;
    if (__builtin_sub_overflow(value._ticks, span.Ticks(), &result) || result < DateTime::MinTicks ||
        result > DateTime::MaxTicks)
        throw ArgumentOutOfRangeError(ArithmeticMessage);
    return value.WithTicks(result);
}

DateTime DateTime::ToUniversalTime() const { return ToUniversalTime(LocalTimeZone::Current()); }

// An Unspecified value is taken as local here, whereas ToLocalTime takes it as UTC. Converting one
// in both directions therefore applies the offset twice, once each way.
DateTime DateTime::ToUniversalTime(const IClock& zone) const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The instant can fall outside the calendar for readings near its ends, and is then moved to
    // the nearest end.
    return DateTime(RawTag{}, Clamp(LocalToUtcTicks(_ticks, zone, _firstOfRepeated)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const { return ToLocalTime(LocalTimeZone::Current()); }

DateTime DateTime::ToLocalTime(const IClock& zone) const {
    if (_kind == DateTimeKind::Local) return *this;
    return LocalAt(_ticks, zone);
}

DateTime DateTime::LocalAt(int64_t utcTicks, const IClock& zone) {
    // Two values are in play: the clamped one is for asking the zone, while the reading below
    // starts from the unclamped instant. With a zone at +1, 0001-01-01T00:30+01:00 lies half an
    // hour before the calendar yet reads 00:30; from the clamped instant it would read 01:00.
    const int64_t utc = Clamp(utcTicks);
    const ZoneOffset at = zone.LocalOffsetAndNextChange(DateTime(RawTag{}, utc, DateTimeKind::Utc));
    const int64_t local = Clamp(utcTicks + at.Offset.Ticks());
    // The reading comes again after the next change when that sets the clocks back by more than
    // is left until it: this is then the first of the two.
    const bool first = at.NextOffset < at.Offset && at.Until - utc <= (at.Offset - at.NextOffset).Ticks();
    // With clocks going from +2 to +1 at 01:00 UTC, the instant 00:20 UTC reads 02:20. The change
    // is 40 minutes away and sets the clock back 60, so 02:20 comes again and this is the first.
    // Exactly 60 minutes before also counts, as 02:00 recurs at the change itself.
    return DateTime(RawTag{}, local, DateTimeKind::Local, first);
}

std::string DateTime::ToIsoString() const { return ToIsoString(LocalTimeZone::Current()); }

// A local value stores no offset, so it is worked out again from `zone`. The mark decides a
// repeated reading: in a change from +2 to +1, 02:30 is written with "+02:00" the first time and
// "+01:00" the second. An Unspecified value gets no suffix.
std::string DateTime::ToIsoString(const IClock& zone) const {
    std::string out = ClockText(_ticks);
    if (_kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        // Whole minutes of the offset; a zone's historical offset in seconds is cut.
        const int64_t offset = _ticks - LocalToUtcTicks(_ticks, zone, _firstOfRepeated);
        // The magnitude is divided, so the seconds are cut toward zero for both signs; the sign is
        // written separately.
        const int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
        out += offset < 0 ? '-' : '+';
        AppendDigits(out, minutes / 60, 2);
        out += ':';
        AppendDigits(out, minutes % 60, 2);
    }
    return out;
}

DateTime DateTime::ParseIso(std::string_view text) { return ParseIso(text, LocalTimeZone::Current()); }

// Reads strictly from left to right with fixed widths, then decides the kind by what follows the
// time: nothing is Unspecified, 'Z' is Utc, and a signed offset gives a Local value in `zone`,
// whatever offset the text had.
DateTime DateTime::ParseIso(std::string_view text, const IClock& zone) {
    IsoReader reader(text);
    const int year = reader.Digits(4);
    reader.Expect('-');
    const int month = reader.Digits(2);
    reader.Expect('-');
    const int day = reader.Digits(2);
    reader.Expect('T');
    const int hour = reader.Digits(2);
    reader.Expect(':');
    const int minute = reader.Digits(2);
    reader.Expect(':');
    const int second = reader.Digits(2);
    const int64_t fraction = reader.Next('.') ? reader.Fraction() : 0;
    // The reader yields no negative numbers, so upper limits are enough for the time. Checking
    // here, before DateToTicks, also reports a bad date as a FormatError quoting the text, not as
    // the constructors' argument error.
    if (!ValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) ThrowBadText(text);
    const int64_t ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction;

    if (reader.AtEnd()) return DateTime(RawTag{}, ticks, DateTimeKind::Unspecified);
    if (reader.Next('Z')) {
        if (!reader.AtEnd()) ThrowBadText(text);
        return DateTime(RawTag{}, ticks, DateTimeKind::Utc);
    }
    int sign = 1;
    // The '-' is optional to find, but if it is absent a '+' is required, so any other suffix
    // throws here.
    if (reader.Next('-')) sign = -1;
    else reader.Expect('+');
    const int offsetHours = reader.Digits(2);
    reader.Expect(':');
    const int offsetMinutes = reader.Digits(2);
    // Offsets reach 14 hours at most: "+14:00" is 840 minutes and passes, "+14:30" is 870 and is
    // refused.
    if (!reader.AtEnd() || offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) ThrowBadText(text);

    // The instant, then its reading on the local zone's clock. The instant may lie just outside
    // the tick range (0001-01-01T00:30+01:00); the zone's offset there is that of the nearest end.
    const int64_t offset = sign * (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
    // The text gives the local time at its own offset, so the offset is taken away: 12:00+02:00 is
    // 10:00 UTC.
    const int64_t utc = ticks - offset;
    const int64_t local = utc + OffsetAt(zone, utc).Ticks();
    // Must precede LocalAt, which would clamp such a reading to the end of the calendar without
    // reporting it.
    if (local < MinTicks || local > MaxTicks) ThrowBadText(text);
    return LocalAt(utc, zone);
}

// Marks a local value with a word instead of an offset, so that printing needs no zone; ParseIso
// does not accept that form.
std::ostream& operator<<(std::ostream& out, DateTime value) {
    out << ClockText(value.Ticks());
    if (value.Kind() == DateTimeKind::Utc) out << 'Z';
    if (value.Kind() == DateTimeKind::Local) out << " local";
    return out;
}

}  // namespace Platform
