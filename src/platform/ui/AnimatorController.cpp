/*
 * Builds the tables an animator plays from, turning the names in each transition into indices when
 * it is added, so that playback compares numbers instead of strings. Entries are only appended,
 * which keeps earlier indices valid, and _links[i] belongs to _transitions[i]. Each call checks
 * its input before storing it, so one that throws ArgumentError leaves the tables as they were.
 */
#include "ui/AnimatorController.h"

#include <cmath>
#include <utility>

#include "errors/Error.h"

namespace Platform::Ui {

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    if (state.Name.empty()) throw ArgumentError("An animator state needs a name");
    if (FindState(state.Name)) throw ArgumentError("The animator state '" + state.Name + "' exists already");
    // Zero is accepted; the negated comparison also turns away NaN.
    if (!(state.Length >= 0.0f) || !std::isfinite(state.Length))
        throw ArgumentError("The animator state '" + state.Name + "' needs a finite, non-negative length");
    _states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    if (name.empty()) throw ArgumentError("An animator parameter needs a name");
    if (FindParameter(name)) throw ArgumentError("The animator parameter '" + name + "' exists already");
    _parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    AnimatorLink link;
    if (!transition.From.empty()) {
        link.From = FindState(transition.From);
        // Without this check a misspelt source would leave From empty, which means any state.
        if (!link.From) throw ArgumentError("The animator transition starts from the unknown state '" + transition.From + "'");
    }
    auto to = FindState(transition.To);
    if (!to) throw ArgumentError("The animator transition leads to the unknown state '" + transition.To + "'");
    link.To = *to;
    for (const AnimatorCondition& condition : transition.Conditions) {
        auto parameter = FindParameter(condition.Parameter);
        if (!parameter)
            throw ArgumentError("The animator transition tests the unknown parameter '" + condition.Parameter + "'");
        // Keeps one index per condition in the same order, repeats included, because playback
        // pairs Conditions[c] with Parameters[c].
        link.Parameters.push_back(*parameter);
    }
    if (!(transition.Duration >= 0.0f) || !std::isfinite(transition.Duration))
        throw ArgumentError("An animator transition needs a finite, non-negative duration");
    _transitions.push_back(std::move(transition));
    _links.push_back(std::move(link));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    auto index = FindState(name);
    if (!index) throw ArgumentError("The default animator state '" + std::string(name) + "' does not exist");
    _defaultState = *index;
    return *this;
}

// Index 0 is a valid result, so callers test the optional itself, not the number. Names are
// unique, so the first match is the only one.
std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].Name == name) return i;
    return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].Name == name) return i;
    return std::nullopt;
}

}  // namespace Platform::Ui
