/*
 * Checks where layout groups put their children and how large they make them, in numbers that can
 * be worked out by hand. A test builds a small tree on a 1080 by 1920 canvas, sets the group's
 * options and runs a frame, because layout happens in the frame and not in the setters. It then
 * reads back the rectangles, whose origin is the lower left with y pointing up. Text is measured
 * by a recording driver, which also lets one test see which labels were measured at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "ui/ContentSizeFitter.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"
#include "ui/Text.h"

namespace Platform::Ui {
namespace {

using Testing::ExpectRect;

// The base order matters: bases are constructed in the order listed, so the recorder exists before
// Drivers() hands it to the UI fixture, and it is destroyed after the fixture.
class LayoutGroupTest : protected Testing::MeasureRecorderHolder, public Testing::UiFixture {
protected:
    LayoutGroupTest() : UiFixture(Drivers()) {}

    // Sets widths only; the height stays out of the layout request, so these children suit tests
    // of the horizontal axis.
    RectTransform& Element(const std::string& name, RectTransform& parent, float min, float preferred, float flexible) {
        auto& node = RectTransform::Create(name, &parent);
        auto& element = node.Add<LayoutElement>();
        element.SetMinWidth(min);
        element.SetPreferredWidth(preferred);
        element.SetFlexibleWidth(flexible);
        return node;
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopWithPaddingSpacingAndAlignment) {
    auto& list = Box("List", canvas, {0, 0, 400, 1000});
    auto& group = list.Add<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. A starts at x 10, and its bottom is at 1000 - 30 - 50
    // = 920; B follows at 920 - 5 - 60 = 855.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    auto& a = Box("A", list, {0, 0, 100, 50});
    auto& b = Box("B", list, {0, 0, 200, 60});
    auto& c = Box("C", list, {0, 0, 300, 70});
    ui.Frame();
    ExpectRect(a.WorldRect(), {10, 920, 100, 50});
    ExpectRect(b.WorldRect(), {10, 855, 200, 60});
    ExpectRect(c.WorldRect(), {10, 780, 300, 70});

    // Room to spare and across: split by the alignment, the padding kept.
    group.SetChildAlignment(Alignment::LowerRight);
    ui.Frame();
    ExpectRect(a.WorldRect(), {280, 180, 100, 50});
    ExpectRect(b.WorldRect(), {180, 115, 200, 60});
    ExpectRect(c.WorldRect(), {80, 40, 300, 70});

    // Hidden children and those ignoring layout take no room.
    b.Owner().SetActive(false);
    // C keeps its last rectangle because the group no longer touches it, while A returns to the
    // top as if it were the only child.
    c.Add<LayoutElement>().SetIgnoreLayout(true);
    group.SetChildAlignment(Alignment::UpperLeft);
    ui.Frame();
    ExpectRect(a.WorldRect(), {10, 920, 100, 50});
    ExpectRect(c.WorldRect(), {80, 40, 300, 70});  // left where it was
}

struct ShareCase {
    float Width;
    float A, B;  // the widths the two children get
};

TEST_F(LayoutGroupTest, ControlledSizesGoFromMinimumToPreferredThenShareTheRestByFlexibility) {
    auto& row = Box("Row", canvas, {0, 0, 600, 80});
    auto& group = row.Add<HorizontalLayoutGroup>();
    group.SetChildControlSize(Axis::Horizontal, true);
    auto& a = Element("A", row, 100, 200, 1);
    auto& b = Element("B", row, 50, 100, 2);
    // Between minimum and preferred, all children move by the same fraction: at 225 the row is
    // (225 - 150) / (300 - 150) = 0.5 of the way, so A gets 150 and B gets 75. At 600 the spare
    // 300 adds 100 to A and 200 to B.
    const ShareCase cases[] = {
        {600, 300, 300},  // preferred 300, then 300 more shared 1:2
        {300, 200, 100},  // exactly preferred
        {225, 150, 75},   // halfway from minimum to preferred
        {100, 100, 50},   // below the minimum: minimum sizes, overflowing
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.Width);
        row.SetSizeDelta({c.Width, 80});
        ui.Frame();
        EXPECT_FLOAT_EQ(a.Size().X, c.A);
        EXPECT_FLOAT_EQ(b.Size().X, c.B);
        // With no spacing or padding, B starts exactly where A ends, also when the children
        // overflow the row.
        EXPECT_FLOAT_EQ(b.WorldRect().X, c.A);
    }
    // The row reports the sums of its children's minimum, preferred and flexible widths. Its own
    // width, 100 after the last case, does not enter into them.
    EXPECT_EQ(row.LayoutInput(Axis::Horizontal), (LayoutSizes{150, 300, 3}));
}

TEST_F(LayoutGroupTest, CrossAxisSizeIsClampedAndForceExpandSpreadsUncontrolledChildren) {
    auto& row = Box("Row", canvas, {0, 0, 600, 80});
    auto& group = row.Add<HorizontalLayoutGroup>();
    // Only the height is controlled, so the children keep their own widths of 100 throughout;
    // their heights of 10 are replaced.
    group.SetChildControlSize(Axis::Vertical, true);
    group.SetChildAlignment(Alignment::MiddleCenter);
    auto& tall = Box("Tall", row, {0, 0, 100, 10});
    tall.Add<LayoutElement>().SetPreferredHeight(200);
    auto& flexible = Box("Flexible", row, {0, 0, 100, 10});
    flexible.Add<LayoutElement>().SetFlexibleHeight(1);
    auto& fixed = Box("Fixed", row, {0, 0, 100, 10});
    fixed.Add<LayoutElement>().SetPreferredHeight(40);
    ui.Frame();
    EXPECT_FLOAT_EQ(tall.Size().Y, 80.0f);      // preferred beyond the room: the room
    EXPECT_FLOAT_EQ(flexible.Size().Y, 80.0f);  // flexible: all the room
    EXPECT_FLOAT_EQ(fixed.Size().Y, 40.0f);
    EXPECT_FLOAT_EQ(fixed.WorldRect().Y, 20.0f);  // centred across
    EXPECT_FLOAT_EQ(tall.WorldRect().X, 150.0f);  // the 300 wide block centred along

    // The 600 wide row splits into three slots of 200. A child that is 100 wide sits 50 into its
    // slot, hence 50, 250 and 450.
    group.SetChildForceExpand(Axis::Horizontal, true);
    ui.Frame();
    // Each keeps its width in a slot of 200, centred in it.
    EXPECT_FLOAT_EQ(tall.WorldRect().X, 50.0f);
    EXPECT_FLOAT_EQ(flexible.WorldRect().X, 250.0f);
    EXPECT_FLOAT_EQ(fixed.WorldRect().X, 450.0f);
    EXPECT_FLOAT_EQ(fixed.Size().X, 100.0f);
}

// Child is the index in creation order, which is also the sibling order the grid follows.
struct GridCase {
    const char* Name;
    GridCorner Corner;
    Axis StartAxis;
    int Child;
    Rect Expected;
};

// Seven cells in three columns make three rows. Neighbours are 110 apart across and 55 apart down,
// so child 4 along the rows is in column 1, row 1, at x 110 and y 1000 - 55 - 50 = 895. The start
// corner changes only the filling order: from the lower right, child 0 takes the last cell of the
// block, at 220 and 1000 - 160 = 840, while the block stays at the upper left.
TEST_F(LayoutGroupTest, GridFillsCellsFromTheStartCornerAlongTheStartAxis) {
    auto& area = Box("Area", canvas, {0, 0, 400, 1000});
    auto& grid = area.Add<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetConstraint(GridConstraint::FixedColumnCount, 3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&RectTransform::Create("Cell" + std::to_string(i), &area));
    const GridCase cases[] = {
        {"first", GridCorner::UpperLeft, Axis::Horizontal, 0, {0, 950, 100, 50}},
        {"along the row", GridCorner::UpperLeft, Axis::Horizontal, 4, {110, 895, 100, 50}},
        {"down the column", GridCorner::UpperLeft, Axis::Vertical, 4, {110, 895, 100, 50}},
        {"down the column, next", GridCorner::UpperLeft, Axis::Vertical, 3, {110, 950, 100, 50}},
        {"from the lower right", GridCorner::LowerRight, Axis::Horizontal, 0, {220, 840, 100, 50}},
        {"from the lower right, last", GridCorner::LowerRight, Axis::Horizontal, 6, {220, 950, 100, 50}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.Name);
        grid.SetStartCorner(c.Corner);
        grid.SetStartAxis(c.StartAxis);
        ui.Frame();
        ExpectRect(cells[static_cast<std::size_t>(c.Child)]->WorldRect(), c.Expected);
    }
    // Three rows of 50 with two gaps of 5 give 160, and three columns of 100 with two gaps of 10
    // give 320.
    EXPECT_FLOAT_EQ(area.LayoutInput(Axis::Vertical).Preferred, 160.0f);  // three rows
    EXPECT_FLOAT_EQ(area.LayoutInput(Axis::Horizontal).Preferred, 320.0f);

    // Flexible: as many columns as fit the width, the block centred.
    grid.SetStartCorner(GridCorner::UpperLeft);
    grid.SetStartAxis(Axis::Horizontal);
    grid.SetConstraint(GridConstraint::Flexible);
    grid.SetChildAlignment(Alignment::UpperCenter);
    // Two columns need 210 and three would need 320, so 230 holds two, with (230 - 210) / 2 = 10
    // left on each side.
    area.SetSizeDelta({230, 1000});
    ui.Frame();
    ExpectRect(cells[0]->WorldRect(), {10, 950, 100, 50});  // two columns: 210 of 230
    ExpectRect(cells[3]->WorldRect(), {120, 895, 100, 50});
    // A fixed count of zero rows is refused with an error.
    EXPECT_THROW(grid.SetConstraint(GridConstraint::FixedRowCount, 0), ArgumentOutOfRangeError);
}

TEST_F(LayoutGroupTest, FitterSizesAListToItsRowsAsRowsComeAndGo) {
    auto& content = RectTransform::Create("Content", &canvas);
    // Anchored along the canvas's top edge and stretched across it, so the width comes from the
    // canvas. The pivot at the top makes the list grow downward when its height changes.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& group = content.Add<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildForceExpand(Axis::Horizontal, true);
    // The fitter leaves the width to the anchors and sets only the height, to what the group
    // prefers: two rows of 100 and a gap of 10 give 210.
    content.Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    auto addRow = [&](const std::string& name) -> RectTransform& { return Box(name, content, {0, 0, 50, 100}); };
    addRow("Row0");
    auto& second = addRow("Row1");
    ui.Frame();
    EXPECT_FLOAT_EQ(content.Size().Y, 210.0f);
    EXPECT_FLOAT_EQ(second.Size().X, 1080.0f);  // stretched to the width
    ExpectRect(second.WorldRect(), {0, 1920 - 210, 1080, 100});

    addRow("Row2");
    ui.Frame();
    EXPECT_FLOAT_EQ(content.Size().Y, 320.0f);
    second.Owner().SetActive(false);
    ui.Frame();
    EXPECT_FLOAT_EQ(content.Size().Y, 210.0f);
    second.Owner().SetActive(true);
    second.SetSizeDelta({50, 200});  // a row's own size counts when the group does not control it
    ui.Frame();
    // Rows of 100, 200 and 100 with two gaps of 10.
    EXPECT_FLOAT_EQ(content.Size().Y, 420.0f);
    content.Child(0).Owner().Destroy();
    // Destruction takes effect at the end of a frame, after its layout has run, so a single frame
    // would still measure the old row.
    ui.Frame();  // gone at the end of this frame, laid out in the next
    ui.Frame();
    EXPECT_FLOAT_EQ(content.Size().Y, 310.0f);
}

TEST_F(LayoutGroupTest, WrappedTextAsksForTheHeightItsWidthGives) {
    // Headless text: each character is half the font size wide, a line the font size high.
    auto& box = RectTransform::Create("Box", &canvas).Pin({0, 1}, {0, 0}, {200, 0});
    // The width has to be settled before the height, since the number of lines depends on it: the
    // group gives the label the full 200 and then asks how high the wrapped text is.
    auto& group = box.Add<VerticalLayoutGroup>();
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    group.SetChildForceExpand(Axis::Horizontal, true);
    group.SetPadding({0, 0, 5, 5});
    box.Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    auto& label = RectTransform::Create("Label", &box).Add<Text>("aaaa bbbb cccc dddd eeee");
    label.SetFontSize(20);
    ui.Frame();
    EXPECT_FLOAT_EQ(label.Node().Size().X, 200.0f);
    EXPECT_EQ(label.Lines().Lines.size(), 2u);  // 19 characters fit 200 at 10 a character
    EXPECT_FLOAT_EQ(box.Size().Y, 50.0f);
    label.SetString("aaaa");
    ui.Frame();
    EXPECT_FLOAT_EQ(box.Size().Y, 30.0f);
    // Narrows the box and passes the current height back, since the fitter owns that value. At 80
    // wide, two words need 90, so each of the three words gets its own line: 3 * 20 + 10 = 70.
    box.SetSizeDelta({80, box.SizeDelta().Y});
    label.SetString("aaaa bbbb cccc");
    ui.Frame();
    EXPECT_FLOAT_EQ(box.Size().Y, 70.0f);
}

TEST_F(LayoutGroupTest, OnlyTreesMarkedDirtyAreLaidOut) {
    // Plain pointers to components that belong to the canvas tree; they stay usable as long as
    // their nodes live.
    struct List {
        LayoutGroup* Group;
        Text* Label;
    };
    auto makeList = [&](const std::string& name, float x) {
        auto& list = Box(name, canvas, {x, 0, 300, 300});
        auto& group = list.Add<VerticalLayoutGroup>();
        group.SetChildControlSize(Axis::Horizontal, true);
        group.SetChildControlSize(Axis::Vertical, true);
        return List{&group, &RectTransform::Create(name + "Label", &list).Add<Text>(name + " text")};
    };
    List first = makeList("First", 0);
    List second = makeList("Second", 400);
    auto& fixedRow = Box("FixedRow", canvas, {0, 500, 300, 50});  // no layout above this label
    Text& fixedLabel = RectTransform::Create("FixedLabel", &fixedRow).Add<Text>("plain");
    ui.Frame();
    // Labels moved by hand show which groups place their children again.
    first.Label->Node().SetAnchoredPosition({7, 7});
    second.Label->Node().SetAnchoredPosition({7, 7});
    // Drops the measurements of the first full layout, so that whatever is recorded from here on
    // comes from later frames.
    Recorder.Measured.clear();
    ui.Frames(3);
    EXPECT_TRUE(Recorder.Measured.empty());
    // The hand-made position survives three frames: moving a label does not by itself make its
    // group lay out again.
    EXPECT_EQ(second.Label->Node().AnchoredPosition(), (Vector2{7, 7}));

    first.Label->SetString("First changed");
    fixedLabel.SetString("plain changed");
    ui.Frame();
    // The changed text made the first group place its label again, while the second group left its
    // own alone.
    EXPECT_NE(first.Label->Node().AnchoredPosition(), (Vector2{7, 7}));
    EXPECT_EQ(second.Label->Node().AnchoredPosition(), (Vector2{7, 7}));
    ASSERT_FALSE(Recorder.Measured.empty());
    for (const std::string& text : Recorder.Measured) {
        EXPECT_EQ(text.find("Second"), std::string::npos);
        EXPECT_EQ(text.find("plain"), std::string::npos);  // measured only when its lines are read
    }
    // Changing a group's own setting is also enough to lay it out: its left edge at 400 plus the
    // new padding of 1 gives 401.
    second.Group->SetPadding({1, 0, 0, 0});
    ui.Frame();
    EXPECT_EQ(second.Label->Node().WorldRect().X, 401.0f);
}

// The row mixes an image with a sprite, a text, a visible image that asks for no size and a node
// without graphics. Only the third is worth a warning, because something meant to be seen has
// vanished.
TEST_F(LayoutGroupTest, ImagesAskForTheirSpriteSizeAndAVisibleNodeSizedToNothingIsReported) {
    auto& bar = Box("Bar", canvas, {0, 0, 700, 100});
    auto& group = bar.Add<HorizontalLayoutGroup>();
    // Paddings add up side by side: 10 on the left and right, 4 at the top and nothing at the
    // bottom.
    group.SetPadding(Padding::Horizontal(10) + Padding::Top(4));
    group.SetSpacing(20);
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    auto& icon = RectTransform::Create("Soft", &bar);
    icon.Add<Image>("soft");
    auto& amount = RectTransform::Create("Amount", &bar);
    amount.Add<Text>("1,234");
    RectTransform::Create("Plain", &bar).Add<Image>().SetColor(Color::Rgba(0x3A4158FF));  // no sprite: asks nothing
    RectTransform::Create("Spacer", &bar);                                                // shows nothing
    ScopedEngineLogCapture log;
    // Two frames, so that a warning repeated in each frame would show up as a second line.
    ui.Frames(2);
    // The headless driver's placeholder size; the padding's top inset above it.
    ExpectRect(icon.WorldRect(), {10, 0, 96, 96});
    // It starts after the padding, the icon and the gap: 10 + 96 + 20 = 126. Five characters at
    // half the font size come to 100 wide at size 40, and the top inset puts the bottom at 100 - 4
    // - 40 = 56.
    ExpectRect(amount.WorldRect(), {126, 56, 100, 40});
#ifndef NDEBUG
    // The warning is expected only in builds with assertions enabled. The spacer is also sized to
    // nothing but draws nothing, so it adds no line.
    ASSERT_EQ(log.Lines().size(), 1u);  // once, not every frame
    EXPECT_EQ(log.Lines()[0].Text, "Layout sizes the node 'Canvas/Bar/Plain' to nothing: give it a size, a layout element or content");
#endif
}

}  // namespace
}  // namespace Platform::Ui
