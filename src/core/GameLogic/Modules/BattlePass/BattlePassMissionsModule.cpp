/*
 * Keeps the mission slots filled and in step with the save. Enabling the pass, a change of premium
 * or rank, a collected mission and a slot's replace call lead to slots being drawn or removed,
 * while Update moves the countdowns. _currentMissions and _missionsState are parallel, so index i
 * is the same slot in both and a change to one list must be made to the other. A new slot starts
 * in GenerateNewMission, which makes the saved entry, and CreateFromState builds the live slot on
 * it. ShowSlots then brings the observed collection into line.
 */
#include "GameLogic/Modules/BattlePass/BattlePassMissionsModule.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "Utils/CollectionExt.h"
#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/Log.h"
#include "rx/Operators.h"
#include "text/Format.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;
using PlayerState::Missions::MissionStatus;
using TypedEntities::MissionId;
using TypedEntities::TimeStamp;

namespace {

// A fresh GUID-shaped id for every mission built, also at every load: the slots are told apart by
// it, as one template may be drawn for two slots. It is never saved, and it takes nothing from the
// world's random source, so the draws stay those of the save.
MissionId NewMissionId() {
    static std::uint64_t counter = 0;
    ++counter;
    constexpr char Digits[] = "0123456789abcdef";
    std::string text = "00000000-0000-4000-8000-";
    std::string tail(12, '0');
    std::uint64_t value = counter;
    // Writes the counter in hex from the right, leaving zeros in front: 26 gives 'a' (26 & 0xF is
    // 10), then '1', so the tail reads 00000000001a.
    for (auto it = tail.rbegin(); it != tail.rend() && value != 0; ++it, value >>= 4) *it = Digits[value & 0xF];
    text += tail;
    return MissionId(text);
}


}  // namespace

BattlePassMissionsModule::BattlePassMissionsModule(
    std::shared_ptr<const Templates> missionsData, std::shared_ptr<const MissionRewards> rewards,
    const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig,
    std::shared_ptr<PlayerState::SpecOps::SpecOpsMissionsStateData> missionsState,
    const std::shared_ptr<const Balance::MiscData>& misc, std::shared_ptr<IBattlePassStatus> status,
    const std::shared_ptr<const Balance::BattlepassConfigData>& battlepassConfig, std::shared_ptr<Rank::IRankModule> rank,
    std::shared_ptr<Utils::Random::IRandomProvider> random,
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditions,
    std::shared_ptr<Rewards::IRewardApplier> rewardApplier, std::shared_ptr<Common::ITimeProvider> timeProvider,
    std::shared_ptr<const IUnlockPriceCalculator> unlockPriceCalculator)
    : _missionsData(Utils::SharedTableOrEmpty(std::move(missionsData))),
      _rewards(Utils::SharedTableOrEmpty(std::move(rewards))),
      _rank(NotNull(std::move(rank), "rank")),
      _random(NotNull(std::move(random), "random")),
      _conditions(NotNull(std::move(conditions), "conditions")),
      _rewardApplier(NotNull(std::move(rewardApplier), "rewardApplier")),
      _missionsState(NotNull(std::move(missionsState), "missionsState")),
      _timeProvider(NotNull(std::move(timeProvider), "timeProvider")),
      _bpConfig(*NotNull(systemConfig, "systemConfig")),
      _status(NotNull(std::move(status), "status")),
      _battlepassConfig(*NotNull(battlepassConfig, "battlepassConfig")),
      _miscData(*NotNull(misc, "misc")),
      _unlockPriceCalculator(NotNull(std::move(unlockPriceCalculator), "unlockPriceCalculator")) {
    // Restored before the subscriptions below, whose handlers count the slots held and would
    // otherwise draw new ones in place of the saved.
    for (const auto& entry : *_missionsState) _currentMissions.push_back(CreateFromState(entry));
    ShowSlots();
    // A running pass with saved slots gets no subscription here, as Activate would discard those
    // slots and draw others.
    if (!_status->Enabled().Value() || _missionsState->empty()) {
        _disposableList += _status->Enabled().Subscribe([this](bool enabled) {
            if (enabled) Activate();
        });
    }
    // Follows the handling of the normal slots, because bonus slots are known only by their place:
    // index NormalSpecOpsSlots and above.
    _disposableList += _status->IsPremium().Subscribe([this](bool isPremium) { UpdatePremiumMissions(isPremium); });
    // The first value is skipped, so that only a later rank change retries the empty slots.
    _disposableList += Platform::Rx::Skip(_rank->Rank(), 1).Subscribe([this](const TypedEntities::Level&) { FillEmptySlots(); });
    Update();
}

