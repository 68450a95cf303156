#pragma once

#include <memory>
#include <vector>

#include "Balance/ResearcherData.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "PlayerState/Researchers/ResearcherStorage.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Researchers {

// A researcher of the balance over its saved level. Three rules keep it current, each run once at
// construction (in this order) and again at every change:
// - level: the level is written into the saved record; the next level's cost comes from the
//   rarity's rank data (index level - 1; at or past the end of Quantity the top level's display
//   figures; at level 0 one card and no soft currency); the buff is that of the level;
// - cards: the first card makes a level-0 researcher level 1 (also cards held when the world is built);
// - rank: locked while the rank is below PlayerRankUnlock.
// CanUpgrade is cards held >= ToNextLevel, compared exactly, and always false at the top level.
class Researcher final : public IResearcher {
public:
    // The resource module must hold the researcher's id (InvalidOperationError "No resource {0} found!").
    // A negative saved level is taken as 0 (logged). `rankData` is the rank data of the record's rarity.
    Researcher(Balance::ResearcherData record, std::shared_ptr<PlayerState::Researchers::ResearcherStateData> saved,
               std::shared_ptr<Rank::IRankModule> rankModule, Balance::ResearcherRankData rankData,
               TypedEntities::ItemId softCurrency, std::shared_ptr<Resource::IResourceModule> resources);
    Researcher(const Researcher&) = delete;
    Researcher& operator=(const Researcher&) = delete;
    ~Researcher() override;

    const TypedEntities::ItemId& Id() const override { return _balance.Id; }
    const std::vector<TypedEntities::ItemId>& Targets() const override { return _balance.TargetIds; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const override { return _level; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const override { return _isLocked; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return _canUpgrade; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Amount() const override { return *_amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ToNextLevel() const override { return _toNextLevel; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UpgradeCost() const override {
        return _upgradeCost;
    }
    Balance::ResearcherModeType ModType() const override { return _balance.ModType; }
    const Platform::Rx::IReadOnlyReactiveProperty<ResearcherBuff>& Buff() const override { return _buff; }
    Balance::Rarity Rarity() const override { return _balance.Rarity; }
    const std::vector<TypedEntities::ItemId>& ModItems() const override { return _balance.ModDataValues; }
    bool Upgrade() override;
    ResearcherBuff GetBuffForLevel(TypedEntities::Level level) const override;

    // The display figures of the highest level.
    static const BigDouble TopLevelCards;
    static const BigDouble TopLevelSoftCurrency;

private:
    void OnLevel(TypedEntities::Level level);
    void OnCards(const BigDouble& amount);
    bool CanUpgradeWith(const BigDouble& cards) const;

    // What the subscriptions use comes first, so that it is destroyed after them.
    Balance::ResearcherData _balance;
    Balance::ResearcherRankData _rankData;
    TypedEntities::ItemId _softCurrency;
    std::shared_ptr<PlayerState::Researchers::ResearcherStateData> _saved;
    std::shared_ptr<Rank::IRankModule> _rankModule;
    std::shared_ptr<Resource::IResourceModule> _resources;
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>* _amount;
    Platform::Rx::ReactiveProperty<TypedEntities::Level> _level;
    Platform::Rx::ReactiveProperty<ResearcherBuff> _buff;
    Platform::Rx::ReactiveProperty<bool> _isLocked{false};
    Platform::Rx::ReactiveProperty<bool> _canUpgrade{false};
    bool _isTopLevel = false;
    Platform::Rx::ReactiveProperty<BigDouble> _toNextLevel;
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> _upgradeCost;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Researchers
