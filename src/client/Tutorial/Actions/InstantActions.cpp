// The actions that finish within Execute.

#include <memory>

#include "Analytics/Events/GameEvents/TutorialEvents.h"
#include "Tutorial/Actions/AddTimeItemAction.h"
#include "Tutorial/Actions/FTUEAction.h"
#include "Tutorial/Actions/KaravanPauseAction.h"
#include "Tutorial/Actions/ReplaceGachaWithScript.h"
#include "Tutorial/Actions/ScrollShopToCategory.h"
#include "Tutorial/Actions/SetArrowAction.h"
#include "Tutorial/Actions/SpetchAction.h"
#include "Tutorial/Actions/UiLockAction.h"
#include "Tutorial/Actions/UnlockFeature.h"
#include "Tutorial/TutorialBlock.h"
#include "Tutorial/TutorialContext.h"
#include "errors/Error.h"

namespace Tutorial::Actions {

namespace {

// The context a service comes from; an action run before Init is a program fault.
template <typename T>
T& Service(const TutorialContext* ctx, std::shared_ptr<T> TutorialContext::*member, const char* name) {
    if (!ctx) throw Platform::InvalidOperationError("The tutorial action is not initialised");
    // The member pointer picks the service out of the context, and the reference avoids a
    // shared_ptr copy. The caller gets a plain reference, so ownership stays with the context.
    auto& service = ctx->*member;
    // The name only completes the message: "analytics" gives "The tutorial has no analytics".
    if (!service) throw Platform::InvalidOperationError(std::string("The tutorial has no ") + name);
    return *service;
}

}  // namespace

void SetArrowAction::Execute(TutorialBlock& block) {
    if (Data.IsHide) block.HideArrow();
    else block.ShowArrow(Data.UiId, Data.Direction, Data.Order, Data.FollowVisible);
    SetDone();
}

void SpeechAction::Execute(TutorialBlock& block) {
    // Clears the result of an earlier run first, since the WaitClick case returns before the
    // action is done.
    SetDone(false);
    if (Data.IsHide) {
        block.HideSpeech(Data.PlaceId);
        SetDone();
    } else if (Data.WaitClick) {
        // The callback captures this, so the action has to stay at its address for as long as the
        // block may call it.
        block.ShowSpeech(Data.PlaceId, Data.Locale, [this] { SetDone(); });
    } else {
        block.ShowSpeech(Data.PlaceId, Data.Locale);
        SetDone();
    }
}

void UnlockFeature::Execute(TutorialBlock&) {
    // A missing service raises here, before SetDone, so a failed action does not mark itself done.
    Service(Context(), &TutorialContext::FeaturesModule, "features module").Activate(Data.Feature);
    SetDone();
}

void UiLockAction::Execute(TutorialBlock& block) {
    auto& input = block.Input();
    // Locking is tested first, so an empty id means "everything" only when unlocking.
    if (Data.IsLock) input.LockId(Data.UiId);
    else if (Data.UiId.empty()) input.UnlockAll();
    else input.UnlockId(Data.UiId);
    SetDone();
}

void CaravanPauseAction::Execute(TutorialBlock&) {
    Service(Context(), &TutorialContext::CaravanModule, "caravan module").SetPaused(Data.Pause);
    // Recorded after the call, so a raise above leaves no pause to take back. Executing with Pause
    // false clears the flag, and Stop then does nothing.
    _leftPaused = Data.Pause;
    SetDone();
}

void CaravanPauseAction::Stop() {
    if (!_leftPaused) return;
    // Cleared before the call, so a second Stop does not resume the module again.
    _leftPaused = false;
    Service(Context(), &TutorialContext::CaravanModule, "caravan module").SetPaused(false);
}

void ScrollShopToCategory::Execute(TutorialBlock&) {
    // The factory and the UI manager are looked up first, so if either is missing the action
    // raises before a scenario is made or handed over.
    auto& factory = Service(Context(), &TutorialContext::ShopScenarios, "shop scenario to open the shop at a category");
    auto& ui = Service(Context(), &TutorialContext::UiManager, "UI manager");
    Service(Context(), &TutorialContext::ScenarioExecutor, "scenario executor")
        .ExecuteScenario(factory.ShowShopWithCategory(ui, Data.Category));
    SetDone();
}

void AddTimeItemAction::Execute(TutorialBlock&) {
    Service(Context(), &TutorialContext::TimeSkip, "time skip module").EnsureTimeSkip(Data.TimeSkipId, Data.Amount);
    SetDone();
}

void FTUEAction::Execute(TutorialBlock&) {
    Service(Context(), &TutorialContext::Analytic, "analytics")
        .FireEvent(std::make_shared<NewLogic::Analytics::Events::GameEvents::FTUEEvent>(Data.Param));
    SetDone();
}

void ReplaceGachaWithScript::Execute(TutorialBlock&) {
    Service(Context(), &TutorialContext::GachaGenerator, "free chest generator").ReplaceGachaToScript();
    SetDone();
}

}  // namespace Tutorial::Actions
