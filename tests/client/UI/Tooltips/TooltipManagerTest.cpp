/*
 * Shows tooltips through the UI root's manager and reads the outcome back from the node tree by
 * path. The type of the data passed to ShowTooltip selects the content, so the fixture registers a
 * content for NoteData before the screens load. A shown tooltip starts at scale zero and grows
 * over the next frames, so tests run frames before they measure it. While one tooltip is up,
 * further requests are ignored, and a test must close it before it can show another.
 */
#include "UI/Tooltips/TooltipManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "UI/Tooltips/TooltipContent.h"
#include "UI/Tooltips/TooltipHideTimer.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "support/UiRootFixture.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"
#include "ui/Text.h"

namespace UI::Tooltips {
namespace {

using Platform::Ui::RectTransform;

struct NoteData {
    std::string Text;
};

class NoteTooltip final : public TooltipContent<NoteData> {
public:
    using TooltipContent<NoteData>::Init;
    explicit NoteTooltip(Platform::Ui::Text& label) : _label(&label) {}
    // Overriding one Init hides any other Init overloads of the base by name, hence the using
    // declaration above.
    void Init(const NoteData& data) override { _label->SetString(data.Text); }

private:
    Platform::Ui::Text* _label;
};

// The label is created first because the content keeps a pointer to it and writes the text there
// in Init. Both live under the same root, so they go away together.
void BuildNote(RectTransform& root) {
    root.Stretch();
    auto& label = RectTransform::Create("Label", &root).Stretch().Add<Platform::Ui::Text>();
    root.Add<NoteTooltip>(label);
}

class TooltipManagerTest : public Support::UiRootFixture {
protected:
    TooltipManagerTest() {
        // Registered ahead of LoadScreens so that the content is already there when the manager
        // comes up.
        registry.Register("Tooltips", "NoteTooltip", BuildNote);
        manager->LoadScreens();
    }

    // A control whose centre is at x in the canvas, halfway up.
    RectTransform& Control(float x) {
        return RectTransform::Create("Control", &ui.Get("UIRoot")).Pin({0, 0}, {x, 960}, {50, 50});
    }
    TooltipManager& Tooltips() { return *ui.Get("UIRoot/Tooltips").Owner().GetComponent<TooltipManager>(); }
    RectTransform& Content() { return ui.Get("UIRoot/Tooltips/Tooltip/Content"); }
    // The content's left and right edges in the manager's space (its centre at 0).
    std::pair<float, float> Edges() {
        const float c = ui.Get("UIRoot/Tooltips").WorldToLocal(Content().WorldPosition()).X;
        const float half = Content().SizeDelta().X / 2;
        return {c - half, c + half};
    }
    bool Shown() { return Tooltips().View().IsShown(); }
};

TEST_F(TooltipManagerTest, TheContentIsKeptInsideTheWidthAtEitherEdgeAndCentredInTheMiddle) {
    struct Case {
        float OwnerX;
        float Left;
        float Right;
    };
    // The width is 1080 (half 540), the content 600 wide: pulled in until 6 units inside the edge.
    for (const Case& test : {Case{1050, -66, 534}, Case{30, -534, 66}, Case{540, -300, 300}}) {
        // For the owner at 1050, its place in manager space is 1050 - 540 = 510. Centred there the
        // content would span 210 to 810, so it moves left by 276 to end at 534, which is 540 - 6,
        // and starts at -66. The owner at 30 is the mirror image, and at 540 nothing has to move.
        manager->ShowTooltip(Control(test.OwnerX), TailLocation::Top, NoteData{"Chest"});
        ui.Frames(5);
        EXPECT_EQ(ui.TextOf("UIRoot/Tooltips/Tooltip/Content/NoteTooltip/Label"), "Chest");
        auto [left, right] = Edges();
        EXPECT_NEAR(left, test.Left, 0.5f) << test.OwnerX;
        EXPECT_NEAR(right, test.Right, 0.5f) << test.OwnerX;
        EXPECT_TRUE(ui.IsActive("UIRoot/Tooltips/Tooltip/Tail/TailTop"));
        EXPECT_FALSE(ui.IsActive("UIRoot/Tooltips/Tooltip/Tail/TailLeft"));
        // Closes the tooltip before the next case; otherwise the next ShowTooltip would be ignored
        // and the old position measured again.
        Tooltips().OnBackClick();
    }
}

TEST_F(TooltipManagerTest, ItPopsInAtTheOwnerWithThePivotOnTheTailsSide) {
    auto& owner = Control(540);
    manager->ShowTooltip(owner, TailLocation::Left, NoteData{"Left"});
    auto& frame = ui.Get("UIRoot/Tooltips/Tooltip");
    // With the pivot at the middle of the left edge, the frame grows away from the tail while the
    // tail's side stays at the owner.
    EXPECT_FLOAT_EQ(frame.Pivot().X, 0.0f);
    EXPECT_FLOAT_EQ(frame.Pivot().Y, 0.5f);
    // Read before a frame has run: the pop-in begins at zero, is under way after three frames and
    // is complete after five.
    EXPECT_FLOAT_EQ(frame.Scale().X, 0.0f);
    ui.Frames(3);
    EXPECT_GT(frame.Scale().X, 0.0f);
    ui.Frames(2);
    EXPECT_FLOAT_EQ(frame.Scale().X, 1.0f);
    EXPECT_NEAR(frame.WorldPosition().X, owner.WorldPosition().X, 0.01f);
    EXPECT_NEAR(frame.WorldPosition().Y, owner.WorldPosition().Y, 0.01f);
    EXPECT_TRUE(ui.IsActive("UIRoot/Tooltips/Tooltip/Tail/TailLeft"));
}

TEST_F(TooltipManagerTest, TheFrameFollowsAnOwnerThatLayoutMovesInTheSameFrame) {
    // A row laid out from the left: a spacer, then the owner; widening the spacer moves the owner.
    auto& row = RectTransform::Create("Row", &ui.Get("UIRoot")).Pin({0, 0}, {200, 960}, {600, 50});
    auto& group = row.Add<Platform::Ui::HorizontalLayoutGroup>();
    // With child widths controlled and no forced expansion, each child gets its preferred width.
    // Raising the spacer from 100 to 300 therefore shifts the owner by exactly 200.
    group.SetChildControlSize(Platform::Ui::Axis::Horizontal, true);
    group.SetChildForceExpand(Platform::Ui::Axis::Horizontal, false);
    auto& spacer = RectTransform::Create("Spacer", &row).Add<Platform::Ui::LayoutElement>();
    spacer.SetPreferredWidth(100);
    auto& owner = RectTransform::Create("Control", &row);
    owner.Add<Platform::Ui::LayoutElement>().SetPreferredWidth(50);
    // Lets the row lay out once, so the owner is at its real place before the tooltip is shown.
    ui.Frame();
    manager->ShowTooltip(owner, TailLocation::Top, NoteData{"Moves"});
    ui.Frames(5);
    auto& frame = ui.Get("UIRoot/Tooltips/Tooltip");
    const float before = owner.WorldPosition().X;
    EXPECT_NEAR(frame.WorldPosition().X, before, 0.01f);

    spacer.SetPreferredWidth(300);
    // A single frame on purpose: the frame's position has to be taken after layout has moved the
    // owner. Taken before layout, it would trail by the 200 units until the next frame.
    ui.Frame();
    EXPECT_NEAR(owner.WorldPosition().X, before + 200, 0.01f) << "layout moved the owner";
    EXPECT_NEAR(frame.WorldPosition().X, owner.WorldPosition().X, 0.01f);
    EXPECT_NEAR(frame.WorldPosition().Y, owner.WorldPosition().Y, 0.01f);
}

TEST_F(TooltipManagerTest, ATapOutsideClosesItAndTheControlShowsItAnew) {
    auto& owner = Control(540);
    manager->ShowTooltip(owner, TailLocation::Top, NoteData{"First"});
    ui.Frames(3);
    manager->ShowTooltip(owner, TailLocation::Bottom, NoteData{"Second"});  // shown already: ignored
    ui.Frame();
    EXPECT_EQ(ui.TextOf("UIRoot/Tooltips/Tooltip/Content/NoteTooltip/Label"), "First");
    EXPECT_EQ(Content().ChildCount(), 1u);

    // The control is centred at height 960 and is 50 high, so a tap at 200 lands well away from
    // it.
    ui.TapAt({540, 200});
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ui.IsActive("UIRoot/Tooltips/Tooltip"));
    EXPECT_FALSE(ui.IsActive("UIRoot/Tooltips/Back"));

