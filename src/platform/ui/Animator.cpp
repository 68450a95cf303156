/*
 * Plays one controller state at a time by evaluating its curves and writing the results to UI
 * nodes. Step is the driver: it advances integer tick counters, calls Sample to write the tracks,
 * raises the end event and then looks for a transition. Play, CrossFade and TakeTransition all
 * switch state through Enter, which only resets counters and flags; the nodes are looked up by the
 * next Sample. That lookup also records the values a blend starts from, so it has to run before
 * the new state writes anything.
 */
#include "ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/TimeState.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

// Puts the length in the same integer ticks as _time, so the end test and the normalized time work
// on like units.
std::int64_t LengthTicks(const AnimatorState& state) { return Engine::Detail::SecondsToTicks(state.Length); }

// Supplies the starting value of a blend. A track whose graphic or image is missing reads as 0,
// matching Write, which ignores such a track.
float Read(const RectTransform& node, const AnimationTrack& track) {
    Graphic* graphic = node.GetGraphic();
    auto* image = graphic ? graphic->As<Image>() : nullptr;
    switch (track.Property) {
        case AnimatedProperty::PositionX: return node.AnchoredPosition().X;
        case AnimatedProperty::PositionY: return node.AnchoredPosition().Y;
        case AnimatedProperty::ScaleX: return node.Scale().X;
        case AnimatedProperty::ScaleY: return node.Scale().Y;
        case AnimatedProperty::Rotation: return node.Rotation();
        case AnimatedProperty::Alpha:
            // The canvas group takes precedence over the graphic here and in Write; if the two
            // differed, a blend would start from one alpha and change another.
            if (CanvasGroup* group = node.GetCanvasGroup()) return group->Alpha();
            return graphic ? graphic->Alpha() : 0.0f;
        case AnimatedProperty::ColorR: return graphic ? graphic->Color().R : 0.0f;
        case AnimatedProperty::ColorG: return graphic ? graphic->Color().G : 0.0f;
        case AnimatedProperty::ColorB: return graphic ? graphic->Color().B : 0.0f;
        case AnimatedProperty::ColorA: return graphic ? graphic->Color().A : 0.0f;
        case AnimatedProperty::Fill: return image ? image->FillAmount() : 0.0f;
        case AnimatedProperty::Material: return image ? image->MaterialValue(track.Material) : 0.0f;
        case AnimatedProperty::Active: return node.Owner().ActiveSelf() ? 1.0f : 0.0f;
    }
    return 0.0f;
}

void Write(RectTransform& node, const AnimationTrack& track, float value) {
    Graphic* graphic = node.GetGraphic();
    auto* image = graphic ? graphic->As<Image>() : nullptr;
    // Colours are set whole, so one channel is changed in a copy of the current colour. Tracks for
    // the other channels of the same graphic therefore keep their values.
    auto channel = [&](float Color::*member) {
        if (!graphic) return;
        Color color = graphic->Color();
        color.*member = value;
        graphic->SetColor(color);
    };
    switch (track.Property) {
        case AnimatedProperty::PositionX: node.SetAnchoredPosition({value, node.AnchoredPosition().Y}); break;
        case AnimatedProperty::PositionY: node.SetAnchoredPosition({node.AnchoredPosition().X, value}); break;
        case AnimatedProperty::ScaleX: node.SetScale(Vector2{value, node.Scale().Y}); break;
        case AnimatedProperty::ScaleY: node.SetScale(Vector2{node.Scale().X, value}); break;
        case AnimatedProperty::Rotation: node.SetRotation(value); break;
        case AnimatedProperty::Alpha:
            if (CanvasGroup* group = node.GetCanvasGroup()) group->SetAlpha(value);
            else if (graphic) graphic->SetAlpha(value);
            break;
        case AnimatedProperty::ColorR: channel(&Color::R); break;
        case AnimatedProperty::ColorG: channel(&Color::G); break;
        case AnimatedProperty::ColorB: channel(&Color::B); break;
        case AnimatedProperty::ColorA: channel(&Color::A); break;
        case AnimatedProperty::Fill:
            if (image) image->SetFillAmount(value);
            break;
        case AnimatedProperty::Material:
            if (image) image->SetMaterialValue(track.Material, value);
            break;
        // A blend towards active passes through fractions: from 0 to 1 the object is still
        // inactive at weight 0.5 and turns on just after it.
        case AnimatedProperty::Active: node.Owner().SetActive(value > 0.5f); break;
    }
}

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return "a bool";
        case ParameterType::Trigger: return "a trigger";
        case ParameterType::Float: return "a float";
    }
    return "a parameter";
}

}  // namespace

