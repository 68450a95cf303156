/*
 * Passes a key through the facade and returns the shared live text.
 */
#include "UI/Text/LocaleKeyExt.h"

#include "Localization/LocalizationFacade.h"

namespace UI::Text {

std::shared_ptr<ILocale> LocaleKeyExt::GetLocale(const TypedEntities::LocaleKey& key) {
    return Localization::LocalizationFacade::Common().GetLocale(key);
}

}  // namespace UI::Text
