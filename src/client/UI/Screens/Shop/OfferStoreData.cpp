/*
 * Carries one offer's prepared values from a Parts bundle to its panel, and builds the profit text
 * on request.
 */
#include "UI/Screens/Shop/OfferStoreData.h"

#include "UI/Text/LocaleKeyExt.h"

namespace UI::Screens::Shop {

// Parts arrives by value, so its members can be moved out without touching the caller's bundle.
OfferStoreItemData::OfferStoreItemData(Parts parts)
    : StoreItemDataBase(std::move(parts.Item), std::move(parts.PurchaseBtnData)),
      _showTakeover(parts.ShowTakeover),
      _cardData(std::move(parts.CardData)),
      _timer(parts.Timer),
      _onOfferGachaInfo(std::move(parts.OnOfferGachaInfo)),
      _onManagerInfo(std::move(parts.OnManagerInfo)),
      _profitCount(parts.ProfitCount) {}

std::shared_ptr<Text::ILocale> OfferStoreItemData::Profit() const {
    auto profit = Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(ProfitKey));
    profit->BindStaticParam("0", _profitCount);
    return profit;
}

}  // namespace UI::Screens::Shop
