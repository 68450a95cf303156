/*
 * Exercises the speech bubble at the centre place: who gets a tap, what a callback may do, and how
 * the text follows the language. Giving Show a callback makes the bubble take the tap; without one
 * the tap reaches the button beneath. The tests tap through the UI driver, then read the click
 * counters, the label and whether the bubble is active.
 */
#include "Tutorial/SpeechPoint.h"

#include <gtest/gtest.h>

#include "TutorialOverlayFixture.h"

namespace Tutorial {
namespace {

class SpeechPointTest : public Testing::TutorialOverlayFixture {
protected:
    SpeechPoint& Center() { return *ui.Get("spetch_center").Owner().GetComponent<SpeechPoint>(); }
};

TEST_F(SpeechPointTest, ABubbleWithoutACallbackLetsTapsThroughToTheScreen) {
    Center().Show(TypedEntities::LocaleKey("tutor.hello"));
    EXPECT_TRUE(ui.IsActive("spetch_center"));
    EXPECT_FALSE(Center().WaitsForClick());
    ui.Tap("Beneath");
    EXPECT_EQ(beneathClicks, 1);
    EXPECT_TRUE(ui.IsActive("spetch_center"));
}

TEST_F(SpeechPointTest, ABubbleWithACallbackRunsItOnceOnTheFirstTapAndHides) {
    int taps = 0;
    Center().Show(TypedEntities::LocaleKey("tutor.hello"), [&] { ++taps; });
    ui.Tap(Part("spetch_center", "ClickHandler"));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(beneathClicks, 0);
    EXPECT_FALSE(ui.IsActive("spetch_center"));

    // Shown again without one: the old callback is gone and taps pass.
    Center().Show(TypedEntities::LocaleKey("tutor.hello"));
    ui.Tap("Beneath");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(beneathClicks, 1);

    // A callback may show the bubble again with the next text.
    Center().Show(TypedEntities::LocaleKey("tutor.hello"), [&] { Center().Show(TypedEntities::LocaleKey("tutor.next")); });
    // The bubble has to hide before it runs the callback. Hiding afterwards would close the bubble
    // that the callback has just shown.
    ui.Tap(Part("spetch_center", "ClickHandler"));
    EXPECT_TRUE(ui.IsActive("spetch_center"));
    EXPECT_EQ(ui.TextOf(Part("spetch_center", "Label")), "Well done");
}

TEST_F(SpeechPointTest, TheTextFollowsALanguageChangeUntilTheBubbleIsHidden) {
    Center().Show(TypedEntities::LocaleKey("tutor.hello"));
    store->SetLocalizationData({{TypedEntities::LocaleKey("tutor.hello"), "Tippe auf den Brunnen"}});
    EXPECT_EQ(ui.TextOf(Part("spetch_center", "Label")), "Tippe auf den Brunnen");

    Center().Hide();
    // Hiding cuts the bubble off from the store, so the label keeps the text of the first change.
    store->SetLocalizationData({{TypedEntities::LocaleKey("tutor.hello"), "Touche le puits"}});
    EXPECT_EQ(ui.TextOf(Part("spetch_center", "Label")), "Tippe auf den Brunnen");
}

}  // namespace
}  // namespace Tutorial
