#pragma once

// ParticleEmitter: sprite particles in UI space, as data for the renderer (drawn with the node,
// clipped by its masks): bursts (Emit: particles thrown from the node's pivot in random
// directions and speeds within the settings, falling with gravity, turning, changing from the
// start to the end colour and size over a random lifetime) and flights (Fly: icons moving from a
// point to the centre of a target node over a duration with an ease, each on an arc of random
// height, launched Interval apart; OnLanded after each landing with the count landed so far,
// OnFinished after the last). Particles move in the UI system's animation phase on scaled time
// (real time with RealTime). Disabling the emitter drops its particles and flights without
// their callbacks; a flight whose target is gone lands where the target was last seen.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/WeakRef.h"
#include "ui/RectTransform.h"
#include "ui/Color.h"
#include "ui/Ease.h"
#include "ui/Geometry.h"
#include "ui/UiBehaviour.h"

namespace Platform {
class IRandomSource;
}

namespace Platform::Ui {


struct ParticleSettings final {
    std::string Sprite;
    Color StartColor = Color::White();
    Color EndColor = Color::White().WithAlpha(0.0f);
    float MinLifetime = 0.5f, MaxLifetime = 1.0f;  // seconds
    float MinSpeed = 200.0f, MaxSpeed = 400.0f;    // UI units per second
    float Direction = 90.0f;                       // degrees, 90 is up
    float Spread = 360.0f;                         // degrees around the direction
    float MinSize = 20.0f, MaxSize = 40.0f;
    float EndSizeScale = 1.0f;
    Vector2 Gravity;                               // UI units per second squared
    float MinRotationSpeed = 0.0f, MaxRotationSpeed = 0.0f;  // degrees per second
    bool RealTime = false;
    int MaxParticles = 200;                        // a burst beyond it is cut short
};

struct FlightOptions final {
    double Duration = 0.3;  // seconds from start to landing
    double Interval = 0.0;  // seconds between launches
    Ui::Ease Ease = Ui::Ease::OutQuad;
    float MinArc = 0.0f, MaxArc = 0.0f;  // the arc's height, UI units (negative: downwards)
    float Size = 60.0f;
    std::function<void(int landed)> OnLanded;
    std::function<void()> OnFinished;
};

struct Particle final {
    Vector2 Position;  // UI space
    float Size = 0.0f;
    float Rotation = 0.0f;  // degrees
    Ui::Color Color = Ui::Color::White();
    // How it moves.
    Vector2 Velocity;
    float StartSize = 0.0f;
    float RotationSpeed = 0.0f;
    double Age = 0.0;
    double Lifetime = 0.0;
    int Flight = -1;  // the flight it belongs to
    Vector2 From;
    float Arc = 0.0f;
};

class ParticleEmitter final : public UiBehaviour {
public:
    explicit ParticleEmitter(ParticleSettings settings = {});
    ~ParticleEmitter() override;

    const ParticleSettings& Settings() const { return _settings; }
    void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }
    // Empty: the process-wide random engine.
    void SetRandom(IRandomSource* random) { _random = random; }

    void Emit(int count);
    // Throws ArgumentOutOfRangeError for a negative count or time.
    void Fly(int count, Vector2 fromWorld, RectTransform& target, FlightOptions options = {});
    void Clear();

    const std::vector<Particle>& Particles() const { return _particles; }
    // Particles alive or flights still launching.
    bool IsPlaying() const;

    // One animation phase (the UI system runs it).
    void Step(std::int64_t scaledTicks, std::int64_t unscaledTicks);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct FlightState {
        Engine::WeakRef<RectTransform> Target;
        Vector2 LastTarget;
        Vector2 From;
        FlightOptions Options;
        int Count = 0;
        int Launched = 0;
        int Landed = 0;
        double Elapsed = 0.0;
        bool Done = false;
    };

    IRandomSource& Random() const;
    void Launch(int flight);

    ParticleSettings _settings;
    IRandomSource* _random = nullptr;
    std::vector<Particle> _particles;
    std::vector<FlightState> _flights;
    std::vector<std::function<void()>> _callbacks;
};

}  // namespace Platform::Ui
