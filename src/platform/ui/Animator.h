#pragma once

// Animator: plays the states of an AnimatorController on its object's UI nodes, in the UI
// system's animation phase, while its object is active (its state and parameters are kept while
// inactive). It starts in the controller's default state.
//   - Play(state) switches at once: the next animation phase shows the state's start, later ones
//     advance by the frame's scaled time (real time with SetUnscaledTime) times the state's speed.
//     CrossFade(state, seconds) blends into it from where its properties are.
//   - Each animation phase, after showing the state, raises StateEnded(name) once when a state
//     that does not loop reaches its length (a dialog's "Show" and "Hide" end this way), then
//     takes the first transition that applies (one per phase); the new state shows at once.
//   - Setting a parameter that does not exist throws KeyNotFoundError; one of another type,
//     InvalidOperationError. Triggers stay set until a transition uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/RectTransform.h"
#include "rx/Event.h"
#include "ui/AnimatorController.h"

namespace Platform::Ui {


class Animator final : public Engine::Component {
public:
    // Throws ArgumentNullError for an empty controller, ArgumentError for one without states.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& Controller() const { return *_controller; }

    bool HasParameter(std::string_view name) const { return _controller->FindParameter(name).has_value(); }
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool IsTriggerSet(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Throws KeyNotFoundError for an unknown state.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);

    const std::string& CurrentState() const { return _controller->States()[_state].Name; }
    // The state's time over its length (1 for a state without length).
    double NormalizedTime() const;
    bool IsInTransition() const { return _blending; }

    bool UnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    Rx::Event<const std::string&>& StateEnded() { return _stateEnded; }

    // One animation phase (the UI system runs it).
    void Step(std::int64_t scaledTicks, std::int64_t unscaledTicks);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t Parameter(std::string_view name, ParameterType type) const;
    std::size_t StateIndex(std::string_view name) const;
    void Enter(std::size_t state, float blendSeconds);
    void ResolveTargets();
    void Sample();
    bool TakeTransition();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;
    std::size_t _state = 0;
    std::int64_t _time = 0;
    bool _entered = true;  // the next phase shows the state's start without advancing
    bool _endRaised = false;
    bool _targetsResolved = false;
    bool _unscaledTime = false;
    bool _blending = false;
    std::int64_t _blendTime = 0;
    std::int64_t _blendDuration = 0;
    std::vector<float> _blendFrom;
    std::vector<Engine::WeakRef<RectTransform>> _targets;
    Rx::Event<const std::string&> _stateEnded{"StateEnded"};
};

}  // namespace Platform::Ui
