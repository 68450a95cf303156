/*
 * Binds one label to a localized text and, when a callback is given, catches the tap that ends it.
 * Show and Hide both start with Release, so at most one text binding is alive at a time, and
 * destruction ends it too. The callback's presence decides both whether the handler is a raycast
 * target and whether OnPointerClick does anything.
 */
#include "Tutorial/SpeechPoint.h"

#include <utility>

#include "Localization/LocalizationFacade.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"

namespace Tutorial {

SpeechPoint::SpeechPoint(Platform::Ui::Image& clickHandler, Platform::Ui::Text& label)
    : UiBehaviour(Platform::Ui::PointerEvents::Click), _clickHandler(&clickHandler), _label(&label) {
    clickHandler.SetRaycastTarget(false);
}

SpeechPoint::~SpeechPoint() { Release(); }

const std::string& SpeechPoint::PlaceId() const { return Owner().Name(); }

void SpeechPoint::Show(const TypedEntities::LocaleKey& localeKey) { Show(localeKey, {}); }

void SpeechPoint::Show(const TypedEntities::LocaleKey& localeKey, Callback callback) {
    Release();
    Owner().SetActive(true);
    Bind(localeKey);
    _callback = std::move(callback);
    // Set on every Show, not just with a callback: a bubble that waited for a tap and is shown
    // again without one must let taps through.
    if (auto* handler = _clickHandler.Get()) handler->SetRaycastTarget(static_cast<bool>(_callback));
}

void SpeechPoint::Hide() {
    Release();
    _callback = nullptr;
    if (auto* handler = _clickHandler.Get()) handler->SetRaycastTarget(false);
    Owner().SetActive(false);
}

void SpeechPoint::OnPointerClick(const Platform::Ui::PointerEventData&) {
    if (!_callback) return;
    // Hidden before the callback runs: a callback that shows the bubble again keeps its new text.
    Callback callback = std::exchange(_callback, nullptr);
    Hide();
    callback();
}

void SpeechPoint::Bind(const TypedEntities::LocaleKey& localeKey) {
    auto* label = _label.Get();
    if (!label) return;
    if (!Localization::LocalizationFacade::IsSet()) {
        label->SetString("");
        return;
    }
    _text = Localization::LocalizationFacade::Common().GetLocale(localeKey);
    _locale += Util::ObservableExtension::BindText(*_text, *label);
}

void SpeechPoint::Release() {
    // The label's subscription is disposed before the text it listens to.
    _locale.Dispose();
    if (_text) _text->Dispose();
    _text.reset();
}

}  // namespace Tutorial
