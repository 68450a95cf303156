/*
 * Declares read-only lookups from a game entity to an optional sprite id. SpriteProvider
 * implements them by building a sprite name, and IconsManager forwards UI calls to whichever
 * implementation is installed.
 */
#pragma once

// ISpriteProvider: the sprite of a game entity (an item, a rank, a chest, a researcher's bonus, a
// mission condition, a rarity, a world), as a sprite id, or nothing.

#include <optional>
#include <string>
#include <string_view>

#include "Balance/AirDrop/CaravanData.h"
#include "Balance/ConditionData.h"
#include "Balance/ResearcherData.h"
#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "TypedEntities/AdPlacement.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Level.h"
#include "TypedEntities/StoreItemId.h"
#include "TypedEntities/WorldId.h"

namespace Game::Assets {

class ISpriteProvider {
public:
    using Sprite = std::optional<std::string>;
    virtual ~ISpriteProvider() = default;

    virtual Sprite GetItemIcon(const TypedEntities::ItemId& id) const = 0;
    // This name is overloaded, so IconsManager spells out the argument type when it takes the
    // member's address; a further overload needs the same.
    virtual Sprite GetIcon(const TypedEntities::AdPlacement& placement) const = 0;
    virtual Sprite GetIcon(const TypedEntities::StoreItemId& id) const = 0;
    // In SpriteProvider modItem matters only for GachaResourcePayoutMultiplier.
    virtual Sprite GetModIcon(Balance::ResearcherModeType type, const TypedEntities::ItemId& modItem) const = 0;
    virtual Sprite GetCaravanRewardIcon(Balance::AirDrop::CaravanRewardType type) const = 0;
    virtual Sprite GetRankIcon(TypedEntities::Level level) const = 0;
    virtual Sprite GetRankAvatar(TypedEntities::Level level) const = 0;
    virtual Sprite GetConditionIcon(const Balance::ConditionData& condition) const = 0;
    // An empty rarity is valid input and has an icon of its own in SpriteProvider.
    virtual Sprite GetRarityIcon(std::optional<Balance::Rarity> rarity) const = 0;
    // Takes the whole researcher because the choice depends on both its bonus type and its
    // targets.
    virtual Sprite GetResearcherTargetIcon(const GameLogic::Modules::Researchers::IResearcher& researcher) const = 0;
    virtual Sprite GetChestIcon(const TypedEntities::ItemId& chestId) const = 0;
    virtual Sprite GetChestUp(const TypedEntities::ItemId& chestId) const = 0;
    virtual Sprite GetChestDown(const TypedEntities::ItemId& chestId) const = 0;
    virtual Sprite GetWorldBanner(const TypedEntities::WorldId& worldId) const = 0;
    virtual Sprite GetSprite(std::string_view name) const = 0;
};

}  // namespace Game::Assets