// _values gets one entry per controller parameter in the same order, so a parameter index is valid
// in both. Entering the default state here touches no node, since targets are resolved on the
// first Sample.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {
    if (!_controller) throw ArgumentNullError("An animator needs a controller");
    if (_controller->States().empty()) throw ArgumentError("An animator controller needs at least one state");
    for (const AnimatorParameter& parameter : _controller->Parameters()) _values.push_back(parameter.Default);
    Enter(_controller->DefaultState(), 0.0f);
}

// Checks name and type for the typed getters and setters below, and returns an index into _values.
// Bools and triggers are stored as 0 or 1 in the same float array.
std::size_t Animator::Parameter(std::string_view name, ParameterType type) const {
    auto index = _controller->FindParameter(name);
    if (!index) throw KeyNotFoundError("The animator of '" + Owner().Name() + "' has no parameter '" + std::string(name) + "'");
    if (_controller->Parameters()[*index].Type != type)
        throw InvalidOperationError("The animator parameter '" + std::string(name) + "' is not " + TypeName(type));
    return *index;
}

bool Animator::GetBool(std::string_view name) const { return _values[Parameter(name, ParameterType::Bool)] != 0.0f; }
void Animator::SetBool(std::string_view name, bool value) { _values[Parameter(name, ParameterType::Bool)] = value ? 1.0f : 0.0f; }
float Animator::GetFloat(std::string_view name) const { return _values[Parameter(name, ParameterType::Float)]; }
void Animator::SetFloat(std::string_view name, float value) { _values[Parameter(name, ParameterType::Float)] = value; }
bool Animator::IsTriggerSet(std::string_view name) const { return _values[Parameter(name, ParameterType::Trigger)] != 0.0f; }
void Animator::SetTrigger(std::string_view name) { _values[Parameter(name, ParameterType::Trigger)] = 1.0f; }
void Animator::ResetTrigger(std::string_view name) { _values[Parameter(name, ParameterType::Trigger)] = 0.0f; }

std::size_t Animator::StateIndex(std::string_view name) const {
    auto index = _controller->FindState(name);
    if (!index) throw KeyNotFoundError("The animator of '" + Owner().Name() + "' has no state '" + std::string(name) + "'");
    return *index;
}

void Animator::Play(std::string_view state) { Enter(StateIndex(state), 0.0f); }

void Animator::CrossFade(std::string_view state, float seconds) { Enter(StateIndex(state), seconds); }

// _time is not wrapped for looping states, so the result grows past 1: a 2 s loop that has played
// 5 s gives 2.5. An exit time of 0.75 on a loop therefore stays satisfied from the first pass
// onwards.
double Animator::NormalizedTime() const {
    std::int64_t length = LengthTicks(_controller->States()[_state]);
    return length > 0 ? static_cast<double>(_time) / static_cast<double>(length) : 1.0;
}

// Entering the current state again restarts it. A blend time of zero or less means no blend, and
// an unfinished blend is replaced by the new one.
void Animator::Enter(std::size_t state, float blendSeconds) {
    _state = state;
    _time = 0;
    _entered = true;
    _endRaised = false;
    _targetsResolved = false;
    _blending = blendSeconds > 0.0f;
    _blendTime = 0;
    _blendDuration = Engine::Detail::SecondsToTicks(blendSeconds);
}

void Animator::ResolveTargets() {
    // Late, so that a builder may add the animator before the nodes it moves.
    _targetsResolved = true;
    const AnimatorState& current = _controller->States()[_state];
    // Both lists run parallel to the state's tracks. A track without a node still gets an entry, a
    // null target and 0, so that index i means the same track in Sample.
    _targets.clear();
    _blendFrom.clear();
    for (const AnimationTrack& track : current.Tracks) {
        RectTransform* target = nullptr;
        if (track.Path.empty()) {
            target = RectTransform::Of(Owner());
        } else if (Engine::GameObject* object = Owner().FindChild(track.Path)) {
            target = RectTransform::Of(*object);
        }
        if (!target)
            EngineLog::Warning("The animator state '" + current.Name + "' of '" + Owner().Name() + "' finds no node at '" +
                               track.Path + "'");
        _targets.emplace_back(target);
        // These reads happen before Sample writes any track, so a blend interrupted halfway
        // continues from the values on screen.
        _blendFrom.push_back(_blending && target ? Read(*target, track) : 0.0f);
    }
}

