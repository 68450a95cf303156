#pragma once

// ManagerCardData: a researcher's card over the researcher's own reactive values (shared, not
// copied) and its balance record's mod type and rarity. IsOwned is its own: true once the
// researcher holds a card or has a level; a later level change sets it from the level alone.
// The researcher must outlive the card data; the owner disposes it.

#include <memory>

#include "UI/Models/Managers/IManagerCardData.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Models::Managers {

class ManagerCardData final : public IManagerCardData, public Platform::Rx::IDisposable {
public:
    ManagerCardData(std::shared_ptr<const IResearcher> researcher, Balance::ResearcherModeType modType,
                    Balance::Rarity rarity);
    ~ManagerCardData() override { Dispose(); }

    Platform::Rx::Event<const IResearcher&>& OnClicked() override { return _onClicked; }
    const Sprite& Target() const override { return _target; }
    const Sprite& Stat() const override { return _stat; }
    Balance::Rarity Rarity() const override { return _rarity; }
    Balance::ResearcherModeType ModType() const { return _modType; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsOwned() const override { return _isOwned; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const override { return _researcher->IsLocked(); }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const override {
        return _researcher->Level();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CardsCount() const override {
        return _researcher->Amount();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CardsToUpgrade() const override {
        return _researcher->ToNextLevel();
    }
    const TypedEntities::ItemId& Id() const override { return _researcher->Id(); }
    void Clicked() override;

    void Dispose() override;

private:
    std::shared_ptr<const IResearcher> _researcher;
    Balance::ResearcherModeType _modType;
    Balance::Rarity _rarity;
    Sprite _stat;
    Sprite _target;
    Platform::Rx::ReactiveProperty<bool> _isOwned{false};
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Event<const IResearcher&> _onClicked{"OnClicked"};
};

}  // namespace UI::Models::Managers
