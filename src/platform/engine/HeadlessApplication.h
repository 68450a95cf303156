#pragma once

// HeadlessApplication: an application without a window. Nothing is drawn and no platform
// events arrive except those posted through Events(); whoever owns it (a test, a simulation)
// steps the frames by hand with the frame times it chooses:
//
//     HeadlessApplication app;
//     auto& counter = GameObject::Create("Counter").AddComponent<Counter>();
//     app.Frame(0.016);          // Start, then Update
//     app.Frames(60, 1.0 / 60);  // one more second

#include "engine/Application.h"

namespace Platform::Engine {

class HeadlessApplication final : public Application {
public:
    HeadlessApplication() = default;

    // Runs `count` frames of `unscaledSeconds` each.
    void Frames(int count, double unscaledSeconds) {
        for (int i = 0; i < count; ++i) Frame(unscaledSeconds);
    }

protected:
    void PollEvents() override {}
    void Render() override {}
};

}  // namespace Platform::Engine
