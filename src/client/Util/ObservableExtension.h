#pragma once

// ObservableExtension: binds live texts and reactive values to text labels. Each binding writes
// every value into the label, a value through Formatter::Format, and returns the subscription
// for its owner to keep. Labels are held weakly: once a label is destroyed its binding writes
// nothing more.

#include <string>
#include <utility>

#include "TypedEntities/ItemQuantity.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/ILocale.h"
#include "engine/WeakRef.h"
#include "rx/IObservable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Subscription.h"
#include "ui/Text.h"

namespace Util {

class ObservableExtension final {
public:
    // The live text's finished output.
    [[nodiscard]] static Platform::Rx::Subscription BindText(const UI::Text::ILocale& locale,
                                                             Platform::Ui::Text& label) {
        return Write(locale.Locale(), label, [](const std::string& text) -> const std::string& { return text; });
    }
    // Formatter::Format of every value.
    template <typename T>
    [[nodiscard]] static Platform::Rx::Subscription BindText(const Platform::Rx::IObservable<T>& observable,
                                                             Platform::Ui::Text& label) {
        return Write(observable, label, [](const T& value) { return UI::Text::Formatter::Format(value); });
    }
    // Formatter::Format of the value, once.
    template <typename T>
    static void BindTextStatic(const T& value, Platform::Ui::Text& label) {
        label.SetString(UI::Text::Formatter::Format(value));
    }
    // As BindText of an ItemQuantity.
    [[nodiscard]] static Platform::Rx::Subscription BindTextCorrectProperty(
        const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& property, Platform::Ui::Text& label) {
        return BindText<Balance::ItemQuantity>(property, label);
    }
    // The fixed-width tag of BindTextMonospace. A cell must be at least as wide as a digit's advance
    // in the UI fonts (DejaVu Sans 0.636 em, its bold 0.696 em), or neighbouring digits touch: at
    // 0.5 em they overlapped.
    static constexpr const char* MonospaceTag = "<mspace=0.7em>";

    // The value's own text in the renderer's fixed-width tag.
    template <typename T>
    [[nodiscard]] static Platform::Rx::Subscription BindTextMonospace(const Platform::Rx::IObservable<T>& observable,
                                                                      Platform::Ui::Text& label) {
        return Write(observable, label, [](const T& value) {
            std::string text = MonospaceTag;
            if constexpr (requires { value.ToString(); }) {
                text.append(value.ToString());
            } else {
                text.append(UI::Text::Formatter::Format(value));
            }
            text.append("</mspace>");
            return text;
        });
    }

private:
    template <typename T, typename ToText>
    static Platform::Rx::Subscription Write(const Platform::Rx::IObservable<T>& observable, Platform::Ui::Text& label,
                                            ToText toText) {
        return observable.Subscribe(
            [target = Platform::Engine::WeakRef<Platform::Ui::Text>(label), toText](const T& value) {
                if (Platform::Ui::Text* text = target.Get()) text->SetString(toText(value));
            });
    }
};

}  // namespace Util
