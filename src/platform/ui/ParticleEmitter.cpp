/*
 * Simulates burst particles and flying icons in one _particles list, told apart by Flight: -1 for
 * a burst, otherwise an index into _flights. Emit and Fly add particles; Step then moves them all,
 * removes those that have aged out, launches the icons now due and finally runs the callbacks
 * gathered on the way. OnEnable enters the emitter in the UI system's list and OnDisable takes it
 * out.
 */
#include "ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Guarded.h"
#include "engine/TimeState.h"
#include "errors/Error.h"
#include "random/EngineRandomSource.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

constexpr float DegreesToRadians = 3.14159265358979323846f / 180.0f;

// Takes the bounds in either order; equal bounds give the value itself without drawing from the
// random source.
float Between(IRandomSource& random, float a, float b) { return a == b ? a : random.Range(std::min(a, b), std::max(a, b)); }

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : _settings(std::move(settings)) {
    Node().SetPart(Node()._particleEmitter, this, "a particle emitter");
}

ParticleEmitter::~ParticleEmitter() {
    if (RectTransform* rect = TryNode()) rect->ClearPart(rect->_particleEmitter, this);
}

// A source given to SetRandom is borrowed and must outlive its use here; emitters without one
// share a single engine source, made on first need.
IRandomSource& ParticleEmitter::Random() const {
    static EngineRandomSource engine;
    return _random ? *_random : engine;
}

void ParticleEmitter::Emit(int count) {
    if (count < 0) throw ArgumentOutOfRangeError("A burst cannot have a negative number of particles");
    Vector2 origin = Node().WorldPosition();
    IRandomSource& random = Random();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.MaxParticles; ++i) {
        Particle particle;
        // The spread is centred on the direction: with Direction 90 and Spread 60, a random value
        // of 0 gives 60 degrees and 0.5 gives 90.
        float angle = (_settings.Direction + (random.Value() - 0.5f) * _settings.Spread) * DegreesToRadians;
        float speed = Between(random, _settings.MinSpeed, _settings.MaxSpeed);
        particle.Position = origin;
        particle.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        particle.StartSize = particle.Size = Between(random, _settings.MinSize, _settings.MaxSize);
        particle.RotationSpeed = Between(random, _settings.MinRotationSpeed, _settings.MaxRotationSpeed);
        particle.Lifetime = Between(random, _settings.MinLifetime, _settings.MaxLifetime);
        particle.Color = _settings.StartColor;
        _particles.push_back(particle);
    }
}

void ParticleEmitter::Fly(int count, Vector2 fromWorld, RectTransform& target, FlightOptions options) {
    if (count < 0) throw ArgumentOutOfRangeError("A flight cannot have a negative number of icons");
    // Written as !(x >= 0) so that NaN is refused along with negative times.
    if (!(options.Duration >= 0.0) || !(options.Interval >= 0.0) || !std::isfinite(options.Duration) || !std::isfinite(options.Interval))
        throw ArgumentOutOfRangeError("A flight's duration and interval must be finite, non-negative seconds");
    FlightState flight;
    flight.Target = &target;
    flight.LastTarget = target.WorldRect().Center();
    flight.From = fromWorld;
    flight.Options = std::move(options);
    flight.Count = count;
    _flights.push_back(std::move(flight));
    int index = static_cast<int>(_flights.size()) - 1;
    // With no icon to land, Step would never finish this flight, so it is finished here.
    if (count == 0) {
        _flights.back().Done = true;
        if (_flights.back().Options.OnFinished) Engine::Detail::Guarded(_flights.back().Options.OnFinished);
        return;
    }
    // The first icon starts at once, whatever the interval; Step launches the others.
    Launch(index);
}

// Does not apply MaxParticles, unlike Emit: an icon left out would never land, and Landed could
// not reach Count.
void ParticleEmitter::Launch(int index) {
    FlightState& flight = _flights[static_cast<std::size_t>(index)];
    Particle particle;
    particle.Flight = index;
    particle.From = particle.Position = flight.From;
    particle.StartSize = particle.Size = flight.Options.Size;
    particle.Color = _settings.StartColor;
    particle.Lifetime = flight.Options.Duration;
    particle.Arc = Between(Random(), flight.Options.MinArc, flight.Options.MaxArc);
    _particles.push_back(particle);
    ++flight.Launched;
}

