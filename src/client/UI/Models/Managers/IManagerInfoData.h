#pragma once

// IManagerInfoData: what the researcher block of the production info dialog shows about the
// manager of one generator: the generator, the researcher's card, its level, cards held and
// needed, the upgrade's price and whether it can be bought, the stat it raises with the stat's
// value now and at the next level, and the upgrade itself.

#include <memory>

#include "Balance/ResearcherData.h"
#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Level.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Models::Managers {

class IManagerInfoData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual ~IManagerInfoData() = default;

    virtual const TypedEntities::ItemId& GeneratorId() const = 0;
    virtual const std::shared_ptr<IManagerCardData>& ManagerCard() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UpgradePrice() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CurrentCards() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CardsToUpgrade() const = 0;
    virtual Balance::ResearcherModeType ModeType() const = 0;
    // The stat's value at the researcher's level and at the next one.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CurrentUpgrade() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& NextUpgrade() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const = 0;
    // The researcher's id.
    virtual const TypedEntities::ItemId& SelfId() const = 0;
    virtual void Upgrade() = 0;
};

}  // namespace UI::Models::Managers
