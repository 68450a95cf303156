/*
 * Keeps the process-wide zone clock in one shared pointer that is never empty, and lets a scope
 * object swap it.
 */
#include "time/LocalTimeZone.h"

#include "time/SystemClock.h"

namespace Platform {

namespace {
std::shared_ptr<const IClock>& Installed() {
    static std::shared_ptr<const IClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

const IClock& LocalTimeZone::Current() { return *Installed(); }

void LocalTimeZone::SetCurrent(std::shared_ptr<const IClock> clock) {
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

// The previous clock is copied before the body replaces it; nested scopes must end in reverse
// order to restore correctly.
ScopedLocalTimeZone::ScopedLocalTimeZone(std::shared_ptr<const IClock> clock) : _previous(Installed()) {
    LocalTimeZone::SetCurrent(std::move(clock));
}

ScopedLocalTimeZone::~ScopedLocalTimeZone() { LocalTimeZone::SetCurrent(std::move(_previous)); }

}  // namespace Platform