// Draws a template and then a reward, and returns a hidden entry that is in no list yet; the
// caller builds the slot and stores the entry. Both draws use the rank at the time of the call,
// with RankMin and RankMax included in the range.
std::shared_ptr<BattlePassMissionsModule::Entry> BattlePassMissionsModule::GenerateNewMission() {
    const TypedEntities::Level rank = _rank->Rank().Value();
    std::vector<const Balance::SpecOpsData*> templates;
    for (const auto& data : *_missionsData) {
        const bool rankOnly = data.Condition && data.Condition->ConditionType == Balance::ConditionType::RankReachedInLte;
        if (data.RankMin <= rank && rank <= data.RankMax && !rankOnly) templates.push_back(&data);
    }
    if (templates.empty()) return NoMissionFor(rank);
    const Balance::SpecOpsData& chosen =
        *Utils::CollectionExt::WeightedRandom(templates, [](const Balance::SpecOpsData* data) { return data->Weight; },
                                              *_random);
    std::vector<const Balance::SpecOpsRewardSizeData*> rewards;
    for (const auto& data : *_rewards) {
        if (data.RankMin <= rank && rank <= data.RankMax && data.RewardSize == chosen.RewardSize) rewards.push_back(&data);
    }
    // The template is already drawn here, so a missing reward ends the attempt; no other template
    // is tried.
    if (rewards.empty()) return NoMissionFor(rank);
    const Balance::SpecOpsRewardSizeData& reward = *Utils::CollectionExt::WeightedRandom(
        rewards, [](const Balance::SpecOpsRewardSizeData* data) { return data->Weight; }, *_random);

    auto entry = std::make_shared<Entry>();
    entry->MissionId = chosen.Id;
    entry->RewardId = reward.Id;
    // This is the default cooldown, which FillNormalSlots and an immediate replace overwrite. With
    // an unlock time of 4 hours and a premium reduction of 1 hour, the mission opens in 3 hours.
    entry->ActivationTime = _timeProvider->WorldTime() + _bpConfig.SpecOpsUnlockTime;
    if (_status->IsPremium().Value()) entry->ActivationTime = entry->ActivationTime - _battlepassConfig.SpecOpsTimeReduction;
    entry->MissionState = std::make_shared<PlayerState::Missions::MissionStateData>();
    entry->MissionState->Id = MissionId(chosen.Id.ToString());
    entry->MissionState->Status = MissionStatus::Hidden;
    entry->PointsReward = Balance::ItemQuantity(_miscData.SpecOpsTokenId, chosen.Trophy);
    return entry;
}

std::shared_ptr<BattlePassMissionsModule::Entry> BattlePassMissionsModule::NoMissionFor(TypedEntities::Level rank) {
    // Set at each failed draw, although the warning is logged once: FillEmptySlots does nothing
    // unless this flag is up.
    _slotsWaiting = true;
    if (!_loggedNoMission) {
        _loggedNoMission = true;
        Platform::Log::Warning("Battle pass: no mission template with a reward for rank " + std::to_string(rank.Value()) +
                               "; its mission slots stay empty until a rank that has one");
    }
    return nullptr;
}

// Turns an entry into a live slot, both at load and for a fresh draw. It registers the completion
// subscription but touches neither list, so a throw on a bad entry leaves them the same length.
std::shared_ptr<BattlePassMission> BattlePassMissionsModule::CreateFromState(const std::shared_ptr<Entry>& entry) {
    if (!entry || !entry->MissionState) throw Platform::Error("A saved battle-pass mission slot has no mission state");
    const auto data = std::find_if(_missionsData->begin(), _missionsData->end(),
                                   [&entry](const Balance::SpecOpsData& row) { return row.Id == entry->MissionId; });
    const auto reward = std::find_if(_rewards->begin(), _rewards->end(), [&entry](const auto& row) {
        return row.Id == entry->RewardId;
    });
    if (data == _missionsData->end() || reward == _rewards->end()) {
        throw Platform::Error(Platform::Text::Format("Incorrect mission state with Mission {0} and reward {1}",
                                                     entry->MissionId.ToString(), entry->RewardId.ToString()));
    }
    Balance::MissionData missionData;
    // Not the id in MissionState, which is the template's: this one keys the completion
    // subscription and is what ReplaceMission searches for.
    missionData.Id = NewMissionId();
    missionData.Rank = _rank->Rank().Value();
    missionData.Condition = data->Condition;
    missionData.Reward = reward->Reward;
    auto mission = std::make_shared<Missions::Mission>(missionData, entry->MissionState, _conditions, _rewardApplier);

    // Collecting pays the slot's tokens and refills the slot before the mission pays its own reward.
    _completeSubscriptions[missionData.Id] = Platform::Rx::Skip(mission->Status(), 1)
        .Subscribe([this, id = missionData.Id, points = entry->PointsReward](MissionStatus status) {
            if (status != MissionStatus::Collected) return;
            // This subscription is dropped by the replace below: nothing of it is read after.
            const MissionId missionId = id;
            _rewardApplier->ApplyReward(points, true);
            // Passing false leaves the drawn cooldown in place, so the next mission starts locked.
            ReplaceMission(missionId, false);
        });
    // The slot shares the entry with the saved list, so an unlock writes straight into the save.
    // The callback holds a bare pointer to this module, which is why slots are disposed, and so
    // lose it, when they are removed or the module goes.
    return std::make_shared<BattlePassMission>(
        entry, std::move(mission), _unlockPriceCalculator,
        [this](const MissionId& missionId, bool startNow) { ReplaceMission(missionId, startNow); }, *_timeProvider);
}

