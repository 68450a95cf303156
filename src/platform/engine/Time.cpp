/*
 * Forwards each reading to the current application's TimeState, looked up anew on every call.
 */
#include "engine/Time.h"

#include "engine/Application.h"

namespace Platform::Engine {

namespace {
const Detail::TimeState& Clock() { return Application::Current().FrameTime(); }
}  // namespace

double Time::DeltaTime() { return Clock().DeltaTime; }
double Time::UnscaledDeltaTime() { return Clock().UnscaledDeltaTime; }
double Time::TimeScale() { return Clock().TimeScale; }
double Time::TimeSinceStart() { return Clock().Time; }
double Time::RealTimeSinceStart() { return Clock().RealTime; }
std::int64_t Time::FrameCount() { return Clock().FrameCount; }

// Goes through the application because Clock() gives read-only access; DeltaTime keeps its value
// until the next BeginFrame.
void Time::SetTimeScale(double scale) { Application::Current().SetTimeScale(scale); }

}  // namespace Platform::Engine
