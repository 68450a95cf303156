/*
 * Checks the calendar arithmetic, zone conversions, ISO text and JSON of DateTime, which holds a
 * count of 100 ns ticks from the start of year 1 and a kind: UTC, local or unspecified. Equality
 * looks at the ticks alone, so tests that care about the kind check it separately. Conversions
 * take their offset from a zone passed in or else from the installed one. A converted or parsed
 * local reading also knows which pass of the repeated autumn hour it belongs to, which its ticks
 * cannot show; without that the way back to UTC would be ambiguous.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "time/DateTime.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace Platform {
namespace {

constexpr auto Utc = DateTimeKind::Utc;
constexpr auto Local = DateTimeKind::Local;
// The kind a DateTime has when it is built without one.
constexpr auto Unspecified = DateTimeKind::Unspecified;

// A zone of +01:00 that keeps +02:00 from 2026-03-29 01:00Z to 2026-10-25 01:00Z.
TimeSpan CentralEuropean(DateTime utc) {
    // The start belongs to summer and the end does not, so 01:00Z on 25 October already has
    // +01:00. Comparing UTC instants keeps the rule clear in the local hour that happens twice.
    const bool summer = utc >= DateTime(2026, 3, 29, 1, 0, 0, Utc) && utc < DateTime(2026, 10, 25, 1, 0, 0, Utc);
    return TimeSpan(summer ? 2 : 1, 0, 0);
}

// Only the fixed offset matters here; the clock's own time plays no part in conversions. It is
// shared because ScopedLocalTimeZone takes a shared clock.
std::shared_ptr<ManualClock> ZoneOf(TimeSpan offset) {
    return std::make_shared<ManualClock>(DateTime(2026, 1, 1, Utc), offset);
}

TEST(DateTimeTest, CalendarFieldsOfKnownDays) {
    struct Case {
        int Year, Month, Day;
        int64_t Ticks;
        DayOfWeek Weekday;
        int DayOfYear;
    };
    // Ticks are whole days times 864,000,000,000: 29 February 1600 is day 584,081 after the first.
    // Day 60 of the year is 29 February in a leap year (31 + 29) and 1 March in others (31 + 28 +
    // 1), which is how 1600 and 1900 differ.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1600, 2, 29, 504645984000000000, DayOfWeek::Tuesday, 60},  // leap: divisible by 400
        {1900, 3, 1, 599317056000000000, DayOfWeek::Thursday, 60},  // not leap: divisible by 100
        {2000, 12, 31, 631138176000000000, DayOfWeek::Sunday, 366},
        {2024, 2, 29, 638447616000000000, DayOfWeek::Thursday, 60},
        {2026, 12, 27, 639339264000000000, DayOfWeek::Sunday, 361},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ticks);
        const DateTime date(c.Year, c.Month, c.Day);
        EXPECT_EQ(date.Ticks(), c.Ticks);
        // A time of day is added so that the date fields are also tested away from midnight. The
        // arguments are days, hours, minutes, seconds and milliseconds.
        const DateTime back(c.Ticks + TimeSpan(0, 13, 14, 15, 678).Ticks());
        EXPECT_EQ(back.Year(), c.Year);
        EXPECT_EQ(back.Month(), c.Month);
        EXPECT_EQ(back.Day(), c.Day);
        EXPECT_EQ(back.Hour(), 13);
        EXPECT_EQ(back.Minute(), 14);
        EXPECT_EQ(back.Second(), 15);
        EXPECT_EQ(back.Millisecond(), 678);
        EXPECT_EQ(back.DayOfWeek(), c.Weekday);
        EXPECT_EQ(back.DayOfYear(), c.DayOfYear);
        EXPECT_EQ(back.Date(), date);
        EXPECT_EQ(back.TimeOfDay(), TimeSpan(0, 13, 14, 15, 678));
    }
    // The last value is one tick short of year 10000: 999 ms and 9,999 more ticks.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // 2100 divides by 100 but not by 400, so its February has no 29th.
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
}

TEST(DateTimeTest, ConstructionRefusesDatesOutsideTheCalendar) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2026, 13, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2026, 4, 31), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), ArgumentOutOfRangeError);
    // Fields are not carried over: 1,000 ms is refused and not turned into the next second, just
    // as hour 24 is not turned into the next day.
    EXPECT_THROW(DateTime(2026, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeError);
    // A single number is a count of ticks, and -1 would lie before year 1.
    EXPECT_THROW(DateTime(int64_t{-1}), ArgumentOutOfRangeError);
    try {
        // MaxTicks itself is still valid, so this is the first count that is refused.
        DateTime(DateTime::MaxTicks + 1);
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_STREQ(e.what(), "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

TEST(DateTimeTest, MonthsAndYearsCutTheDayToTheMonthsEnd) {
    struct Case {
        DateTime From;
        int Months;
        DateTime Expected;
    };
    // The day stays unless the target month is too short: 31 January plus one month is 29 February
    // in 2024 and 28 February in 2023. Going back 13 months from January 2024 passes two year
    // ends, to December 2022. The last case goes from the first month of the calendar to its last,
    // 119,987 months.
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 5, 31), 24, DateTime(2026, 5, 31)},
        {DateTime(1, 1, 1), 9999 * 12 - 1, DateTime(9999, 12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.From);
        EXPECT_EQ(c.From.AddMonths(c.Months), c.Expected);
    }
    const DateTime leapDay(2024, 2, 29, 18, 30, 0, Utc);
    // 2025 has no 29 February, so the day is cut to the 28th while the time of day stays.
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 18, 30, 0, Utc));
    EXPECT_EQ(leapDay.AddYears(4), DateTime(2028, 2, 29, 18, 30, 0, Utc));
    // Checked apart, because the comparisons above would not notice a lost kind.
    EXPECT_EQ(leapDay.AddYears(-1).Kind(), Utc);
}

TEST(DateTimeTest, AddingCrossesDayMonthAndYearEnds) {
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).AddHours(-0.5), DateTime(2024, 2, 29, 23, 30, 0));
    EXPECT_EQ(DateTime(2024, 3, 1).AddMinutes(90), DateTime(2024, 3, 1, 1, 30, 0));
    // The span back to 1 March 2023 contains 29 February 2024 and so has 366 days.
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-366), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).AddTicks(-1), DateTime(2024, 2, 29, 23, 59, 59, 999).AddTicks(9999));

    // Doubles are taken to whole milliseconds, halves away from zero; ticks and spans are exact.
    const DateTime start(2026, 6, 1, 12, 0, 0);
    // 0.0004 s is 0.4 ms and rounds to nothing, while 0.0005 s is half a millisecond and becomes a
    // whole one, or 10,000 ticks.
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddSeconds(0.0005), start.AddTicks(TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddSeconds(-0.0005), start.AddTicks(-TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start + TimeSpan(7), start.AddTicks(7));
    EXPECT_EQ((start - TimeSpan(7)).Ticks(), start.Ticks() - 7);
    EXPECT_EQ((start + TimeSpan(7)).Kind(), Unspecified);
}

TEST(DateTimeTest, ArithmeticBeyondTheCalendarIsRefused) {
    const DateTime max = DateTime::MaxValue();
    const DateTime min = DateTime::MinValue();
    EXPECT_THROW(max.AddTicks(1), ArgumentOutOfRangeError);
    EXPECT_THROW(min.AddTicks(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(max + TimeSpan(1), ArgumentOutOfRangeError);
    EXPECT_THROW(min - TimeSpan(1), ArgumentOutOfRangeError);
    // Spans at the far end of their range must be refused in subtraction as in addition; the sum
    // of ticks must not wrap around into a valid date.
    EXPECT_THROW(min - TimeSpan::MinValue(), ArgumentOutOfRangeError);
    EXPECT_THROW(min + TimeSpan::MinValue(), ArgumentOutOfRangeError);
    EXPECT_THROW(min.AddSeconds(-1), ArgumentOutOfRangeError);
    // NaN is neither below nor above any bound, so a check that only looks for values out of range
    // would let it through.
    EXPECT_THROW(min.AddDays(NAN), ArgumentOutOfRangeError);
    // Far more than a 64-bit tick count can hold, so it has to be refused before the conversion to
    // an integer.
    EXPECT_THROW(min.AddDays(1e300), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(1, 6, 1).AddYears(-1), ArgumentOutOfRangeError);
    try {
        max.AddDays(1);
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_STREQ(e.what(), "The added or subtracted value results in an un-representable DateTime.");
    }
    try {
        // The result would lie outside the calendar as well, but the limit on months is checked
        // first and gives its own message.
        min.AddMonths(120'001);
        FAIL();
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_STREQ(e.what(), "Months value must be between +/-120000.");
    }
}

TEST(DateTimeTest, ComparisonAndSubtractionIgnoreTheKind) {
    const DateTime utc(2026, 12, 27, 10, 0, 0, Utc);
    const DateTime local(2026, 12, 27, 10, 0, 0, Local);
    // Both read 10:00 and are equal, although in most zones they are different instants. Convert
    // both to one kind before comparing instants.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, DateTime(2026, 12, 27, 10, 0, 1));
    EXPECT_EQ(DateTime(2026, 12, 28, 11, 0, 0) - utc, TimeSpan(1, 1, 0, 0));
    // The whole length of the calendar fits in a span, with either sign.
    EXPECT_EQ(DateTime::MinValue() - DateTime::MaxValue(), TimeSpan(-DateTime::MaxTicks));
    EXPECT_EQ(DateTime::SpecifyKind(utc, Local).Kind(), Local);
}

TEST(DateTimeTest, IsoTextRoundTripsUtcAndUnspecified) {
    struct Case {
        DateTime Value;
        const char* Text;
    };
    // The fraction has seven digits, one tick being the last: 1,234,567 ticks give .1234567. The
    // suffix carries the kind, Z for UTC and nothing for unspecified, so parsing can give it back.
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00.0000000"},
        {DateTime::SpecifyKind(DateTime::MinValue(), Utc), "0001-01-01T00:00:00.0000000Z"},
        {DateTime::SpecifyKind(DateTime::MaxValue(), Utc), "9999-12-31T23:59:59.9999999Z"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
        {DateTime(2026, 12, 27, 10, 15, 30, Utc).AddTicks(1234567), "2026-12-27T10:15:30.1234567Z"},
        {DateTime(2024, 2, 29, 0, 0, 0, Utc).AddTicks(1), "2024-02-29T00:00:00.0000001Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(c.Value.ToIsoString(), c.Text);
        const DateTime back = DateTime::ParseIso(c.Text);
        EXPECT_EQ(back.Ticks(), c.Value.Ticks());
        EXPECT_EQ(back.Kind(), c.Value.Kind());
    }
}

TEST(DateTimeTest, IsoParsingTakesShortOrMissingFractions) {
    const DateTime second(2026, 12, 27, 10, 15, 30, Utc);
    EXPECT_EQ(DateTime::ParseIso("2026-12-27T10:15:30Z"), second);
    // Fraction digits count from the left: .1 is a tenth of a second or 1,000,000 ticks, and
    // .000001 is 10 ticks.
    EXPECT_EQ(DateTime::ParseIso("2026-12-27T10:15:30.1Z"), second.AddTicks(1'000'000));
    EXPECT_EQ(DateTime::ParseIso("2026-12-27T10:15:30.123Z"), second.AddTicks(1'230'000));
    EXPECT_EQ(DateTime::ParseIso("2026-12-27T10:15:30.000001Z"), second.AddTicks(10));
    EXPECT_EQ(DateTime::ParseIso("2026-12-27T10:15:30").Kind(), Unspecified);
}

TEST(DateTimeTest, LocalIsoTextCarriesTheZonesOffset) {
    struct Case {
        TimeSpan Offset;
        const char* Suffix;
    };
    // Both parts of a western offset are negative. A local time at offset zero is written +00:00
    // and not Z, so that it comes back as local and not as UTC.
    const Case cases[] = {{TimeSpan(1, 0, 0), "+01:00"},
                          {TimeSpan(-5, -30, 0), "-05:30"},
                          {TimeSpan::Zero(), "+00:00"},
                          {TimeSpan(14, 0, 0), "+14:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Suffix);
        // Both ToIsoString and ParseIso are called without a zone below and take this one.
        ScopedLocalTimeZone zone(ZoneOf(c.Offset));
        const DateTime local = DateTime(2026, 12, 27, 10, 15, 30, Local).AddTicks(1234567);
        const std::string text = local.ToIsoString();
        EXPECT_EQ(text, std::string("2026-12-27T10:15:30.1234567") + c.Suffix);
        const DateTime back = DateTime::ParseIso(text);
        EXPECT_EQ(back.Ticks(), local.Ticks());
        EXPECT_EQ(back.Kind(), Local);
    }
}

TEST(DateTimeTest, LocalIsoTextRoundTripsAtTheCalendarsEnds) {
    for (const TimeSpan offset : {TimeSpan(14, 0, 0), TimeSpan(-14, 0, 0)}) {
        SCOPED_TRACE(offset);
        const auto zone = ZoneOf(offset);
        // At +14:00 the first local midnight has its UTC instant before the calendar begins, and
        // at -14:00 the last local tick has its instant after the end. The ticks must still come
        // back unchanged, so the round trip cannot go through a clamped UTC value.
        for (const DateTime value : {DateTime::MinValue(), DateTime::MaxValue()}) {
            const DateTime local = DateTime::SpecifyKind(value, Local);
            const DateTime back = DateTime::ParseIso(local.ToIsoString(*zone), *zone);
            EXPECT_EQ(back.Ticks(), local.Ticks());
            EXPECT_EQ(back.Kind(), Local);
        }
    }
}

TEST(DateTimeTest, IsoTextWithAnotherOffsetIsReadIntoTheLocalZone) {
    const auto zone = ZoneOf(TimeSpan(1, 0, 0));
    // 10:15:30 at +03:00 is 07:15:30 UTC, which the +01:00 zone reads as 08:15:30.
    const DateTime local = DateTime::ParseIso("2026-12-27T10:15:30+03:00", *zone);
    EXPECT_EQ(local, DateTime(2026, 12, 27, 8, 15, 30));
    EXPECT_EQ(local.Kind(), Local);
    // 23:30 at -01:00 is 00:30 UTC on the next day, so the local reading is in the new year.
    EXPECT_EQ(DateTime::ParseIso("2026-12-31T23:30:00-01:00", *zone), DateTime(2027, 1, 1, 1, 30, 0));
}

TEST(DateTimeTest, ConversionsFollowTheZoneAcrossDaylightSaving) {
    const ManualClock zone(DateTime(2026, 3, 1, Utc), CentralEuropean);
    // Spring: 02:00 local becomes 03:00.
    const DateTime beforeSpring(2026, 3, 29, 1, 30, 0, Local);
    const DateTime afterSpring(2026, 3, 29, 3, 30, 0, Local);
    // 01:30 less one hour is 00:30 UTC, and 03:30 less two hours is 01:30 UTC: two hours apart on
    // the wall clock, but only one in time.
    EXPECT_EQ(beforeSpring.ToUniversalTime(zone), DateTime(2026, 3, 29, 0, 30, 0, Utc));
    EXPECT_EQ(afterSpring.ToUniversalTime(zone), DateTime(2026, 3, 29, 1, 30, 0, Utc));
    EXPECT_EQ(beforeSpring.ToIsoString(zone), "2026-03-29T01:30:00.0000000+01:00");
    EXPECT_EQ(afterSpring.ToIsoString(zone), "2026-03-29T03:30:00.0000000+02:00");
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 0, 0, Utc).ToLocalTime(zone), DateTime(2026, 3, 29, 3, 0, 0));

    // Autumn: 02:00 to 03:00 local happens twice; the reading takes standard time.
    EXPECT_EQ(DateTime(2026, 10, 25, 0, 30, 0, Utc).ToLocalTime(zone), DateTime(2026, 10, 25, 2, 30, 0));
    EXPECT_EQ(DateTime(2026, 10, 25, 1, 30, 0, Utc).ToLocalTime(zone), DateTime(2026, 10, 25, 2, 30, 0));
    EXPECT_EQ(DateTime(2026, 10, 25, 2, 30, 0, Local).ToUniversalTime(zone), DateTime(2026, 10, 25, 1, 30, 0));
    // Here the text's own offset settles which 02:30 is meant: +02:00 makes it the first, an hour
    // before the one above.
    EXPECT_EQ(DateTime::ParseIso("2026-10-25T02:30:00+02:00", zone).ToUniversalTime(zone),
              DateTime(2026, 10, 25, 0, 30, 0));
}

TEST(DateTimeTest, LocalTimesAtBothChangesOfTheYearKeepTheirInstant) {
    const auto clock = std::make_shared<ManualClock>(DateTime(2026, 1, 1, Utc), CentralEuropean);
    // Calls without a zone argument now use this clock, so moving it and converting by it go
    // through the same rule.
    ScopedLocalTimeZone installed(clock);
    struct Case {
        // Inside this struct the name hides the constant Utc; the table below still uses the
        // constant.
        DateTime Utc;
        const char* Text;  // the clock's local reading of that instant
    };
    const Case cases[] = {
        // Spring: 02:00 becomes 03:00.
        {DateTime(2026, 3, 29, 0, 59, 59, Utc), "2026-03-29T01:59:59.0000000+01:00"},
        {DateTime(2026, 3, 29, 1, 0, 0, Utc), "2026-03-29T03:00:00.0000000+02:00"},
        // Autumn: 03:00 becomes 02:00, so 02:00 to 03:00 happens twice.
        {DateTime(2026, 10, 25, 0, 0, 0, Utc), "2026-10-25T02:00:00.0000000+02:00"},
        {DateTime(2026, 10, 25, 0, 30, 0, Utc), "2026-10-25T02:30:00.0000000+02:00"},
        {DateTime(2026, 10, 25, 0, 59, 59, Utc).AddTicks(9'999'999), "2026-10-25T02:59:59.9999999+02:00"},
        {DateTime(2026, 10, 25, 1, 0, 0, Utc), "2026-10-25T02:00:00.0000000+01:00"},
        {DateTime(2026, 10, 25, 1, 30, 0, Utc), "2026-10-25T02:30:00.0000000+01:00"},
        {DateTime(2026, 10, 25, 2, 0, 0, Utc), "2026-10-25T03:00:00.0000000+01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        clock->SetUtcNow(c.Utc);
        // Now and ToLocalTime are two ways to the same reading, and both have to mark which pass
        // of the repeated hour it is.
        const DateTime now = clock->Now();
        EXPECT_EQ(now, c.Utc.ToLocalTime());
        EXPECT_EQ(now.ToIsoString(), c.Text);
        // The cases at 00:30 and 01:30 UTC have the same local ticks, so this holds only because
        // the reading remembers its side.
        EXPECT_EQ(now.ToUniversalTime(), c.Utc);
        EXPECT_EQ(c.Utc.ToLocalTime().ToUniversalTime(), c.Utc);
        // Read back from its text or its JSON, it is the same reading of the same instant.
        for (const DateTime back : {DateTime::ParseIso(c.Text), nlohmann::json(now).get<DateTime>()}) {
            EXPECT_EQ(back.Ticks(), now.Ticks());
            EXPECT_EQ(back.Kind(), Local);
            EXPECT_EQ(back.ToIsoString(), c.Text);
            EXPECT_EQ(back.ToUniversalTime(), c.Utc);
        }
    }

    // The two 02:30 readings are an hour apart; the marked first one keeps its side when moved a
    // little, and a reading given by hand means the second.
    const DateTime first = DateTime(2026, 10, 25, 0, 30, 0, Utc).ToLocalTime();
    const DateTime second = DateTime(2026, 10, 25, 1, 30, 0, Utc).ToLocalTime();
    // Equal by their ticks, although the next check finds them an hour apart.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second.ToUniversalTime() - first.ToUniversalTime(), TimeSpan(1, 0, 0));
    // 02:40 is still inside the repeated hour, and the mark carried over keeps it at +02:00, hence
    // 00:40 UTC.
    EXPECT_EQ(first.AddMinutes(10).ToUniversalTime(), DateTime(2026, 10, 25, 0, 40, 0, Utc));
    EXPECT_EQ((first - TimeSpan(0, 20, 0)).ToIsoString(), "2026-10-25T02:10:00.0000000+02:00");
    // SpecifyKind drops the mark even when the kind was local already, so the reading counts as
    // the second 02:30. Do not use it on a converted time whose instant matters.
    EXPECT_EQ(DateTime::SpecifyKind(first, Local).ToUniversalTime(), DateTime(2026, 10, 25, 1, 30, 0, Utc));
    EXPECT_EQ(DateTime(2026, 10, 25, 2, 30, 0, Local).ToIsoString(), "2026-10-25T02:30:00.0000000+01:00");
    // A reading the spring change skips is read with the smaller offset.
    EXPECT_EQ(DateTime(2026, 3, 29, 2, 30, 0, Local).ToIsoString(), "2026-03-29T02:30:00.0000000+01:00");
}

TEST(DateTimeTest, ConversionsByKind) {
    const auto zone = ZoneOf(TimeSpan(3, 0, 0));
    const DateTime noon(2026, 6, 1, 12, 0, 0);
    const DateTime utc = DateTime::SpecifyKind(noon, Utc);
    const DateTime local = DateTime::SpecifyKind(noon, Local);
    // A value that already has the wanted kind is returned with its ticks unchanged; the zone is
    // not applied a second time.
    EXPECT_EQ(utc.ToUniversalTime(*zone).Ticks(), noon.Ticks());
    EXPECT_EQ(local.ToLocalTime(*zone).Ticks(), noon.Ticks());
    EXPECT_EQ(utc.ToLocalTime(*zone), noon.AddHours(3));
    EXPECT_EQ(utc.ToLocalTime(*zone).Kind(), Local);
    // 12:00 local at +03:00 is 09:00 UTC.
    EXPECT_EQ(local.ToUniversalTime(*zone), noon.AddHours(-3));
    EXPECT_EQ(local.ToUniversalTime(*zone).Kind(), Utc);
    // Unspecified reads as local when going to UTC, and as UTC when going to local.
    EXPECT_EQ(noon.ToUniversalTime(*zone), noon.AddHours(-3));
    EXPECT_EQ(noon.ToLocalTime(*zone), noon.AddHours(3));
    // At the calendar's ends the result is clamped.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue(), Local).ToUniversalTime(*zone), DateTime::MinValue());
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue(), Utc).ToLocalTime(*zone), DateTime::MaxValue());
    // Without a zone argument the installed local zone is used.
    ScopedLocalTimeZone installed(zone);
    EXPECT_EQ(utc.ToLocalTime(), noon.AddHours(3));
    EXPECT_EQ(local.ToUniversalTime(), noon.AddHours(-3));
}

TEST(DateTimeTest, BadIsoTextIsAFormatError) {
    const auto zone = ZoneOf(TimeSpan::Zero());
    // The form is exact: a capital Z, no spaces, at most seven fraction digits, and offsets as
    // +hh:mm up to 14:00. Two texts are well formed but name instants outside the calendar: 00:30
    // at +01:00 on the first day is 23:30 UTC of the day before. These are refused, not clamped as
    // in conversions.
    for (const char* text : {"", "2026-12-27", "2026-12-27 10:15:30Z", "2026-12-27T10:15Z", "26-12-27T10:15:30",
                             "2026-13-01T00:00:00", "2023-02-29T00:00:00", "2026-12-27T24:00:00",
                             "2026-12-27T10:60:00", "2026-12-27T10:15:60", "2026-12-27T10:15:30.",
                             "2026-12-27T10:15:30.12345678", "2026-12-27T10:15:30z", "2026-12-27T10:15:30Zx",
                             " 2026-12-27T10:15:30", "2026-12-27T10:15:30 ", "2026-12-27T10:15:30+1:00",
                             "2026-12-27T10:15:30+0100", "2026-12-27T10:15:30+01", "2026-12-27T10:15:30+01:60",
                             "2026-12-27T10:15:30+14:01", "2026-12-27T10:15:30+01:00x", "0001-01-01T00:30:00+01:00",
                             "9999-12-31T23:30:00-01:00", "2026-1a-27T10:15:30"}) {
        SCOPED_TRACE(text);
        // Month 13 or 29 February 2023 makes the constructor throw ArgumentOutOfRangeError; from
        // the parser it has to come out as a FormatError.
        EXPECT_THROW(DateTime::ParseIso(text, *zone), FormatError);
    }
    try {
        DateTime::ParseIso("yesterday", *zone);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "String 'yesterday' was not recognized as a valid DateTime.");
    }
    // A long text is quoted by its first 64 characters only.
    const std::string longText = "2026-12-27T10:15:30Z" + std::string(100'000, 'x');
    try {
        DateTime::ParseIso(longText, *zone);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_EQ(std::string(e.what()), "String '" + longText.substr(0, 64) + "...' was not recognized as a valid DateTime.");
    }
}

// Runs the same checks for both JSON types. Since the type is a template parameter, the calls to
// get need the word template before them.
template <typename Json>
void CheckJson() {
    ScopedLocalTimeZone zone(ZoneOf(TimeSpan(1, 0, 0)));
    const DateTime utc = DateTime(2026, 12, 27, 10, 15, 30, Utc).AddTicks(1234567);
    // Only the kind changes, so both texts below show the same digits and differ in the suffix.
    const DateTime local = DateTime::SpecifyKind(utc, Local);
    const Json json = {{"utc", utc}, {"local", local}};
    EXPECT_EQ(json.at("utc").template get<std::string>(), "2026-12-27T10:15:30.1234567Z");
    EXPECT_EQ(json.at("local").template get<std::string>(), "2026-12-27T10:15:30.1234567+01:00");
    const DateTime back = json.at("local").template get<DateTime>();
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Kind(), Local);
    EXPECT_EQ(json.at("utc").template get<DateTime>().Kind(), Utc);
    // A JSON value that is not a string gives FormatError as well, and not the JSON library's own
    // type error, so callers have one error to catch.
    EXPECT_THROW(Json(42).template get<DateTime>(), FormatError);
    EXPECT_THROW(Json(nullptr).template get<DateTime>(), FormatError);
    EXPECT_THROW(Json("soon").template get<DateTime>(), FormatError);
}

TEST(DateTimeTest, JsonIsTheIsoString) {
    CheckJson<nlohmann::json>();
    CheckJson<nlohmann::ordered_json>();
}

}  // namespace
}  // namespace Platform
