#include "engine/Time.h"

#include <cmath>

#include "engine/Application.h"
#include "errors/Error.h"

namespace Platform::Engine {

double Time::DeltaTime() { return Application::Current()._time.DeltaTime; }
double Time::UnscaledDeltaTime() { return Application::Current()._time.UnscaledDeltaTime; }
double Time::TimeScale() { return Application::Current()._time.TimeScale; }
double Time::TimeSinceStart() { return Application::Current()._time.Time; }
double Time::RealTimeSinceStart() { return Application::Current()._time.RealTime; }
std::int64_t Time::FrameCount() { return Application::Current()._time.FrameCount; }

void Time::SetTimeScale(double scale) {
    if (!(scale >= 0.0) || !std::isfinite(scale))
        throw ArgumentOutOfRangeError("The time scale must be a finite number, not negative");
    Application::Current()._time.TimeScale = scale;
}

}  // namespace Platform::Engine
