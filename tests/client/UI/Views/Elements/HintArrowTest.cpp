/*
 * Attaches a hint to a target and checks that it takes over the target's place, size and
 * visibility as frames run. The direction passed to SetElement selects the arrow's anchor and
 * rotation from the table given at construction.
 */
#include "UI/Views/Elements/HintArrow.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/GameObject.h"

namespace UI::Views::Elements {
namespace {

class HintArrowTest : public Testing::WidgetFixture {
protected:
    HintArrowTest() {
        auto& hintNode = Node("Hint");
        auto& canvasHere = hintNode.Add<Platform::Ui::Canvas>();
        arrow = &Node("Arrow", &hintNode).Pin({0.5f, 0.5f}, {0, 0}, {80, 80});
        // Bottom is listed twice so that the first match can be told from the second by its
        // rotation, 180 against 90. Left has no entry, which the fallback check relies on.
        hint = &hintNode.Add<HintArrow>(*arrow, canvasHere,
                                        std::vector<AnchorData>{{HelpArrowDirection::Bottom, {0.5f, 0.0f}, 180.0f},
                                                                {HelpArrowDirection::Bottom, {1, 1}, 90.0f},
                                                                {HelpArrowDirection::Top, {0.5f, 1.0f}, 0.0f}});
        target = &Node("Target").Pin({0.5f, 0.5f}, {100, -300}, {240, 120});
    }

    Platform::Ui::RectTransform* arrow = nullptr;
    HintArrow* hint = nullptr;
    Platform::Ui::RectTransform* target = nullptr;
};

TEST_F(HintArrowTest, TheHintCoversTheTargetAndTheArrowTakesTheFirstEntryOfItsDirection) {
    hint->SetElement(*target, HelpArrowDirection::Bottom, 12, false);
    ui.Frame();
    const auto& node = hint->Node();
    EXPECT_EQ(node.WorldPosition().X, target->WorldPosition().X);
    EXPECT_EQ(node.WorldPosition().Y, target->WorldPosition().Y);
    EXPECT_EQ(node.Size().X, 240.0f);
    EXPECT_EQ(node.Size().Y, 120.0f);
    EXPECT_EQ(arrow->AnchorMin().Y, 0.0f);
    EXPECT_EQ(arrow->Rotation(), 180.0f);
    EXPECT_EQ(node.Owner().GetComponent<Platform::Ui::Canvas>()->SortingOrder(), 12);

    hint->SetElement(*target, HelpArrowDirection::Left, 12, false);  // no entry
    // A direction without an entry resets the arrow to anchor zero and rotation zero; the 0.5 and
    // 180 of the previous call must not remain.
    EXPECT_EQ(arrow->AnchorMin().X, 0.0f);
    EXPECT_EQ(arrow->AnchorMax().Y, 0.0f);
    EXPECT_EQ(arrow->Rotation(), 0.0f);
}

TEST_F(HintArrowTest, ItFollowsTheTargetsVisibilityAndHidesWhenTheTargetIsDestroyed) {
    hint->SetElement(*target, HelpArrowDirection::Top, 3, true);
    target->Owner().SetActive(false);
    ui.Frame();
    // A hidden target hides the arrow alone. The hint has to keep following, as it must bring the
    // arrow back at the target's new place.
    EXPECT_FALSE(arrow->Owner().ActiveSelf());
    target->Owner().SetActive(true);
    target->SetAnchoredPosition({-200, 400});
    ui.Frame();
    EXPECT_TRUE(arrow->Owner().ActiveSelf());
    EXPECT_EQ(hint->Node().WorldPosition().X, target->WorldPosition().X);

    target->Owner().Destroy();
    ui.Frames(2);
    // Unlike a hidden target, a destroyed one cannot return, so the whole hint goes inactive. The
    // Hide call after it must cope with a target that no longer exists.
    EXPECT_FALSE(hint->Owner().ActiveSelf());
    hint->Hide();
}

}  // namespace
}  // namespace UI::Views::Elements
