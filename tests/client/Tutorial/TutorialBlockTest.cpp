/*
 * Tests the tutorial overlay as a whole: the hint arrow, the speech bubbles by place, and the
 * input lock working beside them. Callers address elements by marker id and bubbles by place name,
 * and unknown names are ignored without an error. The tests call the block directly, then read the
 * scene and the click counters through the UI driver.
 */
#include "Tutorial/TutorialBlock.h"

#include <gtest/gtest.h>

#include "TutorialOverlayFixture.h"
#include "ui/Canvas.h"

namespace Tutorial {
namespace {

using UI::Views::Elements::HelpArrowDirection;

class TutorialBlockTest : public Testing::TutorialOverlayFixture {};

TEST_F(TutorialBlockTest, TheArrowPointsAtAKnownIdAndStaysAsItWasForAnIdNobodyCarries) {
    block->ShowArrow("nothing", HelpArrowDirection::Top, 12, false);
    EXPECT_FALSE(ui.IsActive("HintArrow"));

    block->ShowArrow("buy", HelpArrowDirection::Top, 12, false);
    ui.Frame();
    const auto& hint = ui.Get("HintArrow");
    const auto& target = ui.Get("Target");
    EXPECT_TRUE(ui.IsActive("Arrow"));
    EXPECT_EQ(hint.WorldPosition().X, target.WorldPosition().X);
    EXPECT_EQ(hint.WorldPosition().Y, target.WorldPosition().Y);
    EXPECT_EQ(hint.Owner().GetComponent<Platform::Ui::Canvas>()->SortingOrder(), 12);

    // The refused call must change nothing at all: the arrow stays up and keeps order 12 instead
    // of taking 3.
    block->ShowArrow("nothing", HelpArrowDirection::Bottom, 3, false);
    ui.Frame();
    EXPECT_TRUE(ui.IsActive("HintArrow"));
    EXPECT_EQ(hint.Owner().GetComponent<Platform::Ui::Canvas>()->SortingOrder(), 12);

    block->HideArrow();
    EXPECT_FALSE(ui.IsActive("HintArrow"));
}

TEST_F(TutorialBlockTest, SpeechPointsAreFoundByPlaceAndAnUnknownPlaceShowsNothing) {
    EXPECT_EQ(block->GetSpeechPoints(),
              (std::vector<std::string>{TutorialBlockTemplate::Top, TutorialBlockTemplate::Center, TutorialBlockTemplate::Bottom}));
    block->ShowSpeech("spetch_nowhere", TypedEntities::LocaleKey("tutor.hello"));
    // An unknown place must not fall back to one of the known bubbles, so all of them are checked.
    for (const auto& place : block->GetSpeechPoints()) EXPECT_FALSE(ui.IsActive(place)) << place;

    block->ShowSpeech("spetch_top", TypedEntities::LocaleKey("tutor.hello"));
    block->ShowSpeech("spetch_bottom", TypedEntities::LocaleKey("tutor.next"));
    EXPECT_EQ(ui.TextOf(Part("spetch_top", "Label")), "Tap the well");
    EXPECT_EQ(ui.TextOf(Part("spetch_bottom", "Label")), "Well done");
    block->HideSpeech("spetch_top");
    EXPECT_FALSE(ui.IsActive("spetch_top"));
    EXPECT_TRUE(ui.IsActive("spetch_bottom"));
    block->HideAllSpeeches();
    EXPECT_FALSE(ui.IsActive("spetch_bottom"));
}

TEST_F(TutorialBlockTest, AWaitingBubbleTakesItsTapWhileTheScreenIsLockedToAnotherElement) {
    int taps = 0;
    // The lock admits "buy" alone, yet the bubble's click handler must still receive its tap.
    // Otherwise a step waiting on the bubble could not end while the screen is locked.
    block->Input().LockId("buy");
    block->ShowSpeech("spetch_center", TypedEntities::LocaleKey("tutor.hello"), [&] { ++taps; });
    ui.Tap(Part("spetch_center", "ClickHandler"));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(beneathClicks, 0);
    EXPECT_FALSE(ui.IsActive("spetch_center"));

    ui.Tap("Beneath");  // locked: "Beneath" carries no marker
    EXPECT_EQ(beneathClicks, 0);
    // "Target" carries "buy", so it still clicks. The tap on the bubble has left the lock as it
    // was.
    ui.Tap("Target");
    EXPECT_EQ(targetClicks, 1);
}

}  // namespace
}  // namespace Tutorial
