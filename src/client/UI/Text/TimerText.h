#pragma once

// TimerText: the localization key and positional parameters of a timer's text. The key follows the
// largest non-zero unit: "timer.day.hour" (days, hours), "timer.hour.min" (hours, minutes),
// "timer.min.sec" (minutes, seconds), and "timer.sec" (seconds) under a minute. "0" is the larger
// unit, "1" the smaller, both whole units truncated; a negative or NaN span reads as 0 s.

#include <string>
#include <string_view>
#include <vector>

#include "TypedEntities/TimeStamp.h"

namespace UI::Text {

struct TimerText final {
    std::string_view Key;
    std::vector<std::string> Parameters;

    static TimerText Of(TypedEntities::TimeStamp span);
    bool operator==(const TimerText&) const = default;
};

}  // namespace UI::Text
