/*
 * Checks how a duration in seconds becomes a timer text, a locale key plus its number strings, by
 * running a table of durations through TimerText::Of.
 */
#include "UI/Text/TimerText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace UI::Text {
namespace {

TEST(TimerTextTest, TheLargestUnitChoosesTheKeyAndBothUnitsAreTruncated) {
    struct Case {
        double Seconds;
        std::string_view Key;
        std::vector<std::string> Parameters;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 3599 is 59 * 60 + 59, one second short of the hour key; 90000 is 86400 + 3600, so one day
    // and one hour. Negative and NaN durations read as zero.
    for (const Case& c : {Case{0, "timer.sec", {"0"}}, Case{59.9, "timer.sec", {"59"}}, Case{60, "timer.min.sec", {"1", "0"}},
                          Case{3599, "timer.min.sec", {"59", "59"}}, Case{3600, "timer.hour.min", {"1", "0"}},
                          Case{90000, "timer.day.hour", {"1", "1"}}, Case{-5, "timer.sec", {"0"}},
                          Case{nan, "timer.sec", {"0"}}}) {
        const TimerText text = TimerText::Of(TypedEntities::TimeStamp(c.Seconds));
        EXPECT_EQ(text.Key, c.Key) << c.Seconds;
        EXPECT_EQ(text.Parameters, c.Parameters) << c.Seconds;
    }
}

}  // namespace
}  // namespace UI::Text
