#pragma once

namespace Platform::Engine {

// Which clock a wait or a timer runs on: scaled game time (follows Time::TimeScale) or real time.
enum class TimeKind { Scaled, Real };

}  // namespace Platform::Engine
