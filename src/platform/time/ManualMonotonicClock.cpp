/*
 * Holds a reading that callers move forward by hand, refusing negative starts and spans.
 */
#include "time/ManualMonotonicClock.h"

namespace Platform {

namespace {
constexpr const char* NotBackwards = "A monotonic clock cannot go back";
}

ManualMonotonicClock::ManualMonotonicClock(TimeSpan start) : _elapsed(start) {
    if (start < TimeSpan::Zero()) throw ArgumentOutOfRangeError(NotBackwards);
}

void ManualMonotonicClock::Advance(TimeSpan span) {
    if (span < TimeSpan::Zero()) throw ArgumentOutOfRangeError(NotBackwards);
    // If the sum overflows, the addition throws before the assignment and the reading stays as it
    // was.
    _elapsed = _elapsed + span;
}

}  // namespace Platform