void ParticleEmitter::Clear() {
    _particles.clear();
    _flights.clear();
}

// Between launches a flight may have no icon in the air, so unfinished flights count as well.
bool ParticleEmitter::IsPlaying() const {
    return !_particles.empty() ||
           std::any_of(_flights.begin(), _flights.end(), [](const FlightState& flight) { return !flight.Done; });
}

void ParticleEmitter::Step(std::int64_t scaledTicks, std::int64_t unscaledTicks) {
    double dt = Engine::Detail::TicksToSeconds(_settings.RealTime ? unscaledTicks : scaledTicks);
    float seconds = static_cast<float>(dt);
    // Refreshed before the icons move, so that they follow a moving target.
    for (FlightState& flight : _flights)
        if (RectTransform* target = flight.Target.Get()) flight.LastTarget = target->WorldRect().Center();
    for (Particle& particle : _particles) {
        particle.Age += dt;
        if (particle.Flight >= 0) {
            FlightState& flight = _flights[static_cast<std::size_t>(particle.Flight)];
            double progress = particle.Lifetime > 0.0 ? std::min(1.0, particle.Age / particle.Lifetime) : 1.0;
            float t = static_cast<float>(progress);
            Vector2 at = Vector2::Lerp(particle.From, flight.LastTarget, Evaluate(flight.Options.Ease, t));
            // The factor 4t(1 - t) is 0 at both ends and 1 halfway: an Arc of 100 adds 75 at t =
            // 0.25 and 100 at t = 0.5.
            at.Y += particle.Arc * 4.0f * t * (1.0f - t);
            particle.Position = at;
            if (progress >= 1.0) {
                int landed = ++flight.Landed;
                // Callback and count are copied, because the flight may be cleared from the list
                // before the callback runs.
                if (flight.Options.OnLanded) _callbacks.push_back([callback = flight.Options.OnLanded, landed] { callback(landed); });
                if (landed == flight.Count) {
                    flight.Done = true;
                    if (flight.Options.OnFinished) _callbacks.push_back(flight.Options.OnFinished);
                }
            }
            continue;
        }
        particle.Velocity += _settings.Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.RotationSpeed * seconds;
        float life = particle.Lifetime > 0.0 ? static_cast<float>(std::min(1.0, particle.Age / particle.Lifetime)) : 1.0f;
        particle.Color = Color::Lerp(_settings.StartColor, _settings.EndColor, life);
        // A StartSize of 40 with EndSizeScale 0.5 is 30 at half life and 20 at the end.
        particle.Size = particle.StartSize * (1.0f + (_settings.EndSizeScale - 1.0f) * life);
    }
    // A landed icon has reached its lifetime and goes in the same step; if it stayed, the next
    // step would count it as landing again.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    // Icons due by now start here, to move from the next frame on.
    for (std::size_t f = 0; f < _flights.size(); ++f) {
        FlightState& flight = _flights[f];
        // Elapsed counts from the first launch: with Interval 0.1 and Count 3, the second icon is
        // due at 0.1 s and the third at 0.2 s. One long frame can launch several, and an interval
        // of 0 launches all the rest.
        flight.Elapsed += dt;
        while (flight.Launched < flight.Count &&
               (flight.Options.Interval <= 0.0 || flight.Elapsed >= flight.Options.Interval * flight.Launched))
            Launch(static_cast<int>(f));
    }
    // Particles refer to their flight by index: the list empties only when nothing flies.
    if (!IsPlaying()) _flights.clear();
    // Callbacks last: they may emit or fly again.
    std::vector<std::function<void()>> callbacks;
    // Swapped into a local list so that a callback which disables the emitter, and so clears
    // _callbacks, does not disturb the loop.
    callbacks.swap(_callbacks);
    for (auto& callback : callbacks) Engine::Detail::Guarded(callback);
}

void ParticleEmitter::OnEnable() { UiSystem::Current()._emitters.Add(this); }

void ParticleEmitter::OnDisable() {
    Clear();
    _callbacks.clear();
    if (UiSystem* system = UiSystem::TryCurrent()) system->_emitters.Remove(this);
}

}  // namespace Platform::Ui
