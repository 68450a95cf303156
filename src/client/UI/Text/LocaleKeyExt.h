#pragma once

// LocaleKeyExt::GetLocale(key): the live text of a key in the store of LocalizationFacade (its
// Common face). The caller owns the result and disposes it. Throws NullReferenceError while no
// store is set.

#include <memory>

#include "TypedEntities/LocaleKey.h"
#include "UI/Text/ILocale.h"

namespace UI::Text {

struct LocaleKeyExt final {
    static std::shared_ptr<ILocale> GetLocale(const TypedEntities::LocaleKey& key);
};

}  // namespace UI::Text
