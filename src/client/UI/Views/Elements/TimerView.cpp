/*
 * Shows or hides a countdown as its bound value comes and goes. Init routes the property's values
 * to SetValue, which records in _hasValue whether one is present; Start reads that flag so as not
 * to hide a label already filled.
 */
#include "UI/Views/Elements/TimerView.h"

#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "text/Format.h"

namespace UI::Views::Elements {

void TimerView::Start() {
    auto* label = _lblTimer.Get();
    if (!label) {
        Platform::EngineLog::Error(Platform::Text::Format("No timer label for timer view! ({0})", Owner().Name()));
        return;
    }
    // A value that arrived between the view's creation and its start stays visible.
    if (!_hasValue) label->Owner().SetActive(false);
}

void TimerView::Init(const TimeLeft* timeLeft) {
    if (!timeLeft) {
        Owner().SetActive(false);
        return;
    }
    _subscription.Dispose();
    _subscription = timeLeft->Subscribe([this](const std::optional<TypedEntities::TimeStamp>& value) { SetValue(value); });
}

void TimerView::SetValue(const std::optional<TypedEntities::TimeStamp>& timeLeft) {
    _hasValue = timeLeft.has_value();
    // Done before the label lookup, so a view without a label still hides and shows its own
    // object.
    Owner().SetActive(_hasValue);
    auto* label = _lblTimer.Get();
    if (!label) return;
    label->Owner().SetActive(_hasValue);
    // Without a value the old text stays in the hidden label.
    if (timeLeft) label->SetString(UI::Text::Formatter::Format(*timeLeft));
}

}  // namespace UI::Views::Elements
