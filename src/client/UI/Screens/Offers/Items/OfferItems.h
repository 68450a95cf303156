#pragma once

// The three kinds of offer content item, plain records made by OfferDataFactory:
//   ResourceOfferItem  a resource or a time skip (IsTime), with whether it is the world's hard
//                      currency (IsHard) and whether the world is an event world (IsEvent);
//   ManagerOfferItem   cards of one researcher, with the researcher's card data;
//   GachaOfferItem     a chest; ShowInfo(rect) runs OnInfo, which shows the chest's content as a
//                      tooltip pointing at the rectangle.

#include <functional>
#include <memory>
#include <utility>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Models/Offers/IOfferData.h"

namespace Platform::Ui {
class RectTransform;
}

namespace UI::Screens::Offers::Items {

using IOfferItem = Models::Offers::IOfferItem;

struct ResourceOfferItem final : IOfferItem {
    TypedEntities::ItemId Id;
    Scripts::Utils::MathUtils::BigDouble Amount;
    bool IsHard = false;
    bool IsTime = false;
    bool IsEvent = false;
};

struct ManagerOfferItem final : IOfferItem {
    TypedEntities::ItemId Id;
    std::shared_ptr<Models::Managers::IManagerCardData> CardData;
    Scripts::Utils::MathUtils::BigDouble Amount;
};

struct GachaOfferItem final : IOfferItem {
    using InfoAction = std::function<void(Platform::Ui::RectTransform& info)>;

    TypedEntities::ItemId Id;
    Scripts::Utils::MathUtils::BigDouble Amount;
    InfoAction OnInfo;

    void ShowInfo(Platform::Ui::RectTransform& info) const {
        if (OnInfo) OnInfo(info);
    }
};

}  // namespace UI::Screens::Offers::Items