    manager->ShowTooltip(owner, TailLocation::Top, NoteData{"Again"});
    ui.Frames(3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ui.TextOf("UIRoot/Tooltips/Tooltip/Content/NoteTooltip/Label"), "Again");
    EXPECT_EQ(Content().ChildCount(), 1u);  // the first content is gone
}

TEST_F(TooltipManagerTest, DataWithoutAContentOrOfTheWrongTypeShowsNothing) {
    Platform::ScopedEngineLogCapture log;
    // An int has no registered content, so the manager logs the type's name and leaves the view
    // closed.
    manager->ShowTooltip(Control(540), TailLocation::Top, 42);
    EXPECT_TRUE(log.Contains("No content for int!"));
    EXPECT_FALSE(Shown());

    // Goes past the manager's lookup by type and names the content directly, so the mismatch
    // surfaces when the int is handed to a content that wants NoteData. The throw must leave
    // neither a shown state nor an active frame behind.
    EXPECT_THROW(Tooltips().View().Show(TailLocation::Top, registry, "NoteTooltip", std::any(42)), Platform::InvalidCastError);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ui.IsActive("UIRoot/Tooltips/Tooltip"));
    // The count is taken after a frame, so that a content removed during that frame no longer
    // counts.
    ui.Frame();
    EXPECT_EQ(Content().ChildCount(), 0u);
}

// The same builder under a second name gives NoteData two candidates. A data type must lead to a
// single content, so Init throws instead of choosing one.
TEST_F(TooltipManagerTest, TwoContentsForOneDataTypeFailTheIndexing) {
    registry.Register("Tooltips", "OtherNote", BuildNote);
    EXPECT_THROW(Tooltips().Init(registry), Platform::InvalidOperationError);
}

TEST_F(TooltipManagerTest, AHideTimerClosesItsTooltipTenSecondsAfterItIsEnabled) {
    auto& frame = ui.Get("UIRoot/Tooltips/Tooltip");
    // The timer sits on the frame node, which is inactive while no tooltip is shown. Showing one
    // activates the node, and that enabling starts the wait.
    frame.Owner().AddComponent<TooltipHideTimer>(Tooltips().View());
    manager->ShowTooltip(Control(540), TailLocation::Top, NoteData{"Timed"});
    // The counts fit a step of 0.1 seconds a frame: 99 frames are 9.9 seconds and 101 are 10.1,
    // one frame either side of the limit.
    ui.Frames(99);
    EXPECT_TRUE(Shown());
    ui.Frames(2);
    EXPECT_FALSE(Shown());

    manager->ShowTooltip(Control(540), TailLocation::Top, NoteData{"Timed again"});  // the wait starts again
    ui.Frames(50);
    EXPECT_TRUE(Shown());
    ui.Frames(51);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace UI::Tooltips