void BattlePassMissionsModule::Activate() {
    // A second fill replaces the slots rather than adding to them.
    RemoveSlots(0, _currentMissions.size());
    FillNormalSlots();
    ShowSlots();
}

void BattlePassMissionsModule::FillNormalSlots() {
    const TimeStamp now = _timeProvider->WorldTime();
    const std::size_t first = _currentMissions.size();
    // Offsets count from the first missing slot, not from slot 0. With 3 normal slots and an
    // unlock time of 4 hours, an empty list gets now, +4 and +8 hours; with one slot held, the two
    // new ones get now and +4 hours. A negative slot count is taken as 0.
    for (std::size_t i = first; i < static_cast<std::size_t>(std::max(0, _bpConfig.NormalSpecOpsSlots)); ++i) {
        auto entry = GenerateNewMission();
        if (!entry) return;
        entry->ActivationTime = now + _bpConfig.SpecOpsUnlockTime * static_cast<double>(i - first);
        auto slot = CreateFromState(entry);
        _currentMissions.push_back(slot);
        _missionsState->push_back(entry);
        slot->Update(now);
    }
}

void BattlePassMissionsModule::FillEmptySlots() {
    if (!_slotsWaiting || !_status->Enabled().Value()) return;
    // Lowered before drawing, since a draw that fails again raises it and keeps the slots waiting
    // for the next rank change.
    _slotsWaiting = false;
    FillNormalSlots();
    if (_status->IsPremium().Value()) {
        // This call shows the slots itself, hence the separate ShowSlots in the other branch.
        UpdatePremiumMissions(true);
    } else {
        ShowSlots();
    }
}

void BattlePassMissionsModule::UpdatePremiumMissions(bool isPremium) {
    // The slots exist only while the pass runs: a premium bought before the unlock adds nothing.
    if (!_status->Enabled().Value()) return;
    const auto normal = static_cast<std::size_t>(std::max(0, _bpConfig.NormalSpecOpsSlots));
    const auto bonus = static_cast<std::size_t>(std::max(0, _battlepassConfig.PremiumSpecOpsBonusSlots));
    if (isPremium) {
        // Counts slots of both kinds: with 3 normal, 2 bonus and 3 held, two are drawn. They are
        // not staggered like the normal ones; each keeps the cooldown set by its draw.
        while (_currentMissions.size() < normal + bonus) {
            auto entry = GenerateNewMission();
            if (!entry) break;
            _currentMissions.push_back(CreateFromState(entry));
            _missionsState->push_back(entry);
        }
    } else if (_currentMissions.size() > normal) {
        // Takes slots from the end only, at most the bonus count. With 3 normal, 2 bonus and 4
        // held, min(2, 1) removes the one at index 3.
        RemoveSlots(normal, std::min(bonus, _currentMissions.size() - normal));
    }
    ShowSlots();
}

