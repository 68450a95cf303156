#pragma once

// RateUsModule: asks the player for a rating at moments of progress and hands a good rating on to
// the platform's review prompt. Only in the main world: the trigger generator is
// "industry3generator01" when the balance has it, else the first generator (in balance order) of
// the balance's third industry; without either nothing is armed. Each later change of its unlock
// state (the value it holds at construction is not looked at) to unlocked, at rank 5, 8, 11, ...,
// while the review is not done, starts the rate-us scenario (IScenarioFactory::CreateRateUsScenario).
// Rate(rating), the star count 1 to 5: logs "Try rate with {0}"; above 3 it runs the review flow on
// the persistent routine host: request, then launch; an error is logged ("Review request error:
// {0}" / "Review launch error: {0}", with the code) and leaves ReviewDone false, so a later
// qualifying rank asks again; success sets CommonState::ReviewDone, ends the trigger and logs
// "Review success". Dispose ends the trigger.

#include <memory>
#include <optional>
#include <string>

#include "Balance/GameBalance.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Modules/RateUs/IRateUsModule.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "PlayerState/CommonState.h"
#include "TypedEntities/WorldId.h"
#include "engine/Routine.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"
#include "services/IReviewPrompt.h"

namespace Modules::RateUs {

class RateUsModule final : public IRateUsModule, public Platform::Rx::IDisposable, public std::enable_shared_from_this<RateUsModule> {
public:
    static constexpr const char* TriggerGenerator = "industry3generator01";

    using UnlockState = std::shared_ptr<const Platform::Rx::IReadOnlyReactiveProperty<bool>>;

    // Every argument but `trigger` (the trigger generator's unlock state; none: nothing armed) is
    // required (ArgumentNullError).
    RateUsModule(std::shared_ptr<PlayerState::CommonState> commonState, std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                 std::shared_ptr<Scenarios::IScenarioFactory> scenarioFactory, UnlockState trigger,
                 std::shared_ptr<Platform::Services::IReviewPrompt> reviewPrompt);
    // The world's module: armed in the main world over the balance's trigger generator.
    static std::shared_ptr<RateUsModule> Create(std::shared_ptr<PlayerState::CommonState> commonState,
                                                std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                                                std::shared_ptr<Scenarios::IScenarioFactory> scenarioFactory,
                                                const GameLogic::Modules::Generators::GeneratorsModule& generatorsModule,
                                                const Balance::GameBalance& balance, const TypedEntities::WorldId& worldId,
                                                std::shared_ptr<Platform::Services::IReviewPrompt> reviewPrompt);
    ~RateUsModule() override;

    void Rate(int rating) override;
    void Dispose() override;

    // The generator whose unlock asks for a rating; none in a balance without one.
    static std::optional<TypedEntities::ItemId> Trigger(const Balance::GameBalance& balance);
    bool IsArmed() const { return !_subscription.IsDisposed(); }

private:
    void OnUnlocked(bool unlocked);
    static Platform::Engine::Routine ReviewFlow(std::shared_ptr<RateUsModule> self);

    std::shared_ptr<PlayerState::CommonState> _commonState;
    std::shared_ptr<GameLogic::Modules::Rank::IRankModule> _rankModule;
    std::shared_ptr<Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<Platform::Services::IReviewPrompt> _reviewPrompt;
    UnlockState _trigger;
    Platform::Rx::Subscription _subscription;
};

}  // namespace Modules::RateUs
