#include "UI/Text/LocaleKeyExt.h"

#include "QOXLocalization/LocalizationFacade.h"

namespace UI::Text {

std::shared_ptr<ILocale> LocaleKeyExt::GetLocale(const TypedEntities::LocaleKey& key) {
    return QOXLocalization::LocalizationFacade::Common().GetLocale(key);
}

}  // namespace UI::Text
