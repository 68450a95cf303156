#pragma once

// AnimatorController: the states, parameters and transitions of an animator, built once in C++
// by a template and shared by every animator made from it.
//   - A state has a length in seconds, loops or not, and tracks: each moves one property of a
//     node (found by its path below the animator's object; empty: that object) along a curve
//     over the state's time. A state without tracks is a named flag of the given length.
//   - Parameters are bools, triggers (set until a transition uses them up) and floats.
//   - A transition leads from a state (or from any state, when From is empty) to another when all
//     its conditions hold and, with an exit time, once the state has played that fraction of
//     its length. Over its duration the new state's values blend in from where the properties
//     were.
// States and parameters are added before the transitions that name them; an unknown or repeated
// name is an ArgumentError.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Curve.h"

namespace Platform::Ui {

enum class AnimatedProperty {
    PositionX, PositionY,  // the anchored position
    ScaleX, ScaleY,
    Rotation,
    Alpha,  // the node's canvas group, else its graphic's colour
    ColorR, ColorG, ColorB, ColorA,  // the graphic's colour
    Fill,  // the image's fill amount
    Material,  // the image's material value of that name
    Active,  // the object is active above 0.5
};

struct AnimationTrack final {
    AnimationTrack(std::string path, AnimatedProperty property, Ui::Curve curve, std::string material = {})
        : Path(std::move(path)), Property(property), Curve(std::move(curve)), Material(std::move(material)) {}

    std::string Path;
    AnimatedProperty Property = AnimatedProperty::Alpha;
    Ui::Curve Curve;
    std::string Material;  // the value's name, for AnimatedProperty::Material
};

struct AnimatorState final {
    std::string Name;
    float Length = 0.0f;  // seconds
    bool Loop = false;
    float Speed = 1.0f;
    std::vector<AnimationTrack> Tracks;
};

enum class ParameterType { Bool, Trigger, Float };

struct AnimatorParameter final {
    std::string Name;
    ParameterType Type = ParameterType::Bool;
    float Default = 0.0f;
};

enum class ConditionMode { If, IfNot, Greater, Less };

struct AnimatorCondition final {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;  // If: a bool true or a trigger set
    float Threshold = 0.0f;
};

struct AnimatorTransition final {
    std::string From;  // empty: any state (not into itself)
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    std::optional<float> ExitTime;  // a fraction of the state's length
    float Duration = 0.0f;          // seconds of blending
};

// A transition with its names resolved to indices.
struct AnimatorLink final {
    std::optional<std::size_t> From;  // empty: any state
    std::size_t To = 0;
    std::vector<std::size_t> Parameters;  // of the conditions, in order
};

class AnimatorController final {
public:
    // The first state added is the default unless another is named.
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddParameter(std::string name, ParameterType type, float defaultValue = 0.0f);
    AnimatorController& AddTransition(AnimatorTransition transition);
    AnimatorController& SetDefaultState(std::string_view name);

    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    const std::vector<AnimatorLink>& Links() const { return _links; }
    std::size_t DefaultState() const { return _defaultState; }
    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorTransition> _transitions;
    std::vector<AnimatorLink> _links;
    std::size_t _defaultState = 0;
};

}  // namespace Platform::Ui
