#pragma once

// KeepLocale: puts a live text into a view's binding list, so that releasing the binding disposes
// the text too. Returns the text for binding its parameters and its label.

#include <memory>

#include "UI/Text/ILocale.h"
#include "errors/NotNull.h"
#include "rx/Subscription.h"

namespace UI::Views {

inline Text::ILocale& KeepLocale(Platform::Rx::DisposableList& list, std::shared_ptr<Text::ILocale> locale) {
    auto& text = *Platform::NotNull(locale, "locale");
    list.Add(Platform::Rx::Subscription([kept = std::move(locale)] { kept->Dispose(); }));
    return text;
}

}  // namespace UI::Views
