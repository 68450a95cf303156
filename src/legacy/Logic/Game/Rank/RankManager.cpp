/*
 * Runs a world's rank: the stored amount of the rank item is the rank, and that rank's config
 * supplies the missions and the rank-up reward. Loading or raising the amount refreshes Rank and
 * NextRank, and missions built from Rank are activated as slots allow. CollectMission pays a
 * finished mission, fills the freed slot and checks the rank; StartNewRank adds one to the stored
 * amount once enough missions are collected. The main kind waits for that call and builds a new
 * list, while the event kind makes the call itself and carries uncollected missions over.
 */
#include "Logic/Game/Rank/RankManager.h"

#include <algorithm>

#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/WorldState.h"

namespace Logic::Game::Rank {

namespace {

// A card index that never counts as an unlock.
constexpr std::int32_t ExcludedCardIndex = 666;

bool HasMissions(const std::optional<std::vector<std::shared_ptr<RankMission>>>& missions) { return missions && !missions->empty(); }

// Credits each entry to the current world's storage of its item (skipped, logged, without one).
void Credit(Logic::Game::GameState* state, const std::vector<ItemAmountPtr>& items) {
    if (!state) return;
    for (const auto& item : items) {
        if (!item || !item->Amount) continue;
        if (auto storage = state->GetStorage(item->Item)) storage->IncreaseStoredItem(item->Amount->Value());
    }
}

}  // namespace

const Models::Game::Ranks::RankManagerConfig* RankManager::Config() const {
    return ConfigAs<Models::Game::Ranks::RankManagerConfig>("RankManagerConfig");
}

std::int32_t RankManager::RankNumber() const {
    return _storeItem && _storeItem->Amount ? SaturatingInt32(_storeItem->Amount->Value().ToDouble()) : 0;
}

const Models::Game::Ranks::RankConfig* RankManager::CurrentRank() const {
    if (Rank) return Rank;
    const auto* config = Config();
    return config ? config->GetRankConfig(RankNumber()) : nullptr;
}

const Models::Base::Ref::SpriteRef& RankManager::Icon() const {
    static const Models::Base::Ref::SpriteRef none;
    return Rank ? Rank->Icon : none;
}

// Leaves both ranks as they were when the config or the stored amount is absent. With 4 stored,
// Rank is the config for 4 and NextRank the one for 5.
void RankManager::UpdateRanks() {
    const auto* config = Config();
    if (!config || !_storeItem || !_storeItem->Amount) return;
    const BigDouble amount = _storeItem->Amount->Value();
    Rank = config->GetRankConfig(SaturatingInt32(amount.ToDouble()));
    NextRank = config->GetRankConfig(SaturatingInt32((amount + BigDouble::One).ToDouble()));
}

void RankManager::HandleStateLoaded(double elapsedTime) {
    // Rank has to be current before missions are built from it or slots are counted against it.
    UpdateRanks();
    IndustryUnit::HandleStateLoaded(elapsedTime);
    if (!HasMissions(_missions)) {
        CreateMissions(Rank);
        ActivateMissions();
        return;
    }
    // A copy: activating may not change the list, but a handler could.
    const auto missions = *_missions;
    // Subscriptions are not saved, so an Active mission must link itself to the loaded world
    // again. Completed ones need no watching, and waiting ones stay as they are.
    for (const auto& mission : missions)
        if (mission && mission->IsActive()) mission->Activate();
}

void RankManager::AmountIncreased(BigDouble amount) {
    IndustryUnit::AmountIncreased(amount);
    UpdateRanks();
}

void RankManager::ReleaseMissions() {
    if (!_missions) return;
    for (const auto& mission : *_missions)
        if (mission) mission->Release();
}

void RankManager::CreateMissions(const Models::Game::Ranks::RankConfig* rank) {
    // Whoever still holds an old mission would otherwise keep it counting after it left the list.
    ReleaseMissions();
    // From here on the list has a value even if it stays empty; TryFix dereferences it on that
    // ground.
    _missions.emplace();
    if (!rank || rank->MissionsToComplete < 1 || !rank->Missions()) return;
    auto self = std::static_pointer_cast<RankManager>(shared_from_this());
    for (const auto* model : *rank->Missions())
        // A model whose type has no kind gives no entry: a null entry could be neither run nor saved.
        if (auto mission = RankMission::CreateMission(self, model)) _missions->push_back(std::move(mission));
}

// A Completed mission holds its slot until it is collected. With MissionsAtOnce 3 and a list of
// one Collected, one Completed, one Active and two waiting, active starts at 2, so one waiting
// mission is activated and the other stays.
void RankManager::ActivateMissions() {
    if (!_missions || !Rank) return;
    int active = 0;
    int waiting = 0;
    for (const auto& mission : *_missions) {
        if (!mission) continue;
        if (mission->IsActivated()) ++active;
        else if (mission->IsInactive()) ++waiting;
    }
    while (waiting > 0 && active < Rank->MissionsAtOnce) {
        std::shared_ptr<RankMission> next;
        // Searched from the start on every pass, because handlers run by the previous activation
        // may have changed the list or a mission's state.
        for (const auto& mission : *_missions)
            if (mission && mission->IsInactive()) {
                next = mission;
                break;
            }
        if (!next) break;
        next->Activate();
        MissionActivated.OnNext(next.get());
        --waiting;
        ++active;
    }
}

bool RankManager::IsRankCompleted() const {
    if (!Rank || Rank->MissionsToComplete < 1) return false;
    // Counts Collected, not Completed: a finished mission whose reward is still unclaimed does not
    // bring the rank closer.
    const auto collected = _missions ? std::count_if(_missions->begin(), _missions->end(), [](const auto& m) { return m && m->IsCollected(); }) : 0;
    return collected >= Rank->MissionsToComplete;
}

bool RankManager::CollectMission(RankMission* mission, std::vector<ItemAmountPtr>& reward) {
    reward.clear();
    auto collected = mission ? mission->Collect() : std::nullopt;
    if (!collected) return false;
    reward = std::move(*collected);
    // Collect has already moved the state on, so a repeated call for this mission returns above
    // and cannot credit the reward twice.
    Credit(GameState(), reward);
    MissionCollected.OnNext(mission);
    ActivateMissions();
    if (IsRankCompleted()) RankCompleted.Raise();
    // Comes last because the event kind may drop the mission from the list here, so the pointer
    // must not be used afterwards.
    AfterMissionCollect();
    return true;
}

bool RankManager::StartNewRank(std::vector<ItemAmountPtr>& reward) {
    reward.clear();
    if (!IsRankCompleted()) return false;
    // The reward is taken while Rank is still the completed rank; the increase below moves Rank to
    // the next one.
    reward = CollectRank(Rank ? Rank->Reward : nullptr);
    IncreaseStoredItem(BigDouble::One);
    RankStarted.Raise();
    return true;
}

void RankManager::ForceLevel(std::int32_t level) {
    const auto* config = Config();
    _storeItem = Industries::NewStoreItem(config ? config->Item : nullptr, level, "the rank config's item");
    ReleaseMissions();
    // The empty list makes the next load build missions for the forced rank.
    _missions.emplace();
}

std::vector<const Models::Game::Science::CardItem*> RankManager::GetUnlocks(std::int32_t rank) const {
    std::vector<const Models::Game::Science::CardItem*> cards;
    auto* state = GameState();
    auto science = state ? state->ScienceManager() : nullptr;
    const auto* rankItem = _storeItem ? _storeItem->Item : nullptr;
    if (!science || !science->Researchers()) return cards;
    // Compared for equality, so a card shows up at the rank that opens it and not at later ones:
    // for rank 4, a requirement of 5 matches and one of 6 does not.
    const BigDouble needed(static_cast<double>(rank) + 1);
    for (const auto& researcher : *science->Researchers()) {
        const auto* card = researcher ? researcher->Config() : nullptr;
        if (!card || card->Index == ExcludedCardIndex || !card->_unlockRequirements) continue;
        const auto& requirements = *card->_unlockRequirements;
        if (std::any_of(requirements.begin(), requirements.end(), [&](const ItemAmountPtr& requirement) {
                return requirement && requirement->Item == rankItem && requirement->Amount && requirement->Amount->Value() == needed;
            }))
            cards.push_back(card);
    }
    return cards;
}

std::shared_ptr<MainRankManager> MainRankManager::Create(Logic::Game::GameState& gameState,
                                                         const Models::Game::Ranks::RankManagerConfig* config) {
    return Build<MainRankManager>(gameState, config);
}

void MainRankManager::AmountIncreased(BigDouble amount) {
    RankManager::AmountIncreased(amount);
    // Needs the Rank just refreshed by the base call. The new missions are all waiting;
    // AfterAmountIncreased activates them.
    CreateMissions(Rank);
}

void MainRankManager::AfterAmountIncreased() {
    if (!HasMissions(_missions)) CreateMissions(Rank);
    ActivateMissions();
}

std::vector<ItemAmountPtr> MainRankManager::CollectRank(const Models::Game::ChestReward* chest) {
    std::vector<ItemAmountPtr> content;
    auto* state = GameState();
    // A chest that does not open credits nothing, and whatever was put into content is discarded.
    if (!state || !state->OpenChest(chest, content)) return {};
    Credit(state, content);
    return content;
}

void MainRankManager::TryFix() {
    // CurrentRank rather than Rank, which is still null before the first load.
    if (!HasMissions(_missions)) CreateMissions(CurrentRank());
    const auto& missions = *_missions;
    // One mission that is Active, Completed or Collected is enough to leave the list alone.
    if (!std::all_of(missions.begin(), missions.end(), [](const auto& m) { return !m || m->IsInactive(); })) return;
    const auto* rank = CurrentRank();
    // A negative MissionsToComplete is raised to 0 before the cast, which would otherwise turn it
    // into a huge count. Five missions with 3 to complete give 3; no rank gives 0.
    const std::size_t count = std::min(missions.size(), static_cast<std::size_t>(std::max(rank ? rank->MissionsToComplete : 0, 0)));
    const auto first = std::vector<std::shared_ptr<RankMission>>(missions.begin(), missions.begin() + static_cast<std::ptrdiff_t>(count));
    for (const auto& mission : first)
        if (mission) mission->Activate();
}

std::shared_ptr<EventRankManager> EventRankManager::Create(Logic::Game::GameState& gameState,
                                                           const Models::Game::Ranks::RankManagerConfig* config) {
    return Build<EventRankManager>(gameState, config);
}

void EventRankManager::AfterMissionCollect() {
    // StartNewRank would refuse by itself, but the clean-up below must not run either while the
    // rank is unfinished.
    if (!IsRankCompleted()) return;
    std::vector<ItemAmountPtr> dropped;
    StartNewRank(dropped);
    if (!_missions) return;
    auto& missions = *_missions;
    for (const auto& mission : missions)
        if (mission && mission->IsCollected()) mission->Release();
    // Left in the list, these missions would count again: three of them would at once complete a
    // next rank that needs three.
    missions.erase(std::remove_if(missions.begin(), missions.end(), [](const auto& m) { return m && m->IsCollected(); }), missions.end());
}

}  // namespace Logic::Game::Rank
