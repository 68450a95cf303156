#include "Logic/Game/BattlePass/BattlePassManager.h"

#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/WorldModels.h"
#include "errors/Error.h"

namespace Logic::Game::BattlePass {

namespace {

// The main world's rank unit (null without one).
Rank::RankManager* MainRank(const Logic::Game::GameState* state) {
    return state && state->MainState ? state->MainState->RankManager.get() : nullptr;
}

}  // namespace

std::shared_ptr<BattlePassManager> BattlePassManager::Create(Logic::Game::GameState& gameState) {
    auto unit = std::make_shared<BattlePassManager>();
    Attach(unit, gameState);
    unit->Initialize();
    return unit;
}

const BattlePassConfig* BattlePassManager::Config() const {
    const auto* state = GameState();
    return state && state->Config ? state->Config->BattlePassConfig : nullptr;
}

void BattlePassManager::Initialize() {
    if (_timeOfReset != ::Platform::DateTime::MinValue()) return;
    // Subscribed first, then checked: an unlock right now drops the subscription again.
    if (auto* rank = MainRank(GameState())) _rankStarted = rank->RankStarted.Subscribe([this] { HandleUnlock(); });
    HandleUnlock();
}

void BattlePassManager::HandleUnlock() {
    const auto* config = Config();
    auto* state = GameState();
    auto* rank = MainRank(state);
    if (!config || !rank || rank->RankNumber() < config->UnlockAtRank) return;
    // Steps and missions find their pass by its unit id: a pass outside the registry (destroyed,
    // or read without an id) would make a season that no later read can link back.
    if (IsDestroyed() || !state->HasUnit(*this)) return;
    _rankStarted = {};
    Activate();
}

void BattlePassManager::Activate() {
    const auto* config = Config();
    auto* state = GameState();
    if (!config || !state) return;
    const ::Platform::DateTime now = state->CurrentTime;
    _timeOfReset = now + config->Duration;
    auto self = std::static_pointer_cast<BattlePassManager>(shared_from_this());
    _missions.emplace();
    if (const auto& models = config->MissionModels()) {
        std::int64_t position = 0;
        for (const auto* model : *models) {
            ++position;
            // The first three are due at once, each further one a cooldown after the one before.
            const std::int64_t cooldowns = position > 3 ? position - 3 : 0;
            std::int64_t ticks = 0;
            if (__builtin_mul_overflow(config->MissionCooldown.Ticks(), cooldowns, &ticks))
                throw ::Platform::ArgumentOutOfRangeError("The battle pass's mission cooldown is too long. (Parameter 'MissionCooldown')");
            const auto due = now + ::Platform::TimeSpan(ticks);
            if (auto mission = BpMission::CreateMission(self, model, due)) _missions->push_back(std::move(mission));
        }
    }
    _rewards.emplace();
    if (const auto& models = config->RewardModels())
        for (const auto* model : *models)
            // An empty slot of the config is no step: it would count as full with nothing to give.
            if (model) _rewards->push_back(BpRewardContainer::Create(self, model));
    OnActivated.Raise();
}

void BattlePassManager::Reset() {
    if (_missions)
        for (const auto& mission : *_missions)
            if (mission) mission->RemoveListeners();
    _missions.reset();
    _rewards.reset();
    IsPremium = false;
    UpdatePremiumStatus.Raise();
}

void BattlePassManager::UpdateState() {
    auto* state = GameState();
    if (!state || _timeOfReset == ::Platform::DateTime::MinValue() || !Activated()) return;
    if (_timeOfReset < state->CurrentTime) {
        Reset();
        Activate();
        return;
    }
    if (!_missions) return;
    // A copy: an activation's handlers must not invalidate the walk.
    const auto missions = *_missions;
    for (const auto& mission : missions)
        if (mission) mission->CheckActivation(state->CurrentTime);
}

void BattlePassManager::CollectMission(BpMission* mission) {
    if (mission) AddTokens(mission->Collect());
}

void BattlePassManager::ActivatePremium() {
    IsPremium = true;
    UpdatePremiumStatus.Raise();
}

void BattlePassManager::AddTokens(std::int32_t amount) {
    if (!_rewards) return;
    for (const auto& step : *_rewards) {
        if (amount <= 0) return;
        if (!step || step->IsCompleted()) continue;
        amount = step->AddTokens(amount);
    }
}

std::int32_t BattlePassManager::GetLevel() const {
    if (!_rewards) return 0;
    std::int32_t level = 0;
    for (const auto& step : *_rewards) {
        ++level;
        if (step && !step->IsCompleted()) return level;
    }
    return level;
}

}  // namespace Logic::Game::BattlePass
