/*
 * Turns the module's levels and missions into lists of view data and keeps them in step through
 * subscriptions. The constructor copies the missions, pads them and then subscribes. Levels are
 * copied by Fill, which runs on an end-time value or a list reset, while Mirror passes on single
 * changes. The subscriptions share one disposable list, which Dispose ends before it touches the
 * quests.
 */
#include "UI/Screens/BattlePass/BattlePassData.h"

#include "UI/Text/LocaleKeyExt.h"
#include "errors/NotNull.h"

namespace UI::Screens::BattlePass {

namespace {

using Platform::Rx::CollectionAddEvent;
using Platform::Rx::CollectionMoveEvent;
using Platform::Rx::CollectionRemoveEvent;
using Platform::Rx::CollectionReplaceEvent;
using LevelPtr = std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassLevel>;

constexpr const char* ProgressKey = "some.of.other";

}  // namespace

// The slot count includes the premium bonus whether or not the pass is premium: 3 normal and 2
// bonus slots give 5.
BattlePassData::BattlePassData(std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> bpModule,
                               const Balance::BattlepassConfigData& config, const Balance::SpecOpsSystemData& specOps,
                               std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                               std::shared_ptr<Models::Factories::RewardsDataFactory> rewardsFactory, Actions actions)
    : _bpModule(Platform::NotNull(std::move(bpModule), "bpModule")),
      _gachaModule(Platform::NotNull(std::move(gachaModule), "gachaModule")),
      _rewardsFactory(Platform::NotNull(std::move(rewardsFactory), "rewardsFactory")), _actions(std::move(actions)),
      _maxQuests(specOps.NormalSpecOpsSlots + config.PremiumSpecOpsBonusSlots) {
    auto& status = _bpModule->Status();
    auto& rewards = _bpModule->Rewards();

    // A new season brings a new end time: the track is rebuilt. One subscription, whatever the
    // number of Enabled values.
    _disposableList += status.Enabled().Subscribe([this](bool) {
        // The value itself is ignored: the first one, true or false, sets the flag and later ones
        // return here.
        if (_followsEndTime) return;
        _followsEndTime = true;
        _disposableList += _bpModule->Status().EndTime().Subscribe([this](const OptionalTime&) { Rebuild(); });
    });

    _levelProgressLocale = UI::Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(ProgressKey));
    _levelProgressLocale->BindReactiveParam("0", rewards.Tokens()).BindReactiveParam("1", rewards.TokensToNextLevel());

    // With 5 slots, 3 missions are followed by two null entries; 6 missions would all be kept,
    // with no padding.
    for (const auto& mission : _bpModule->Missions().Missions()) _quests.Add(MakeQuest(mission));
    while (static_cast<int>(_quests.Count()) < _maxQuests) _quests.Add(nullptr);
    FollowQuests();

    Mirror(_openedItems, rewards.UnlockedRewards());
    Mirror(_closedItems, rewards.LockedRewards());
}

BattlePassData::~BattlePassData() { Dispose(); }

// Subscriptions end first so that no module event changes the quest list during the loop. The
// destructor runs this again after an explicit call, so quests and the locale must accept a second
// Dispose.
void BattlePassData::Dispose() {
    _disposableList.Dispose();
    for (const auto& quest : _quests)
        if (quest) quest->Dispose();
    if (_levelProgressLocale) _levelProgressLocale->Dispose();
}

std::shared_ptr<IBattlePassItemData> BattlePassData::MakeItem(const LevelPtr& level) {
    return std::make_shared<BattlePassItemData>(level, _gachaModule, *_rewardsFactory, _bpModule->Status().IsPremium(),
                                                _actions.Take, _actions.Info);
}

// Replace and ActivateNow have the same type, so swapping them would still compile; their order
// here differs from the one in Actions.
std::shared_ptr<IBattlePassQuestData> BattlePassData::MakeQuest(const Mission& mission) {
    return std::make_shared<BattlePassQuest>(mission, _actions.Replace, _actions.ActivateNow, _actions.Premium);
}

// Empties the list from the back, so no remaining index shifts, then makes a new item for each
// level.
void BattlePassData::Fill(Items& items, const Levels& levels) {
    while (items.Count() > 0) items.RemoveAt(items.Count() - 1);
    for (const auto& level : levels) items.Add(MakeItem(level));
}

void BattlePassData::Rebuild() {
    Fill(_openedItems, _bpModule->Rewards().UnlockedRewards());
    Fill(_closedItems, _bpModule->Rewards().LockedRewards());
}

// The lambdas hold references to both lists, which must therefore outlive the subscriptions.
// Levels already present are not copied here.
void BattlePassData::Mirror(Items& items, const Levels& levels) {
    _disposableList += levels.ObserveAdd().Subscribe(
        [this, &items](const CollectionAddEvent<LevelPtr>& e) { items.Insert(e.Index, MakeItem(e.Value)); });
    _disposableList += levels.ObserveRemove().Subscribe(
        [&items](const CollectionRemoveEvent<LevelPtr>& e) { items.RemoveAt(e.Index); });
    _disposableList += levels.ObserveReplace().Subscribe(
        [this, &items](const CollectionReplaceEvent<LevelPtr>& e) { items.Set(e.Index, MakeItem(e.NewValue)); });
    _disposableList += levels.ObserveMove().Subscribe(
        [&items](const CollectionMoveEvent<LevelPtr>& e) { items.Move(e.OldIndex, e.NewIndex); });
    _disposableList += levels.ObserveReset().Subscribe([this, &items, &levels](const Platform::Rx::Unit&) { Fill(items, levels); });
}

// Missions sit ahead of the empty entries, so a mission's index is also its quest's index: with 2
// missions, a third added at 2 lands just before the first null.
void BattlePassData::FollowQuests() {
    const auto& missions = _bpModule->Missions().Missions();
    _disposableList += missions.ObserveAdd().Subscribe(
        [this](const CollectionAddEvent<Mission>& e) { _quests.Insert(e.Index, MakeQuest(e.Value)); });
    _disposableList += missions.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<Mission>& e) {
        // Looked up before the removal, because afterwards the index belongs to the next entry.
        const auto quest = _quests.At(e.Index);
        if (quest) quest->Dispose();
        _quests.RemoveAt(e.Index);
    });
    _disposableList += missions.ObserveReplace().Subscribe([this](const CollectionReplaceEvent<Mission>& e) {
        const auto old = _quests.At(e.Index);
        if (old) old->Dispose();
        _quests.Set(e.Index, MakeQuest(e.NewValue));
    });
}

}  // namespace UI::Screens::BattlePass
