#pragma once

// ManagerInfoData: the researcher block's data in the production info dialog: the manager of one
// generator over the researcher's own reactive values, with the stat's value at its level and at
// the next one. At level zero (no card yet) the current value is the level-one value and the next
// one keeps its previous value (zero at first). A type without a stat value (TryGetModTypeValue
// gives none) leaves both values as they were. Upgrade runs the action given at construction.
// Dispose (also in the destructor) drops the level subscription; the values stay readable.

#include <functional>
#include <memory>

#include "UI/Models/Managers/IManagerInfoData.h"
#include "UI/Models/Managers/ManagerCardData.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionInfo {

class ManagerInfoData final : public Models::Managers::IManagerInfoData, public Platform::Rx::IDisposable {
public:
    using IResearcher = GameLogic::Modules::Researchers::IResearcher;
    using UpgradeAction = std::function<void(const std::shared_ptr<IResearcher>&)>;

    // Throws ArgumentNullError for an empty researcher or card.
    ManagerInfoData(std::shared_ptr<IResearcher> researcher, TypedEntities::ItemId generatorId,
                    std::shared_ptr<Models::Managers::IManagerCardData> card, UpgradeAction upgrade);
    ~ManagerInfoData() override { Dispose(); }

    const TypedEntities::ItemId& GeneratorId() const override { return _generatorId; }
    const std::shared_ptr<Models::Managers::IManagerCardData>& ManagerCard() const override { return _card; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return _researcher->CanUpgrade(); }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UpgradePrice() const override {
        return _researcher->UpgradeCost();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CurrentCards() const override { return _researcher->Amount(); }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CardsToUpgrade() const override {
        return _researcher->ToNextLevel();
    }
    Balance::ResearcherModeType ModeType() const override { return _researcher->ModType(); }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& CurrentUpgrade() const override { return _currentUpgrade; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& NextUpgrade() const override { return _nextUpgrade; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const override {
        return _researcher->Level();
    }
    const TypedEntities::ItemId& SelfId() const override { return _researcher->Id(); }
    void Upgrade() override;

    void Dispose() override { _disposableList.Dispose(); }

private:
    void OnLevel(TypedEntities::Level level);

    std::shared_ptr<IResearcher> _researcher;
    TypedEntities::ItemId _generatorId;
    std::shared_ptr<Models::Managers::IManagerCardData> _card;
    UpgradeAction _upgrade;
    Platform::Rx::ReactiveProperty<BigDouble> _currentUpgrade{BigDouble(0.0)};
    Platform::Rx::ReactiveProperty<BigDouble> _nextUpgrade{BigDouble(0.0)};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionInfo
