#pragma once

// HeadlessApplication: an application without a window, on the null drivers (nothing is drawn
// or heard, and no input arrives except what is posted through Events()) or on drivers a test
// installs. Whoever owns it (a test, a simulation) steps the frames by hand with the frame
// times it chooses:
//
//     HeadlessApplication app;
//     auto& counter = GameObject::Create("Counter").AddComponent<Counter>();
//     app.Frame(0.016);          // Start, then Update
//     app.Frames(60, 1.0 / 60);  // one more second

#include <utility>

#include "engine/Application.h"

namespace Platform::Engine {

class HeadlessApplication final : public Application {
public:
    HeadlessApplication() = default;
    explicit HeadlessApplication(ApplicationDrivers drivers) : Application(std::move(drivers)) {}

    // Runs `count` frames of `unscaledSeconds` each.
    void Frames(int count, double unscaledSeconds) {
        for (int i = 0; i < count; ++i) Frame(unscaledSeconds);
    }
};

}  // namespace Platform::Engine
