/*
 * Decides when to ask the player for a rating and carries a high rating on to the platform's
 * review prompt. Create picks the generator whose unlock is the trigger, the subscription to it
 * opens the rating scenario when the rank fits, and Rate starts the review coroutine. The
 * ReviewDone flag ties the two halves together: it is set once both prompt steps succeed, and from
 * then on OnUnlocked asks no more.
 */
#include "Modules/RateUs/RateUsModule.h"

#include <utility>

#include "Utils/CoroutineRunner.h"
#include "engine/Waits.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "rx/Operators.h"
#include "text/Format.h"

namespace Modules::RateUs {

RateUsModule::RateUsModule(std::shared_ptr<PlayerState::CommonState> commonState,
                           std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                           std::shared_ptr<Scenarios::IScenarioFactory> scenarioFactory, UnlockState trigger,
                           std::shared_ptr<Platform::Services::IReviewPrompt> reviewPrompt)
    : _commonState(Platform::NotNull(std::move(commonState), "commonState")),
      _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _scenarioFactory(Platform::NotNull(std::move(scenarioFactory), "scenarioFactory")),
      _reviewPrompt(Platform::NotNull(std::move(reviewPrompt), "reviewPrompt")),
      _trigger(std::move(trigger)) {
    // The trigger's first value is dropped, so a current state replayed on subscription does not
    // count as an unlock. The trigger may be empty; the module then never opens the dialog itself
    // but still accepts Rate.
    if (_trigger) _subscription = Platform::Rx::Skip(*_trigger, 1).Subscribe([this](bool unlocked) { OnUnlocked(unlocked); });
}

std::shared_ptr<RateUsModule> RateUsModule::Create(std::shared_ptr<PlayerState::CommonState> commonState,
                                                   std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                                                   std::shared_ptr<Scenarios::IScenarioFactory> scenarioFactory,
                                                   const GameLogic::Modules::Generators::GeneratorsModule& generatorsModule,
                                                   const Balance::GameBalance& balance, const TypedEntities::WorldId& worldId,
                                                   std::shared_ptr<Platform::Services::IReviewPrompt> reviewPrompt) {
    UnlockState trigger;
    // In other worlds the trigger stays empty.
    if (worldId == TypedEntities::WorldId::Main()) {
        const auto id = Trigger(balance);
        // The trigger points at the generator's unlock property but shares ownership of the
        // generator, which keeps the property alive as long as the module holds it.
        if (auto generator = id ? generatorsModule.GetGenerator(*id) : nullptr)
            trigger = UnlockState(generator, &generator->Status().IsUnlocked());
    }
    // The module must be owned by a shared_ptr, because Rate calls shared_from_this.
    return std::make_shared<RateUsModule>(std::move(commonState), std::move(rankModule), std::move(scenarioFactory), std::move(trigger),
                                          std::move(reviewPrompt));
}

RateUsModule::~RateUsModule() { Dispose(); }

void RateUsModule::Dispose() { _subscription.Dispose(); }

// Prefers the generator whose id is TriggerGenerator and otherwise takes the first listed
// generator of the third industry. Without generators, or with fewer than three industries to fall
// back on, there is no trigger.
std::optional<TypedEntities::ItemId> RateUsModule::Trigger(const Balance::GameBalance& balance) {
    if (!balance.Generators) return std::nullopt;
    for (const auto& generator : *balance.Generators)
        if (generator.Id == TypedEntities::ItemId(TriggerGenerator)) return generator.Id;
    if (!balance.Industries || balance.Industries->size() < 3) return std::nullopt;
    const auto& third = (*balance.Industries)[2].Id;
    for (const auto& generator : *balance.Generators)
        if (generator.IndustryId == third) return generator.Id;
    return std::nullopt;
}

void RateUsModule::OnUnlocked(bool unlocked) {
    const int rank = _rankModule->Rank().Value().Value();
    // Ranks 5, 8, 11 and so on pass: rank 8 leaves (8 - 5) % 3 = 0, rank 9 leaves 1. The lower
    // bound is needed because rank 2 would also leave 0.
    if (!unlocked || rank < 5 || (rank - 5) % 3 != 0 || _commonState->ReviewDone) return;
    _scenarioFactory->CreateRateUsScenario();
}

void RateUsModule::Rate(int rating) {
    Platform::EngineLog::Info(Platform::Text::Format("Try rate with {0}", rating));
    // A rating of 3 or less is only logged; ReviewDone stays as it was, so the dialog may open
    // again.
    if (rating <= 3) return;
    ::Utils::CoroutineRunner::Run(ReviewFlow(shared_from_this()));
}

namespace {

// One step of the review flow: asked, then answered with an optional error code.
struct PromptAnswer {
    bool Done = false;
    std::optional<int> Error;
};
using PromptStep = void (Platform::Services::IReviewPrompt::*)(Platform::Services::IReviewPrompt::Callback);

// Starts one prompt step and returns its answer record at once. The callback shares ownership of
// the record, so it can be written during the call or later, even when nobody waits any more.
std::shared_ptr<PromptAnswer> Ask(Platform::Services::IReviewPrompt& prompt, PromptStep step) {
    auto answer = std::make_shared<PromptAnswer>();
    (prompt.*step)([answer](std::optional<int> error) {
        // Stored before Done, since Done is what the waiting coroutine tests before it reads the
        // error.
        answer->Error = error;
        answer->Done = true;
    });
    return answer;
}

}  // namespace

// The shared pointer is taken by value and so lives in the coroutine's frame, which keeps the
// module alive across the waits even if its owner lets go.
Platform::Engine::Routine RateUsModule::ReviewFlow(std::shared_ptr<RateUsModule> self) {
    using Platform::Services::IReviewPrompt;
    // The order matters: the launch is reached only after the request was answered without an
    // error.
    const std::pair<PromptStep, const char*> steps[] = {{&IReviewPrompt::RequestReview, "Review request error: {0}"},
                                                        {&IReviewPrompt::LaunchReview, "Review launch error: {0}"}};
    for (const auto& [step, failure] : steps) {
        auto answer = Ask(*self->_reviewPrompt, step);
        auto answered = [answer] { return answer->Done; };
        co_await Platform::Engine::WaitUntil(answered);
        if (answer->Error) {
            Platform::EngineLog::Error(Platform::Text::Format(failure, *answer->Error));
            // Leaving here keeps ReviewDone unset and the subscription running, so a later unlock
            // can ask again.
            co_return;
        }
    }
    self->_commonState->ReviewDone = true;
    // The flag alone would already stop OnUnlocked; the subscription has nothing left to do.
    self->_subscription.Dispose();
    Platform::EngineLog::Info("Review success");
}

}  // namespace Modules::RateUs