void Animator::Sample() {
    if (!_targetsResolved) ResolveTargets();
    const AnimatorState& state = _controller->States()[_state];
    double seconds = Engine::Detail::TicksToSeconds(_time);
    // A 2 s loop at 5 s samples its curves at 1 s, and at exactly 4 s at 0, the start. Other
    // states hold their last value. A loop of length 0 takes the second branch, because fmod by
    // zero would give NaN.
    if (state.Loop && state.Length > 0.0f) seconds = std::fmod(seconds, static_cast<double>(state.Length));
    else seconds = std::min(seconds, static_cast<double>(state.Length));
    float weight = 1.0f;
    if (_blending) {
        // A positive blend time can still come to 0 ticks; it then counts as finished instead of
        // dividing by zero.
        weight = _blendDuration > 0 ? static_cast<float>(static_cast<double>(_blendTime) / static_cast<double>(_blendDuration)) : 1.0f;
        if (weight >= 1.0f) {
            weight = 1.0f;
            _blending = false;
        }
    }
    for (std::size_t i = 0; i < state.Tracks.size(); ++i) {
        RectTransform* target = _targets[i].Get();
        if (!target) continue;
        float value = state.Tracks[i].Curve.Evaluate(static_cast<float>(seconds));
        // The curve keeps moving while it blends in. From 10 towards a curve value of 30, a weight
        // of 0.25 writes 15.
        if (weight < 1.0f) value = _blendFrom[i] + (value - _blendFrom[i]) * weight;
        Write(*target, state.Tracks[i], value);
    }
}

// Takes the first match in the order the transitions were added, so earlier ones have priority.
// One with neither conditions nor exit time applies as soon as its source state is current.
bool Animator::TakeTransition() {
    const auto& transitions = _controller->Transitions();
    const auto& links = _controller->Links();
    const auto& parameters = _controller->Parameters();
    for (std::size_t t = 0; t < transitions.size(); ++t) {
        const AnimatorLink& link = links[t];
        // A link from any state is skipped while its destination is playing, or it would restart
        // that state in each phase. A link that names its own state as source may restart it.
        if (link.From ? *link.From != _state : link.To == _state) continue;
        const AnimatorTransition& transition = transitions[t];
        if (transition.ExitTime && NormalizedTime() < *transition.ExitTime) continue;
        bool holds = true;
        for (std::size_t c = 0; c < transition.Conditions.size() && holds; ++c) {
            const AnimatorCondition& condition = transition.Conditions[c];
            float value = _values[link.Parameters[c]];
            switch (condition.Mode) {
                case ConditionMode::If: holds = value != 0.0f; break;
                case ConditionMode::IfNot: holds = value == 0.0f; break;
                case ConditionMode::Greater: holds = value > condition.Threshold; break;
                case ConditionMode::Less: holds = value < condition.Threshold; break;
            }
        }
        if (!holds) continue;
        // Triggers are cleared only once the whole transition holds, so one that fails on another
        // condition leaves them set for later transitions and phases.
        for (std::size_t parameter : link.Parameters)
            if (parameters[parameter].Type == ParameterType::Trigger) _values[parameter] = 0.0f;
        Enter(link.To, transition.Duration);
        return true;
    }
    return false;
}

void Animator::Step(std::int64_t scaledTicks, std::int64_t unscaledTicks) {
    std::int64_t delta = _unscaledTime ? unscaledTicks : scaledTicks;
    // The first step after Enter leaves the time at 0, so the state's first frame is shown however
    // long the frame took.
    if (_entered) {
        _entered = false;
    } else {
        double speed = _controller->States()[_state].Speed;
        _time = Engine::Detail::AddTicks(_time, Engine::Detail::WholeTicks(static_cast<double>(delta) * speed));
        // The blend ignores the state's speed: a 0.5 s blend takes 0.5 s at speed 2, and also
        // completes at speed 0.
        if (_blending) _blendTime = Engine::Detail::AddTicks(_blendTime, delta);
    }
    Sample();
    const AnimatorState& state = _controller->States()[_state];
    // A state of length 0 that does not loop meets this on its first step. _endRaised keeps it
    // from firing again until Enter clears it.
    if (!state.Loop && !_endRaised && _time >= LengthTicks(state)) {
        _endRaised = true;
        std::string name = state.Name;  // a handler may play another state
        _stateEnded.Raise(name);
    }
    // Tested after the handlers, so a CrossFade started by one holds transitions back until it
    // ends, while a state started with Play may be left in this same phase. Sample clears
    // _blending at full weight, so a transition can follow in the step that completes a blend.
    if (!_blending && TakeTransition()) {
        // Shows the new state in this phase; with a duration the weight is 0, so the captured
        // values are written back unchanged. Clearing _entered lets the next step advance, as the
        // start has now been shown.
        Sample();
        _entered = false;
    }
}

void Animator::OnEnable() { UiSystem::Current()._animators.Add(this); }

void Animator::OnDisable() {
    // Without a current UI system there is no list to leave, so disabling does nothing more.
    if (UiSystem* system = UiSystem::TryCurrent()) system->_animators.Remove(this);
}

}  // namespace Platform::Ui
