#pragma once

// TimerView: a countdown label bound to a reactive optional time. The view and its label are
// shown exactly while the value is present, with the value as Formatter writes a duration.
// Bound to no property at all, the whole view hides.

#include <optional>

#include "TypedEntities/TimeStamp.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Subscription.h"
#include "ui/Text.h"

namespace UI::Views::Elements {

class TimerView final : public Platform::Engine::Component {
public:
    using TimeLeft = Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>;

    // The label may be empty (an error of the template, logged when the view starts).
    explicit TimerView(Platform::Ui::Text* lblTimer) : _lblTimer(lblTimer) {}

    // Empty: hides the view. Else follows the property (dropping the previous one).
    void Init(const TimeLeft* timeLeft);
    void SetValue(const std::optional<TypedEntities::TimeStamp>& timeLeft);
    void Dispose() { _subscription.Dispose(); }

protected:
    void Start() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblTimer;
    Platform::Rx::Subscription _subscription;
    bool _hasValue = false;
};

}  // namespace UI::Views::Elements
