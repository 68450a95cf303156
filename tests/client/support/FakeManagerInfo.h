/*
 * Presents one FakeResearcher as manager data. The id, mode type, level and card counts are read
 * through the shared researcher at each call, so a test changes them there. Upgrade state, price
 * and stat values live in this object and do not follow the researcher. The card is built once in
 * the constructor from the same researcher.
 */
#pragma once

// FakeManagerInfo: the manager block's data over a FakeResearcher (cards, needed and level are
// the researcher's), with a settable generator ("orchard" at first), price, stat values and CanUpgrade,
// and its upgrades counted.

#include <memory>

#include "UI/Models/Managers/IManagerInfoData.h"
#include "UI/Models/Managers/ManagerCardData.h"
#include "rx/ReactiveProperty.h"
#include "support/FakeResearcher.h"

namespace Support {

class FakeManagerInfo final : public UI::Models::Managers::IManagerInfoData {
public:
    using ItemQuantity = Balance::ItemQuantity;
    using ItemId = TypedEntities::ItemId;
    template <typename T>
    using IReadOnlyReactiveProperty = Platform::Rx::IReadOnlyReactiveProperty<T>;
    template <typename T>
    using ReactiveProperty = Platform::Rx::ReactiveProperty<T>;

    // The researcher must not be null, as it is dereferenced here. The parameter is already moved
    // from when the card is built, so the card reads the member; this works because Researcher is
    // declared before _card and members are initialised in declaration order.
    explicit FakeManagerInfo(std::shared_ptr<FakeResearcher> researcher)
        : Researcher(std::move(researcher)),
          _card(std::make_shared<UI::Models::Managers::ManagerCardData>(Researcher, Researcher->ModType(), Researcher->Rarity())) {}

    const ItemId& GeneratorId() const override { return Generator; }
    const std::shared_ptr<UI::Models::Managers::IManagerCardData>& ManagerCard() const override { return _card; }
    const IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return Can; }
    const IReadOnlyReactiveProperty<ItemQuantity>& UpgradePrice() const override { return Price; }
    const IReadOnlyReactiveProperty<BigDouble>& CurrentCards() const override { return Researcher->Cards; }
    const IReadOnlyReactiveProperty<BigDouble>& CardsToUpgrade() const override { return Researcher->Needed; }
    Balance::ResearcherModeType ModeType() const override { return Researcher->ModType(); }
    const IReadOnlyReactiveProperty<BigDouble>& CurrentUpgrade() const override { return Current; }
    const IReadOnlyReactiveProperty<BigDouble>& NextUpgrade() const override { return Next; }
    const IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const override { return Researcher->LevelValue; }
    const ItemId& SelfId() const override { return Researcher->Id(); }
    // Only counts: Can is not consulted, and level, cards and price stay as they were.
    void Upgrade() override { ++Upgrades; }

    // Pointing this at another researcher redirects the getters above, but not the card, which was
    // made from the first one.
    std::shared_ptr<FakeResearcher> Researcher;
    // Not derived from the card counts: with 10 cards held and 10 needed it still reads false
    // until a test sets it.
    ReactiveProperty<bool> Can{false};
    ReactiveProperty<ItemQuantity> Price{ItemQuantity(ItemId("softcurrency"), BigDouble(2500000.0))};
    ReactiveProperty<BigDouble> Current{BigDouble(5.0)};
    ReactiveProperty<BigDouble> Next{BigDouble(7.5)};
    ItemId Generator{"orchard"};
    int Upgrades = 0;

private:
    std::shared_ptr<UI::Models::Managers::IManagerCardData> _card;
};

}  // namespace Support
