#pragma once

// SpriteProvider: the world's ISpriteProvider. Every lookup turns the entity into a sprite name
// and asks the resource manager for it (which logs a name it does not have):
//
//   item, store item, sprite name      the id or name itself
//   ad placement                       "btn_icon_video"
//   rank icon / avatar of level n      "crown_<n>" / "king_<n>"
//   chest / its top / its bottom       "<id>_closed" / "<id>_top" / "<id>_bottom"
//   world banner                       "banner_<world id>"
//   caravan reward                     the type's name ("PrimaryCurrency", ...)
//   rarity                             the rarity's name ("CommonCard", ...); none: "icon-cards"
//   bonus (mod) type                   TradePayoutMultiplier, PrimaryCurrencyOfflineBoost:
//                                      "primarycurrency"; GachaCardsPayoutMultiplier: "icon-cards";
//                                      GachaSciencePayoutMultiplier: "softcurrency";
//                                      GachaResourcePayoutMultiplier: the mod item's icon; others
//                                      the type's name
//   condition                          IndustryUnlocked: the id in lower case + "resource"; the
//                                      resource and trade counts: the id in lower case; the
//                                      researcher counts: "icon-cards"; any other type: nothing,
//                                      and nothing is asked
//   researcher target                  see GetResearcherTargetIcon
//
// One per world, made by the asset-management start-up task and injected from the logic
// container (Inject).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Assets/IGameResourcesManager.h"
#include "Game/Assets/ISpriteProvider.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"

namespace Game::Assets {

class SpriteProvider final : public ISpriteProvider {
public:
    // Throws ArgumentNullError for an empty argument.
    void Inject(std::shared_ptr<GameLogic::Modules::Industries::IIndustryModule> industryModule,
                std::shared_ptr<IGameResourcesManager> gameResourcesManager);

    Sprite GetItemIcon(const TypedEntities::ItemId& id) const override;
    Sprite GetIcon(const TypedEntities::AdPlacement& placement) const override;
    Sprite GetIcon(const TypedEntities::StoreItemId& id) const override;
    Sprite GetModIcon(Balance::ResearcherModeType type, const TypedEntities::ItemId& modItem) const override;
    Sprite GetCaravanRewardIcon(Balance::AirDrop::CaravanRewardType type) const override;
    Sprite GetRankIcon(TypedEntities::Level level) const override;
    Sprite GetRankAvatar(TypedEntities::Level level) const override;
    Sprite GetConditionIcon(const Balance::ConditionData& condition) const override;
    Sprite GetRarityIcon(std::optional<Balance::Rarity> rarity) const override;
    // By the researcher's bonus type: the trade and generator bonuses (0, 2 to 5) with exactly one
    // target give that target's icon, an industry target standing for the item it produces, and
    // "any" with any other number of targets; GenManagerAndSpeedMult (1) the first target's icon
    // as it is; the gacha bonuses (6 to 8) "chest-common"; any other type "any".
    Sprite GetResearcherTargetIcon(const GameLogic::Modules::Researchers::IResearcher& researcher) const override;
    Sprite GetChestIcon(const TypedEntities::ItemId& chestId) const override;
    Sprite GetChestUp(const TypedEntities::ItemId& chestId) const override;
    Sprite GetChestDown(const TypedEntities::ItemId& chestId) const override;
    Sprite GetWorldBanner(const TypedEntities::WorldId& worldId) const override;
    Sprite GetSprite(std::string_view name) const override;

    // The sprite name a condition shows (the table above), or nothing for the types that show none.
    static std::optional<std::string> ConditionIconName(const Balance::ConditionData& condition);
    // The icon of the researcher counts; a fixed name of the "common" group.
    static constexpr std::string_view CardsIcon = "icon-cards";

private:
    Sprite Lookup(std::string_view name) const;

    std::shared_ptr<GameLogic::Modules::Industries::IIndustryModule> _industryModule;
    std::shared_ptr<IGameResourcesManager> _gameResourcesManager;
};

}  // namespace Game::Assets
