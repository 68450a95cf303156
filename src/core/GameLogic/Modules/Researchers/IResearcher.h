#pragma once

#include <vector>

#include "Balance/ResearcherData.h"
#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/Researchers/ResearcherBuff.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Level.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Researchers {

// One researcher card (a manager on the screens): the cards held, its level and what the next level
// costs, whether the rank has unlocked it, and the buff of its level.
class IResearcher {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual ~IResearcher() = default;

    virtual const TypedEntities::ItemId& Id() const = 0;
    // The items whose statistics it changes: generators, industries, trades or chest tables.
    virtual const std::vector<TypedEntities::ItemId>& Targets() const = 0;
    // 0 until its first card arrives.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const = 0;
    // The cards held (the resource under the researcher's id).
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Amount() const = 0;
    // Cards the next level takes; 9 999 999 at the highest level.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ToNextLevel() const = 0;
    // Soft currency the next level costs; 99 999 999 999 999 at the highest level.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UpgradeCost() const = 0;
    virtual Balance::ResearcherModeType ModType() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<ResearcherBuff>& Buff() const = 0;
    virtual Balance::Rarity Rarity() const = 0;
    virtual const std::vector<TypedEntities::ItemId>& ModItems() const = 0;
    // Spends exactly ToNextLevel cards and raises the level by one; false, changing nothing, while
    // CanUpgrade is false. The soft currency is not spent here: the screen that offers the upgrade
    // checks CanUpgrade, pays UpgradeCost through the purchase pipeline, calls Upgrade on success and
    // refunds the payment when Upgrade returns false.
    virtual bool Upgrade() = 0;
    // The buff the researcher would give at `level` (the screens preview the next level with it).
    virtual ResearcherBuff GetBuffForLevel(TypedEntities::Level level) const = 0;
};

}  // namespace GameLogic::Modules::Researchers
