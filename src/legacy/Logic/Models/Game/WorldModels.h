/*
 * Ties the config together as a graph of borrowed pointers: a GameModel leads to its main world,
 * and a WorldModel to its industries, managers, boosters, rarities and shop. PlayerContext fetches
 * the GameModel from the database and hands it to the player's game state, so that is where a
 * player's config begins. The models own only their value fields and lists, not the models they
 * point to, so the owner of those must outlive every user. Pointers start null and lists start
 * absent until they are filled.
 */
#pragma once

// The root config models: the game, a world, an industry, and the config of a unit that stores
// one item (with its rank, science and trade kinds).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Base/Model.h"
#include "Logic/Models/Base/ModelInterfaces.h"
#include "Logic/Models/Base/Ref/AssetRef.h"
#include "Logic/Models/Base/Ref/SpriteRef.h"
#include "Logic/Models/Base/Ref/TextId.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/Requires.h"

namespace Logic::Models::Game::Ranks {
// Forward declarations are enough here because the models hold only pointers to these types. Code
// that reads through such a pointer must include the type's own header.
class RankManagerConfig;
}
namespace Logic::Models::Game::Science {
class RarityConfig;
// ScienceManagerConfig.h includes this header to derive from ManagerConfig, so including it here
// would make a cycle.
class ScienceManagerConfig;
}
namespace Logic::Models::Game::Shop {
class ShopConfig;
}
namespace Logic::Models::Game::Caravan {
class CaravanSettings;
}
namespace Logic::Models::Game::Offers {
class BaseOfferModel;
class ManagerOffer;
}
namespace Logic::Models::Game::Events {
class EventSchedulerConfig;
}
namespace Logic::Game::BattlePass {
class BattlePassConfig;
}

namespace Logic::Models::Game {

// Base for the config of a unit that stores one item. It offers only visibility requirements; a
// manager has no unlock list of its own, unlike an industry.
class ManagerConfig : public Base::Model, public IVisibilityRequire {
public:
    // Returns a reference to the member, so callers must not keep it beyond the life of the
    // config.
    const Logic::Game::ItemAmountList& VisibleRequirements() const override { return _visibleRequirements; }

    Logic::Game::ItemAmountList _visibleRequirements;
    const Items::Item* Item = nullptr;
};

// Adds no data; the separate type keeps a trade config from being mixed up with the other managers
// at compile time.
class TradeManagerConfig final : public ManagerConfig {};

// An industry carries both requirement lists, kept apart so that it can be shown under one
// condition and unlocked under another. Code can reach either list through its interface without
// knowing this class.
class IndustryModel final : public Base::Model, public IVisibilityRequire, public IUnlockRequire {
public:
    const Logic::Game::ItemAmountList& UnlockRequirements() const override { return _unlockRequirements; }
    const Logic::Game::ItemAmountList& VisibleRequirements() const override { return _visibleRequirements; }
    const std::optional<std::vector<const Items::IndustryItem*>>& IndustryItems() const { return _industryItems; }

    Logic::Game::BigNumberPtr TradeAmount;
    Logic::Game::ItemAmountList _unlockRequirements;
    Logic::Game::ItemAmountList _visibleRequirements;
    // Absent and empty are distinct; the accessor hands out the optional itself, so the caller has
    // to check it.
    std::optional<std::vector<const Items::IndustryItem*>> _industryItems;
    // The default boosts are number pointers that start null, which is not the same as a boost of
    // zero.
    Logic::Game::BigNumberPtr DefaultSpeedBoost;
    Logic::Game::BigNumberPtr DefaultPowerBoost;
    Logic::Game::BigNumberPtr DefaultDiscountBoost;
    Logic::Game::BigNumberPtr DefaultChanceBoost;
    Logic::Game::BigNumberPtr DefaultChancePowerBoost;
    const Items::Item* IndustryItem = nullptr;
    Base::Ref::TextId TitleId;
    Base::Ref::TextId LockedLocale;
};

// Joins the parts of one world. Two WorldModel objects with the same Name hash alike but are still
// different worlds, because equality compares identity.
class WorldModel final : public Base::Model {
public:
    // The hash of Name; equality stays identity.
    std::int32_t GetHashCode() const { return NameHash(); }
    const std::optional<std::vector<const IndustryModel*>>& IndustryConfigs() const { return _industryConfigs; }

    const Ranks::RankManagerConfig* RankConfig = nullptr;
    const Science::ScienceManagerConfig* ScienceConfig = nullptr;
    const TradeManagerConfig* TradeConfig = nullptr;
    std::optional<std::vector<const IndustryModel*>> _industryConfigs;
    const Items::Item* SpeedBooster = nullptr;
    const Items::Item* LuckyBooster = nullptr;
    const Items::Item* PowerBooster = nullptr;
    const Items::Item* TradeBooster = nullptr;
    const Items::Item* BonusBooster = nullptr;
    const Items::Item* DiscountBooster = nullptr;
    // One config for each CardRarity value, held as named fields rather than a map, so a new
    // rarity needs a field here too.
    const Science::RarityConfig* Common = nullptr;
    const Science::RarityConfig* Rare = nullptr;
    const Science::RarityConfig* Epic = nullptr;
    const Science::RarityConfig* Supreme = nullptr;
    Base::Ref::AssetRef VisualSettings;
    const Items::Item* TrophyItem = nullptr;
    // The member has the same name as its type, so the type is written with its namespace; within
    // this class the bare name means the member.
    const Shop::ShopConfig* ShopConfig = nullptr;
    const Caravan::CaravanSettings* KaravanSettings = nullptr;
    std::optional<std::vector<const Offers::BaseOfferModel*>> Offers;
    Base::Ref::SpriteRef Banner;
    Base::Ref::TextId TitleId;
    Base::Ref::TextId DescId;
    std::optional<std::vector<const Offers::ManagerOffer*>> ManagerOffers;
    Base::Ref::SpriteRef AllIndustries;
};

// The top of the config, looked up under the name "GameModel" when a PlayerContext is built.
class GameModel final : public Base::Model, public Base::IModelImport {
public:
    // Required by the import interface; nothing is derived from the fields after reading.
    void PostImport() override {}

    const ManagerConfig* GoldConfig = nullptr;
    const WorldModel* MainWorldConfig = nullptr;
    const Events::EventSchedulerConfig* EventSchedulerConfig = nullptr;
    const Logic::Game::BattlePass::BattlePassConfig* BattlePassConfig = nullptr;
    std::optional<std::vector<std::string>> Iaps;
};

}  // namespace Logic::Models::Game