void BattlePassMissionsModule::ReplaceMission(const MissionId& missionId, bool startNow) {
    const auto found = std::find_if(_currentMissions.begin(), _currentMissions.end(),
                                    [&missionId](const auto& slot) { return slot->Mission().Id() == missionId; });
    if (found != _currentMissions.end()) {
        const auto index = static_cast<std::size_t>(found - _currentMissions.begin());
        // Drawn before the old slot is touched, so that a failed draw can take the removal path
        // below.
        auto entry = GenerateNewMission();
        if (!entry) {
            // The slot stays empty until the rank has a mission; holding it keeps it alive for this call.
            const std::shared_ptr<BattlePassMission> old = *found;
            RemoveSlots(index, 1);
            ShowSlots();
            return;
        }
        const TimeStamp now = _timeProvider->WorldTime();
        if (startNow) entry->ActivationTime = now;
        // Held to the end of this call: its mission may be the one announcing its collection.
        const std::shared_ptr<BattlePassMission> old = _currentMissions[index];
        // Built before either list is written: if it throws, the old mission still holds its place
        // in both.
        auto slot = CreateFromState(entry);
        (*_missionsState)[index] = entry;
        _currentMissions[index] = slot;
        slot->Update(now);
        // Disposed only once the new slot stands in both lists, so they have no gap at this index
        // meanwhile.
        old->Dispose();
    }
    ShowSlots();
    // Last, because after a collection the subscription released here is the one whose handler is
    // still running.
    DropCompletion(missionId);
}

// The range must lie within both lists; callers make sure of it. Observers are not told here, so
// each caller follows with ShowSlots.
void BattlePassMissionsModule::RemoveSlots(std::size_t index, std::size_t count) {
    const auto first = _currentMissions.begin() + static_cast<std::ptrdiff_t>(index);
    // These copies keep the slots alive past the erase. Both lists are already shortened when the
    // slots are disposed, so a handler that runs then finds them consistent.
    const std::vector<std::shared_ptr<BattlePassMission>> removed(first, first + static_cast<std::ptrdiff_t>(count));
    _currentMissions.erase(first, first + static_cast<std::ptrdiff_t>(count));
    const auto entries = _missionsState->begin() + static_cast<std::ptrdiff_t>(index);
    _missionsState->erase(entries, entries + static_cast<std::ptrdiff_t>(count));
    for (const auto& slot : removed) {
        DropCompletion(slot->Mission().Id());
        slot->Dispose();
    }
}

void BattlePassMissionsModule::DropCompletion(const MissionId& missionId) {
    const auto found = _completeSubscriptions.find(missionId);
    if (found == _completeSubscriptions.end()) return;
    // Taken out first: the subscription may be the one running now.
    Platform::Rx::Subscription released = std::move(found->second);
    _completeSubscriptions.erase(found);
    released.Dispose();
}

void BattlePassMissionsModule::ShowSlots() {
    // Slots that left are removed one by one and new ones inserted where they stand, never cleared
    // and added again: observers (the analytics sender) hear each slot that retired.
    for (std::size_t i = _missions.Count(); i-- > 0;) {
        // Walks from the back, as a removal shifts only the positions already checked.
        const auto& shown = _missions.At(i);
        if (std::none_of(_currentMissions.begin(), _currentMissions.end(), [&shown](const auto& slot) { return slot == shown; }))
            _missions.RemoveAt(i);
    }
    for (std::size_t i = 0; i < _currentMissions.size(); ++i) {
        const std::shared_ptr<IBattlePassMission> slot = _currentMissions[i];
        // Positions before i already match, so the search starts at i. With A, X, C wanted and A,
        // B, C shown, the first pass drops B; then X is not found and goes in at 1, and C is
        // already at 2.
        std::size_t at = i;
        while (at < _missions.Count() && _missions.At(at) != slot) ++at;
        if (at == _missions.Count()) {
            _missions.Insert(i, slot);
        } else if (at != i) {
            _missions.Move(at, i);
        }
    }
}

void BattlePassMissionsModule::Update() {
    // Read once, so all slots are measured against the same moment.
    const TimeStamp now = _timeProvider->WorldTime();
    // A copy: an unlock runs the mission's handlers, which must not disturb the walk.
    const std::vector<std::shared_ptr<BattlePassMission>> slots = _currentMissions;
    for (const auto& slot : slots) slot->Update(now);
}

void BattlePassMissionsModule::Dispose() {
    // The destructor calls this again after an explicit Dispose.
    if (_disposed) return;
    _disposed = true;
    // Completion handlers go first, so that disposing a mission cannot set off a reward or a
    // replace. The saved entries stay as they are for the next load.
    for (auto& [id, subscription] : _completeSubscriptions) subscription.Dispose();
    _completeSubscriptions.clear();
    _missions.Dispose();
    for (const auto& slot : _currentMissions) slot->Dispose();
    _currentMissions.clear();
    _disposableList.Dispose();
}

}  // namespace GameLogic::Modules::BattlePass
