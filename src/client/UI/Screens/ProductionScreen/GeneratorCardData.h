#pragma once

// GeneratorCardData: the manager card of one generator row: the managing researcher, whether the
// player owns it (level 1 or more) and whether it can be upgraded. OpenCardInfo runs the card
// action, when there is one. The researcher must outlive it; Dispose (also in the destructor)
// releases its subscription.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

class IGeneratorCardData : public Platform::Rx::IDisposable {
public:
    virtual const TypedEntities::ItemId& ResearcherItem() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsOwned() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUpgradable() const = 0;
    virtual void OpenCardInfo() = 0;
};

class GeneratorCardData final : public IGeneratorCardData {
public:
    using CardAction = std::function<void(const TypedEntities::ItemId&)>;

    // Throws ArgumentNullError for an empty researcher.
    GeneratorCardData(std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher, CardAction onCard);
    GeneratorCardData(const GeneratorCardData&) = delete;
    GeneratorCardData& operator=(const GeneratorCardData&) = delete;
    ~GeneratorCardData() override { Dispose(); }

    const TypedEntities::ItemId& ResearcherItem() const override { return _researcher->Id(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsOwned() const override { return _isOwned; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUpgradable() const override { return _researcher->CanUpgrade(); }
    void OpenCardInfo() override {
        if (_onCard) _onCard(ResearcherItem());
    }
    void Dispose() override { _disposableList.Dispose(); }

private:
    std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> _researcher;
    CardAction _onCard;
    Platform::Rx::ReactiveProperty<bool> _isOwned{false};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
