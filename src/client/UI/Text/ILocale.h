#pragma once

// ILocale: a live localized text. It holds a key's raw text from the localization store,
// substitutes named parameters ("{rank}") that may themselves be live values, expands nested keys
// written inside the text ("{locale:rank.x}") and publishes the finished text as Locale().
//
// Each Bind returns the same ILocale, so calls chain. A parameter's value is its Formatter text.
// Binding a name again replaces its value; with BindReactiveParam every subscription stays until
// Dispose and the latest write of any wins. After Dispose the text no longer changes and binds
// do nothing. The owner disposes it (destruction disposes as well).

#include <string>
#include <utility>

#include "UI/Text/Formatter.h"
#include "rx/IDisposable.h"
#include "rx/IObservable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Text {

class ILocale : public Platform::Rx::IDisposable {
public:
    // The finished text.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Locale() const = 0;
    virtual bool IsDisposed() const = 0;

    // The other text's finished output replaces "{name}", and follows it.
    ILocale& BindLocaleParam(const std::string& name, const ILocale& locale) {
        return BindReactiveParam<std::string>(name, locale.Locale());
    }
    // Every value the source delivers (a property's current one at once) replaces "{name}".
    template <typename T>
    ILocale& BindReactiveParam(const std::string& name, const Platform::Rx::IObservable<T>& param) {
        if (IsDisposed()) return *this;
        Own(param.Subscribe([this, name](const T& value) { SetParam(name, Formatter::Format(value)); }));
        return *this;
    }
    template <typename T>
    ILocale& BindStaticParam(const std::string& name, const T& param) {
        if (!IsDisposed()) SetParam(name, Formatter::Format(param));
        return *this;
    }

protected:
    // Sets the replacement of "{name}" and recomputes the text.
    virtual void SetParam(const std::string& name, std::string text) = 0;
    // Keeps a subscription until Dispose.
    virtual void Own(Platform::Rx::Subscription subscription) = 0;
};

}  // namespace UI::Text
