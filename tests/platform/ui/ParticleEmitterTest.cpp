/*
 * Steps a ParticleEmitter through chosen frame times and compares its particles with positions
 * worked out by hand. The fixture swaps in a scripted random source, so a burst's draws are known
 * values that must be pushed before Emit, in the order the emitter takes them. Bursts take their
 * look from the settings, while flights take a target and callbacks; both show up in Particles()
 * and keep IsPlaying() true until they end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "random/ScriptedRandomSource.h"
#include "ui/ParticleEmitter.h"

namespace Platform::Ui {
namespace {

class ParticleEmitterTest : public Testing::UiFixture {
protected:
    // With no width or height the node's pivot lies at (100, 100) whatever its fraction, and
    // bursts start there.
    ParticleEmitterTest() : node(Box("Emitter", canvas, {100, 100, 0, 0})), emitter(node.Add<ParticleEmitter>()) {
        emitter.SetRandom(&random);
    }
    RectTransform& node;
    ParticleEmitter& emitter;
    ScriptedRandomSource random;
};

TEST_F(ParticleEmitterTest, ABurstFliesFromThePivotFallsFadesAndEnds) {
    ParticleSettings settings;
    settings.Direction = 90;
    // The drawn fraction covers the spread around Direction: 0.5 gives 90 degrees, 1.0 gives 90 +
    // 90 = 180.
    settings.Spread = 180;
    settings.MinSpeed = 100;
    settings.MaxSpeed = 300;
    settings.MinLifetime = 1;
    settings.MaxLifetime = 2;
    settings.Gravity = {0, -100};
    settings.StartColor = Color::White();
    settings.EndColor = Color::Clear();
    emitter.SetSettings(settings);
    // Direction, speed, size and lifetime for each particle (no turning range: nothing drawn for it).
    random.Push({0.5, 200, 30, 1.0, /**/ 1.0, 100, 20, 2.0});
    emitter.Emit(2);
    ASSERT_EQ(emitter.Particles().size(), 2u);
    app.Frame(0.5);
    const Particle& up = emitter.Particles()[0];     // straight up at 200, gravity -100
    EXPECT_NEAR(up.Position.X, 100.0f, 1e-3);
    // Velocity is stepped before position: 200 - 100 * 0.5 = 150, then 150 * 0.5 = 75. Two frames
    // of 0.25 would give 81.25, so the frame length is part of the expectation.
    EXPECT_NEAR(up.Position.Y, 100.0f + 0.5f * 150.0f, 1e-3);
    // Half of a one-second life has passed, so alpha is halfway from 1 to 0.
    EXPECT_NEAR(up.Color.A, 0.5f, 1e-5);
    const Particle& left = emitter.Particles()[1];   // 90 + 90 degrees: to the left at 100
    EXPECT_NEAR(left.Position.X, 50.0f, 1e-3);
    EXPECT_TRUE(emitter.IsPlaying());
    app.Frame(0.5);
    EXPECT_EQ(emitter.Particles().size(), 1u);  // the first lived a second
    app.Frame(1.0);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, AFlightLandsEachIconOnItsTargetAndReportsTheCount) {
    auto& target = Box("Target", canvas, {500, 900, 100, 100});
    std::vector<int> landed;
    int finished = 0;
    FlightOptions options;
    options.Duration = 0.2;
    options.Interval = 0.1;
    options.Ease = Ease::Linear;
    // Equal bounds fix the arc's height at 40.
    options.MinArc = options.MaxArc = 40;
    options.OnLanded = [&](int count) { landed.push_back(count); };
    options.OnFinished = [&] { ++finished; };
    emitter.Fly(3, {100, 100}, target, options);
    EXPECT_EQ(emitter.Particles().size(), 1u);
    app.Frame(0.1);
    ASSERT_EQ(emitter.Particles().size(), 2u);
    // Halfway to the target's centre, at the top of its arc.
    EXPECT_NEAR(emitter.Particles()[0].Position.X, 325.0f, 1e-3);
    EXPECT_NEAR(emitter.Particles()[0].Position.Y, 525.0f + 40.0f, 1e-3);
    target.SetAnchoredPosition({700, 900});  // the target moves: the icons follow it
    app.Frame(0.1);
    // Launches at 0, 0.1 and 0.2 land at 0.2, 0.3 and 0.4; OnLanded receives the running total.
    EXPECT_EQ(landed, (std::vector<int>{1}));
    app.Frames(2, 0.1);
    EXPECT_EQ(landed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_THROW(emitter.Fly(-1, {}, target), ArgumentOutOfRangeError);
}

TEST_F(ParticleEmitterTest, DisablingDropsParticlesAndFlightsWithoutTheirCallbacks) {
    auto& target = Box("Target", canvas, {500, 500, 10, 10});
    int finished = 0;
    FlightOptions options;
    options.OnFinished = [&] { ++finished; };
    emitter.Fly(2, {0, 0}, target, options);
    node.Owner().SetActive(false);
    EXPECT_FALSE(emitter.IsPlaying());
    // Enabled again so that the frames below would finish a flight that had survived.
    node.Owner().SetActive(true);
    app.Frames(5, 0.1);
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace Platform::Ui
