#pragma once

// SpeechPoint: a speech bubble at a fixed place of the tutorial overlay; its object's name is its
// place id ("spetch_top"). Show binds the label to the localized text of a key (it follows language
// changes until the bubble is hidden or shown again) and activates the point. Shown with a callback
// the bubble catches taps (its click handler becomes a raycast target): the first tap hides the
// bubble and runs the callback once. Shown without one, taps pass through it to the screen.

#include <functional>
#include <memory>
#include <string>

#include "TypedEntities/LocaleKey.h"
#include "UI/Text/ILocale.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UiBehaviour.h"

namespace Tutorial {

class SpeechPoint final : public Platform::Ui::UiBehaviour {
public:
    using Callback = std::function<void()>;

    SpeechPoint(Platform::Ui::Image& clickHandler, Platform::Ui::Text& label);
    ~SpeechPoint() override;

    const std::string& PlaceId() const;
    void Show(const TypedEntities::LocaleKey& localeKey);
    void Show(const TypedEntities::LocaleKey& localeKey, Callback callback);
    void Hide();
    bool WaitsForClick() const { return static_cast<bool>(_callback); }

    void OnPointerClick(const Platform::Ui::PointerEventData& data) override;

protected:
    void OnDestroy() override { Release(); }

private:
    void Bind(const TypedEntities::LocaleKey& localeKey);
    void Release();

    Platform::Engine::WeakRef<Platform::Ui::Image> _clickHandler;
    Platform::Engine::WeakRef<Platform::Ui::Text> _label;
    Callback _callback;
    std::shared_ptr<UI::Text::ILocale> _text;
    Platform::Rx::DisposableList _locale;
};

}  // namespace Tutorial
