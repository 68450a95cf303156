/*
 * Reduces a span to whole seconds and picks the key by the first non-zero unit from days down.
 */
#include "UI/Text/TimerText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Localization/ReservedLocales.h"

namespace UI::Text {

using Localization::ReservedLocales;

TimerText TimerText::Of(TypedEntities::TimeStamp span) {
    // NaN is tested by itself because it fails every comparison and would otherwise reach the
    // cast.
    const double value = span.TotalSeconds();
    // Held to 10^15 s like the formatter, so the count fits 64 bits.
    const auto total = std::isnan(value) || value <= 0.0 ? std::int64_t{0}
                                                          : static_cast<std::int64_t>(std::min(value, 1e15));
    // 93784 s gives 1 day, 2 hours, 3 minutes and 4 seconds; the day branch keeps "1" and "2". The
    // order in the list is the parameter's number.
    const std::int64_t days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60,
                       seconds = total % 60;
    if (days > 0) return {ReservedLocales::TimerDayHour, {std::to_string(days), std::to_string(hours)}};
    if (hours > 0) return {ReservedLocales::TimerHourMin, {std::to_string(hours), std::to_string(minutes)}};
    if (minutes > 0) return {ReservedLocales::TimerMinSec, {std::to_string(minutes), std::to_string(seconds)}};
    return {ReservedLocales::TimerSec, {std::to_string(seconds)}};
}

}  // namespace UI::Text
