#pragma once

// IManagerCardData: the live data of one researcher's card (a manager on the screens): its icons,
// rarity, whether it is owned or locked, its level and cards held against the cards the next level
// takes. Clicked() raises OnClicked with the researcher; the card views call it on a tap.

#include <optional>
#include <string>

#include "Balance/ResearcherData.h"
#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Level.h"
#include "rx/Event.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Models::Managers {

class IManagerCardData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using Sprite = std::optional<std::string>;
    using IResearcher = GameLogic::Modules::Researchers::IResearcher;

    virtual ~IManagerCardData() = default;

    virtual Platform::Rx::Event<const IResearcher&>& OnClicked() = 0;
    virtual const Sprite& Target() const = 0;
    virtual const Sprite& Stat() const = 0;
    virtual Balance::Rarity Rarity() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsOwned() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CardsCount() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CardsToUpgrade() const = 0;
    virtual const TypedEntities::ItemId& Id() const = 0;
    virtual void Clicked() = 0;
};

}  // namespace UI::Models::Managers
