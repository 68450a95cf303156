/*
 * Runs tutorial scenarios one at a time, from loading to the completion mark. Init keeps the
 * scenarios that are not completed yet; each FramePass then leaves a running scenario alone, or
 * completes a finished one and starts the first whose start condition holds. The current scenario
 * can be completed by finishing, by its skip condition, by its force-complete condition or by
 * SkipAll, each time through CompleteCurrentScenario. It stays in the list of remaining scenarios
 * until that completion removes it.
 */
#include "Tutorial/TutorialExecutor.h"

#include <algorithm>
#include <exception>

#include "Analytics/Events/GameEvents/TutorialEvents.h"
#include "Balance/GameBalance.h"
#include "Tutorial/ScenarioCatalog.h"
#include "Tutorial/StepRunner.h"
#include "Tutorial/TutorialScenarioReader.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "errors/ErrorText.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "log/Log.h"
#include "resources/IResourceFolder.h"

namespace Tutorial {

namespace {

namespace Events = NewLogic::Analytics::Events::GameEvents;
using NewLogic::TypedEntities::Features;

// The features that the UnlockFeature actions of these steps (and the steps inside them) unlock.
void CollectFeatures(const std::vector<Step>& steps, Features& features) {
    // Both branches of an If are counted, whichever would have run, and nested steps are followed
    // to any depth: a step that unlocks A and has an Else that unlocks B yields A | B.
    for (const auto& step : steps) {
        if (step.UnlockFeature) features |= step.UnlockFeature->Feature;
        if (step.While && step.While->Steps) CollectFeatures(*step.While->Steps, features);
        if (step.If) {
            if (step.If->Then) CollectFeatures(*step.If->Then, features);
            if (step.If->Else) CollectFeatures(*step.If->Else, features);
        }
    }
}

}  // namespace

std::shared_ptr<TutorialContext> TutorialExecutor::ContextFrom(Platform::Di::Container& container) {
    namespace M = GameLogic::Modules;
    auto ctx = std::make_shared<TutorialContext>();
    // The tutorial module is the one required service; the others may be absent, so Analytic and
    // FeaturesModule are tested before use here.
    ctx->TutorialModule = container.Resolve<M::Tutorial::ITutorialModule>();
    ctx->ResourceModule = container.TryResolve<M::Resource::IResourceModule>();
    ctx->UiManager = container.TryResolve<UI::Core::IUIManager>();
    ctx->State = container.TryResolve<PlayerState::State>();
    ctx->CaravanModule = container.TryResolve<M::Caravan::ICaravanModule>();
    ctx->ScenarioExecutor = container.TryResolve<Scenarios::IScenarioExecutor>();
    ctx->FeaturesModule = container.TryResolve<M::IFeaturesModule>();
    ctx->Generators = container.TryResolve<M::Generators::GeneratorsModule>();
    ctx->TimeSkip = container.TryResolve<M::ITimeSkipModule>();
    ctx->GachaGenerator = container.TryResolve<M::Store::IFreeGachaGenerator>();
    ctx->Analytic = container.TryResolve<NewLogic::Analytics::AnalyticsService>();
    ctx->ShopScenarios = container.TryResolve<IShopScenarioFactory>();
    return ctx;
}

void TutorialExecutor::Init(Platform::Di::Container& container, TutorialBlock& block) {
    auto context = ContextFrom(container);
    const auto balance = container.Resolve<Balance::GameBalance>();
    const auto resources = container.Resolve<Platform::IResourceFolder>();
    auto scenarios =
        TutorialScenarioReader::Load(*resources, ScenarioCatalog::Of(*balance, block.GetSpeechPoints()));
    Init(block, std::move(context), std::move(scenarios));
}

void TutorialExecutor::Init(TutorialBlock& block, std::shared_ptr<TutorialContext> context,
                            std::vector<std::shared_ptr<TutorialScenario>> scenarios) {
    if (_initialized) throw Platform::InvalidOperationError("The tutorial executor is already initialised");
    _tutorialBlock = block;
    _context = Platform::NotNull(std::move(context), "context");
    // Checked here because the filter below and later completions use the module without a test.
    Platform::NotNull(_context->TutorialModule, "context.TutorialModule");
    _scenarios.clear();
    for (auto& scenario : scenarios) {
        // A scenario without an id could not be marked as completed, so it is dropped along with
        // null entries and those already done.
        if (!scenario || !scenario->Id || _context->TutorialModule->IsCompleted(*scenario->Id)) continue;
        _scenarios.push_back(std::move(scenario));
    }
    for (auto& scenario : _scenarios) scenario->Init(*_context);
    // Set last: if a scenario's Init throws, FramePass and SkipAll stay inactive, and Init can be
    // called again.
    _initialized = true;
}

void TutorialExecutor::FramePass() {
    if (!_initialized) return;
    if (_currentScenario) {
        if (!_currentScenario->IsDone()) return;
        CompleteCurrentScenario();
    }
    if (!_scenarios.empty()) StartNext();
}

void TutorialExecutor::StartNext() {
    auto* block = _tutorialBlock.Get();
    if (!block) return;
    const auto chosen = std::find_if(_scenarios.begin(), _scenarios.end(), [this](const auto& scenario) {
        return Test(*scenario, &TutorialScenario::CanStart, "start");
    });
    if (chosen == _scenarios.end()) return;
    _currentScenario = *chosen;
    auto scenario = _currentScenario;

    if (Test(*scenario, &TutorialScenario::CanSkip, "skip")) {
        // Skip steps finish at once (the reader admits no other), so they run before the completion.
        StartRoutine(scenario->Skip(block));
        CompleteCurrentScenario();
        return;
    }

    Platform::Log::Debug("[TUTOR] Starting scenario " + scenario->Name());
    // No completed scenario means the tutorial is at its beginning. The event can fire again in a
    // later session while the count is still 0.
    if (_context->TutorialModule->CompletedCount() == 0) FireEvent(std::make_shared<Events::TutorialStart>());
    FireEvent(std::make_shared<Events::TutorialScenarioStart>(scenario->Name()));
    _currentScenarioCor = StartRoutine(scenario->Run(block));
    // The start events and the routine's first stretch have run by now and may have ended the
    // scenario; the watcher is started just for one that is still current.
    if (scenario->ForceCompleteCondition && _currentScenario == scenario)
        _forceCompleteCor = StartRoutine(CheckForceComplete(scenario));
}

bool TutorialExecutor::Test(const TutorialScenario& scenario, bool (TutorialScenario::*test)() const, const char* what) {
    try {
        return (scenario.*test)();
    } catch (...) {
        // A pair such as "intro/start" is logged once, since a failing start condition would
        // otherwise log on every pass. It counts as false each time and is tried again.
        const std::string key = scenario.Name() + "/" + what;
        if (_reported.insert(key).second)
            Platform::EngineLog::Error("[TUTOR] The " + std::string(what) + " condition of " + scenario.Name() +
                                       " failed: " + Platform::ErrorText(std::current_exception()));
        return false;
    }
}

Platform::Engine::Routine TutorialExecutor::CheckForceComplete(std::shared_ptr<TutorialScenario> scenario) {
    // A force-complete condition that raises completes the scenario: it cannot be waited on.
    auto holds = [this, raw = scenario.get()] {
        return _currentScenario.get() != raw || StepRunner::Holds(*raw->ForceCompleteCondition, true, raw->Name());
    };
    co_await Platform::Engine::WaitUntil(holds);
    // The wait also ends when the scenario is no longer current, and then a different one must not
    // be completed in its place.
    if (_currentScenario == scenario) CompleteCurrentScenario();
}

void TutorialExecutor::CompleteCurrentScenario() {
    if (!_currentScenario) return;
    const auto scenario = _currentScenario;
    Platform::Log::Debug("[TUTOR] complete scenario " + scenario->Name());
    // The runner is stopped first; left alive, it would go on to the next step after the clean-up
    // below.
    StopRoutine(_currentScenarioCor);
    StopRoutine(_forceCompleteCor);
    _currentScenarioCor = {};
    _forceCompleteCor = {};
    scenario->Stop();
    if (auto* block = _tutorialBlock.Get()) {
        // Routines started by actions run on the block, not on the executor, and are stopped
        // before the overlay is cleared so that none puts a lock or an arrow back.
        block->StopAllRoutines();
        StepRunner::ClearOverlay(*block);
    }
    auto& module = *_context->TutorialModule;
    // Marked before the count is read, so that the TutorialStep event counts this scenario too.
    module.MarkCompleted(*scenario->Id);
    std::erase(_scenarios, scenario);
    FireEvent(std::make_shared<Events::TutorialStep>(scenario->Name(), static_cast<int>(module.CompletedCount())));
    if (_scenarios.empty()) FireEvent(std::make_shared<Events::TutorialComplete>());
    _currentScenario = nullptr;
}

void TutorialExecutor::SkipAll() {
    if (!_initialized) return;
    auto features = Features::None;
    for (const auto& scenario : _scenarios) {
        CollectFeatures(scenario->SkipActions, features);
        if (scenario->Steps) CollectFeatures(*scenario->Steps, features);
    }
    // Activated directly, in one call, because the steps that would have unlocked these features
    // will not run.
    if (features != Features::None && _context->FeaturesModule) _context->FeaturesModule->Activate(features);
    for (const auto& scenario : _scenarios)
        if (scenario != _currentScenario) _context->TutorialModule->MarkCompleted(*scenario->Id);
    // The current one stays listed until its completion, so that the completion finds the list
    // empty and fires TutorialComplete.
    std::erase_if(_scenarios, [this](const auto& scenario) { return scenario != _currentScenario; });
    CompleteCurrentScenario();
}

// Cleans up like a completion but marks nothing and fires no event, so an interrupted scenario
// stays open for a later Init.
void TutorialExecutor::OnDestroy() {
    // The world is left: nothing the tutorial set may outlive it.
    if (_currentScenario) _currentScenario->Stop();
    if (auto* block = _tutorialBlock.Get()) {
        block->StopAllRoutines();
        StepRunner::ClearOverlay(*block);
    }
    _currentScenario = nullptr;
}

void TutorialExecutor::FireEvent(std::shared_ptr<const NewLogic::Analytics::AbstractAnalyticsEvent> event) const {
    if (_context->Analytic) _context->Analytic->FireEvent(event);
}

}  // namespace Tutorial
