/*
 * Computes the shortfall of a price and makes the sub-header text for the missing-currency dialogs
 * and their models.
 */
#include "UI/Screens/Alerts/MissingCurrency.h"

#include "TypedEntities/LocaleKey.h"
#include "UI/Text/LocaleKeyExt.h"
#include "Utils/ColorUtils.h"

namespace UI::Screens::Alerts {

MissingCurrency::BigDouble MissingCurrency::Missing(const Balance::ItemQuantity& required,
                                                    const GameLogic::Modules::Resource::IResourceModule& resources) {
    const BigDouble missing = required.Qty() - resources.GetFlatAmount(required.Resource());
    // Tested on its own, so the result does not hang on how Max orders NaN; infinity is left to
    // IsFinite. Needing 500 with 320 held gives 180; with 700 held it is -200 and so 0.
    if (BigDouble::IsNaN(missing)) return BigDouble(0.0);
    return BigDouble::Max(BigDouble(0.0), missing);
}

std::shared_ptr<Text::ILocale> MissingCurrency::Subheader(const Util::Color& color, const Text::ILocale& name) {
    auto locale = Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(SubheaderKey));
    locale->BindStaticParam("color", Util::ColorUtils::ToHex(color));
    locale->BindLocaleParam("name", name);
    return locale;
}

}  // namespace UI::Screens::Alerts
