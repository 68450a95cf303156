/*
 * Drives an animator over a small dialog frame by frame and checks the state it is in, the
 * properties it writes and the ends it reports. The fixture builds the dialog from one shared
 * controller and records ended states in a list. Tests then start a state or set parameters, run
 * frames of fixed length and look at the outcome. Timing matters throughout: the first frame of a
 * played state shows its start without advancing it, so 0.3 s at 0.1 s a frame takes four frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "ui/Animator.h"
#include "ui/CanvasGroup.h"

namespace Platform::Ui {
namespace {

// A dialog's animator: Hidden, Show (0.3 s fading in, then Idle), Idle, Hide (0.2 s fading out,
// on the trigger "Close" from any state), Pressed (while the bool "Pressed" holds).
std::shared_ptr<const AnimatorController> DialogController() {
    auto controller = std::make_shared<AnimatorController>();
    // States and parameters are added before the transitions, because AddTransition refuses a name
    // it does not know yet.
    controller->AddState({"Hidden", 0.0f, false, 1.0f, {}})
        .AddState({"Show", 0.3f, false, 1.0f, {{"", AnimatedProperty::Alpha, Curve::Between(0, 1, 0.3f)}}})
        .AddState({"Idle", 1.0f, true, 1.0f, {}})
        .AddState({"Hide", 0.2f, false, 1.0f, {{"", AnimatedProperty::Alpha, Curve::Between(1, 0, 0.2f)}}})
        .AddState({"Pressed", 0.1f, false, 1.0f, {{"Body", AnimatedProperty::ScaleX, Curve::Between(1, 0.9f, 0.1f)}}})
        .AddParameter("Close", ParameterType::Trigger)
        .AddParameter("Pressed", ParameterType::Bool)
        .AddParameter("Speed", ParameterType::Float, 1.0f)
        .AddTransition({"Show", "Idle", {}, 1.0f, 0.0f})
        .AddTransition({"", "Hide", {{"Close", ConditionMode::If, 0}}, std::nullopt, 0.0f})
        .AddTransition({"Idle", "Pressed", {{"Pressed", ConditionMode::If, 0}, {"Speed", ConditionMode::Greater, 0.5f}}, std::nullopt, 0.0f})
        .AddTransition({"Pressed", "Idle", {{"Pressed", ConditionMode::IfNot, 0}}, std::nullopt, 0.0f});
    return controller;
}

class AnimatorTest : public Testing::UiFixture {
protected:
    AnimatorTest() : dialog(Box("Dialog", canvas, {0, 0, 500, 500})), group(dialog.Add<CanvasGroup>()) {
        Box("Body", dialog, {0, 0, 100, 100});
        animator = &dialog.Add<Animator>(DialogController());
        subscription = animator->StateEnded().Subscribe([this](const std::string& state) { ended.push_back(state); });
    }
    // Declared before group, whose initialiser adds a component to this node; members are
    // initialised in the order of declaration.
    RectTransform& dialog;
    CanvasGroup& group;
    Animator* animator = nullptr;
    std::vector<std::string> ended;
    // Declared after ended, so it is destroyed before the list its callback appends to.
    Rx::Subscription subscription;
};

TEST_F(AnimatorTest, AStateShowsItsStartThenAdvancesAndEndsOnceAfterItsLength) {
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    animator->Play("Show");
    // The state's start comes first, then 0.1 s of 0.3 s in each further frame: 0, 1/3, 2/3, 1.
    const float alphas[] = {0.0f, 1.0f / 3, 2.0f / 3, 1.0f};
    for (float alpha : alphas) {
        EXPECT_TRUE(ended.empty() || alpha == 1.0f);
        app.Frame(0.1);
        EXPECT_NEAR(group.Alpha(), alpha, 1e-5);
    }
    // The end raised in the phase that reached it, then the exit-time transition.
    EXPECT_EQ(ended, (std::vector<std::string>{"Show"}));  // "Hidden" was left before a phase ran it
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Five seconds are five times the length of Idle, so an end raised on looping would show up
    // here.
    app.Frame(5.0);
    EXPECT_EQ(ended.size(), 1u);  // a looping state never ends
}

TEST_F(AnimatorTest, TriggersAreUsedUpAndBoolAndFloatConditionsAreTested) {
    animator->Play("Idle");
    app.Frame(0.1);
    animator->SetBool("Pressed", true);
    // Leaving Idle for Pressed needs both conditions: the bool holds already, but 0.2 is not
    // greater than 0.5.
    animator->SetFloat("Speed", 0.2f);
    app.Frame(0.1);
    EXPECT_EQ(animator->CurrentState(), "Idle");  // the float is not above 0.5
    animator->SetFloat("Speed", 0.6f);
    app.Frame(0.1);
    EXPECT_EQ(animator->CurrentState(), "Pressed");
    EXPECT_FLOAT_EQ(dialog.Find("Body")->Scale().X, 1.0f);  // a new state shows its start at once
    // Pressed lasts 0.1 s, so this one step takes the curve from 1 to its end at 0.9.
    app.Frame(0.1);
    EXPECT_FLOAT_EQ(dialog.Find("Body")->Scale().X, 0.9f);
    animator->SetBool("Pressed", false);
    app.Frame(0.1);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetTrigger("Close");
    app.Frame(0.1);
    EXPECT_EQ(animator->CurrentState(), "Hide");
    // Taking the transition clears the trigger, whereas the bool above stayed set until the test
    // cleared it.
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
    app.Frames(3, 0.1);
    EXPECT_EQ(ended.back(), "Hide");
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(animator->CurrentState(), "Hide");  // any-state transitions do not lead into themselves
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromWhereThePropertiesWere) {
    // Hide's own curve starts at 1, so a reading of 0.5 in the first frame can only come from the
    // value held before the fade.
    group.SetAlpha(0.5f);
    animator->CrossFade("Hide", 0.2f);
    app.Frame(0.1);  // blend weight 0
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_TRUE(animator->IsInTransition());
    app.Frame(0.1);  // weight 0.5 of a state at 0.5: between 0.5 and 0.5
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5);
    app.Frame(0.1);  // weight 1, the state at its end
    EXPECT_NEAR(group.Alpha(), 0.0f, 1e-5);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, AnEndCallbackMayHideTheObjectAndTheAnimatorWaitsForItsReturn) {
    // The fixture's subscription was made earlier and stays active, so ended goes on recording
    // next to this callback.
    auto hide = animator->StateEnded().Subscribe([this](const std::string& state) {
        if (state == "Hide") dialog.Owner().SetActive(false);
    });
    animator->Play("Hide");
    app.Frames(3, 0.1);
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
    // These frames pass while the object is inactive; the end must not be raised a second time.
    app.Frames(3, 0.1);
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "Hide"), 1);
    dialog.Owner().SetActive(true);
    animator->Play("Show");
    // Show needs four frames, its start and three steps of 0.1 s, and its exit-time transition
    // then leads to Idle in the last of them.
    app.Frames(4, 0.1);
    EXPECT_EQ(ended.back(), "Show");
    EXPECT_EQ(ui.StateOf("Dialog"), "Idle");
}

TEST_F(AnimatorTest, ANodeDestroyedByAnEndCallbackGoesAtTheEndOfThatFrame) {
    // A weak reference can be asked after the node is gone, which the plain reference dialog
    // cannot.
    Engine::WeakRef<RectTransform> ref(&dialog);
    bool aliveInCallback = false;
    auto destroy = animator->StateEnded().Subscribe([&](const std::string& state) {
        if (state != "Hide") return;
        dialog.Owner().Destroy();
        // Destroy only marks the node for removal at the end of the frame, so it must still be
        // alive right after the call.
        aliveInCallback = ref.IsAlive();
    });
    animator->Play("Hide");  // 0.2 s: its start, 0.1, then the end in the third frame
    app.Frames(2, 0.1);
    EXPECT_TRUE(ref.IsAlive());
    app.Frame(0.1);  // the end: the callback runs in the animation phase, the node goes at the frame's end
    EXPECT_TRUE(aliveInCallback);
    EXPECT_FALSE(ref.IsAlive());
    // Another frame has to run without the node. The fixture's dialog, group and animator must not
    // be used from here on.
    app.Frame(0.1);
}

TEST_F(AnimatorTest, UnscaledAnimatorsIgnoreTheTimeScale) {
    app.SetTimeScale(0.0);
    animator->Play("Show");
    // With a time scale of zero the frames add no time, so Show stays at its start, where alpha is
    // 0.
    app.Frames(5, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Show");
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    animator->SetUnscaledTime(true);
    // The start was shown already, so four unscaled steps give 0.4 s, past Show's 0.3 s.
    app.Frames(4, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesAndWrongTypesAreRefused) {
    // An unknown name and a known name of another type give different errors: "Pressed" exists but
    // is a bool, and "Close" is a trigger, not a float.
    EXPECT_THROW(animator->SetBool("Missing", true), KeyNotFoundError);
    EXPECT_THROW(animator->SetTrigger("Pressed"), InvalidOperationError);
    EXPECT_THROW(animator->GetFloat("Close"), InvalidOperationError);
    EXPECT_THROW(animator->Play("Missing"), KeyNotFoundError);
    EXPECT_THROW(dialog.Add<Animator>(nullptr), ArgumentNullError);
    // A controller without states gives the animator nothing to start in.
    EXPECT_THROW(dialog.Add<Animator>(std::make_shared<AnimatorController>()), ArgumentError);

    AnimatorController controller;
    controller.AddState({"A", 1.0f, false, 1.0f, {}}).AddParameter("Flag", ParameterType::Bool);
    EXPECT_THROW(controller.AddState({"A", 1.0f, false, 1.0f, {}}), ArgumentError);
    EXPECT_THROW(controller.AddState({"B", -1.0f, false, 1.0f, {}}), ArgumentError);
    // Parameter names are unique whatever their type, so the same name as a float is refused too.
    EXPECT_THROW(controller.AddParameter("Flag", ParameterType::Float), ArgumentError);
    EXPECT_THROW(controller.AddTransition({"A", "Missing", {}, std::nullopt, 0.0f}), ArgumentError);
    EXPECT_THROW(controller.AddTransition({"Missing", "A", {}, std::nullopt, 0.0f}), ArgumentError);
    // Both states exist here; it is the parameter named in the condition that is unknown.
    EXPECT_THROW(controller.AddTransition({"A", "A", {{"Other", ConditionMode::If, 0}}, std::nullopt, 0.0f}), ArgumentError);
    EXPECT_THROW(controller.SetDefaultState("Missing"), ArgumentError);
}

}  // namespace
}  // namespace Platform::Ui
