/*
 * Checks the rectangles a RectTransform derives from its anchors, pivot, position and size against
 * numbers worked out by hand. The tests build small trees under the fixture's canvas, change a
 * node or one of its ancestors, and read WorldRect() again. Reads cache their result, so several
 * tests read once before a change to prove that the change reaches nodes already computed. Others
 * alter the tree through the owning GameObjects, since parent and child links between nodes must
 * follow the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace Platform::Ui {
namespace {

using Testing::ExpectRect;

class RectTransformTest : public Testing::UiFixture {};

struct PlacementCase {
    const char* Name;
    // Size is the anchor span times the parent's size plus SizeDelta, and the pivot lands at its
    // fraction of the anchor span plus Position. For "stretched, centred pivot" that is 1000 - 200
    // = 800 by 500 - 100 = 400 with the pivot at (530, 250), so the corner is 530 - 400 = 130 and
    // 250 - 200 = 50.
    Vector2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
    Rect Expected;  // in UI space; the parent is (0, 0, 1000, 500)
};

TEST_F(RectTransformTest, AnchorsPivotsAndSizeDeltaGiveHandWorkedRectangles) {
    auto& parent = Box("Parent", canvas, {0, 0, 1000, 500});
    const PlacementCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 430, 100, 50}},
        {"bottom-left, offset", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 20}, {30, 40, 10, 20}},
        {"stretched, centred pivot", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-200, -100}, {130, 50, 800, 400}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-100, 80}, {50, 420, 900, 80}},
        {"half width, pivot bottom-left", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {10, 5}, {0, 40}, {260, 255, 500, 40}},
        {"negative size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 10}, {510, 245, -20, 10}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& node = RectTransform::Create(c.Name, &parent);
        node.SetAnchors(c.AnchorMin, c.AnchorMax).SetPivot(c.Pivot).SetAnchoredPosition(c.Position).SetSizeDelta(c.SizeDelta);
        Rect world = node.WorldRect();
        if (c.Expected.Width < 0) {
            // Bounds are never negative; the rectangle itself keeps its sign.
            EXPECT_FLOAT_EQ(node.LocalRect().Width, -20.0f);
            // The corner is 500 - 0.5 * -20 = 510 and the width runs back to 490, so the bounds
            // start at 490. These literals belong to the table's one negative case.
            ExpectRect(world, {490, 245, 20, 10});
        } else {
            ExpectRect(world, c.Expected);
        }
    }
}

TEST_F(RectTransformTest, StretchWithInsetsKeepsThePivotWherever) {
    auto& parent = Box("Parent", canvas, {100, 100, 1000, 500});
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 1}, Vector2{1, 0}}) {
        auto& node = RectTransform::Create("Inset", &parent);
        // The insets are left, right, top, bottom: x is 100 + 10, y is 100 + 40, the width 1000 -
        // 10 - 20 and the height 500 - 30 - 40. Stretch has to work out position and size from the
        // pivot already set, or the three results would differ.
        node.SetPivot(pivot).Stretch({10, 20, 30, 40});
        ExpectRect(node.WorldRect(), {110, 140, 970, 430});
    }
}

TEST_F(RectTransformTest, RotationAndScaleApplyAboutThePivotToTheWholeSubtree) {
    auto& parent = Box("Parent", canvas, {0, 0, 1000, 500});
    // Pin uses its first argument as both anchor and pivot, so this node turns about the parent's
    // centre, (500, 250).
    auto& node = RectTransform::Create("Turned", &parent).Pin({0.5f, 0.5f}, {0, 0}, {100, 50});
    auto& child = RectTransform::Create("Child", &node).Pin({1, 1}, {0, 0}, {10, 10});
    node.SetRotation(90);
    ExpectRect(node.WorldRect(), {475, 200, 50, 100});
    // The child's top-right corner pinned to the node's top-right corner, turned with it:
    // (x, y) about the centre becomes (-y, x).
    ExpectRect(child.WorldRect(), {475, 290, 10, 10});
    // Relative to the centre this is (0, 40): inside the turned half extents of 25 by 50, outside
    // the unturned 50 by 25.
    EXPECT_TRUE(node.ContainsWorldPoint({500, 290}));
    EXPECT_FALSE(node.ContainsWorldPoint({540, 250}));  // inside the unturned rectangle only

    node.SetRotation(0).SetScale(2.0f);
    ExpectRect(node.WorldRect(), {400, 200, 200, 100});
    // The child's offsets from the centre, 40 to 50 across and 15 to 25 up, double along with its
    // size.
    ExpectRect(child.WorldRect(), {580, 280, 20, 20});
    EXPECT_FLOAT_EQ(node.LocalRect().Width, 100.0f);  // the rectangle itself is not scaled
}

TEST_F(RectTransformTest, CachedRectanglesFollowChangesOfAnyAncestor) {
    auto& grandparent = Box("Grandparent", canvas, {0, 0, 1000, 500});
    auto& parent = RectTransform::Create("Parent", &grandparent).Stretch({100, 100, 100, 100});
    auto& child = RectTransform::Create("Child", &parent).Stretch();
    ExpectRect(child.WorldRect(), {100, 100, 800, 300});  // read: all three are cached now

    grandparent.SetAnchoredPosition({50, 10});
    ExpectRect(child.WorldRect(), {150, 110, 800, 300});
    // A resize has to travel down as a move does: 600 - 200 = 400 wide and 400 - 200 = 200 high.
    grandparent.SetSizeDelta({600, 400});
    ExpectRect(child.WorldRect(), {150, 110, 400, 200});
    // A sibling read first must not leave the child's cache behind.
    auto& sibling = RectTransform::Create("Sibling", &parent).Stretch();
    ExpectRect(sibling.WorldRect(), {150, 110, 400, 200});
    // Reading the sibling used the parent's cached rectangle; this change must still reach the
    // child, which was read earlier.
    parent.Stretch({0, 0, 0, 0});
    ExpectRect(child.WorldRect(), {50, 10, 600, 400});
}

TEST_F(RectTransformTest, MovingObjectsInTheSceneMovesTheirNodes) {
    auto& left = Box("Left", canvas, {0, 0, 100, 100});
    auto& right = Box("Right", canvas, {500, 0, 200, 200});
    auto& item = RectTransform::Create("Item", &left).Stretch();
    auto& inner = RectTransform::Create("Inner", &item).Pin({0, 0}, {0, 0}, {10, 10});
    ExpectRect(inner.WorldRect(), {0, 0, 10, 10});

    // The move goes through the GameObject, not the node. Item keeps its stretch and fills the new
    // parent, and Inner moves along although it was not touched itself.
    item.Owner().SetParent(&right.Owner());
    EXPECT_EQ(item.Parent(), &right);
    EXPECT_EQ(left.ChildCount(), 0u);
    ASSERT_EQ(right.ChildCount(), 1u);
    ExpectRect(item.WorldRect(), {500, 0, 200, 200});
    ExpectRect(inner.WorldRect(), {500, 0, 10, 10});

    auto& second = RectTransform::Create("Second", &right);
    // Sibling order in the scene is the order of Child(), so Second now comes before Item.
    second.Owner().SetAsFirstSibling();
    EXPECT_EQ(&right.Child(0), &second);
    EXPECT_EQ(&right.Child(1), &item);
    // The index equals the child count, one past the last.
    EXPECT_THROW(right.Child(2), IndexOutOfRangeError);

    // A plain object in between is not part of the UI tree; its node-less children are skipped.
    Engine::GameObject::Create("Plain", &right.Owner());
    EXPECT_EQ(right.ChildCount(), 2u);
    item.Owner().SetParent(nullptr);
    EXPECT_EQ(item.Parent(), nullptr);
    ExpectRect(item.WorldRect(), {0, 0, 0, 0});  // a stretched root spans the nothing above it

    item.Owner().Destroy();
    app.Frame(0.1);
    // Second alone is counted: Item was detached before it was destroyed, and Plain has no node.
    EXPECT_EQ(right.ChildCount(), 1u);
}

TEST_F(RectTransformTest, ANodeAddedToAnObjectAdoptsTheNodesOfItsChildren) {
    auto& object = Engine::GameObject::Create("Late", &canvas.Owner());
    auto& child = RectTransform::Create("Child");
    child.Owner().SetParent(&object);
    child.Stretch();
    // Reading here caches the empty rectangle, so adding the node above must also discard it.
    ExpectRect(child.WorldRect(), {0, 0, 0, 0});  // no node above it yet: stretched over nothing

    auto& node = object.AddComponent<RectTransform>();
    node.Pin({0, 0}, {10, 20}, {300, 400});
    EXPECT_EQ(child.Parent(), &node);
    ExpectRect(child.WorldRect(), {10, 20, 300, 400});
    // An object holds one node at most.
    EXPECT_THROW(object.AddComponent<RectTransform>(), InvalidOperationError);
}

TEST_F(RectTransformTest, LocalAndWorldPositionsPlaceThePivot) {
    auto& parent = Box("Parent", canvas, {100, 200, 400, 400});
    parent.SetPivot({0.5f, 0.5f});  // the parent's rectangle stays put: it is pinned at its corner
    auto& node = RectTransform::Create("Node", &parent).Pin({0, 0}, {0, 0}, {50, 50});
    // Local positions are measured from the parent's pivot, so zero puts this node's pivot exactly
    // on it.
    node.SetLocalPosition({0, 0});
    EXPECT_EQ(node.WorldPosition(), parent.WorldPosition());
    // The node was pinned with its pivot at the bottom-left, so its rectangle starts at the given
    // point.
    node.SetWorldPosition({10, 20});
    ExpectRect(node.WorldRect(), {10, 20, 50, 50});
    EXPECT_FLOAT_EQ(node.LocalPosition().X, 10.0f - parent.WorldPosition().X);

    node.SetSizeWithCurrentAnchors(Axis::Horizontal, 80);
    EXPECT_FLOAT_EQ(node.Size().X, 80.0f);
    auto& stretched = RectTransform::Create("Stretched", &parent).Stretch();
    // The anchors already span the parent's 400, so a height of 100 needs a SizeDelta of 100 - 400
    // = -300.
    stretched.SetSizeWithCurrentAnchors(Axis::Vertical, 100);
    EXPECT_FLOAT_EQ(stretched.Size().Y, 100.0f);
    EXPECT_FLOAT_EQ(stretched.SizeDelta().Y, -300.0f);
}

TEST_F(RectTransformTest, FindFollowsPathsAndComponentsReachTheirNode) {
    auto& panel = RectTransform::Create("Panel", &canvas);
    auto& buy = RectTransform::Create("Buy", &panel);
    EXPECT_EQ(canvas.Find("Panel/Buy"), &buy);
    EXPECT_EQ(canvas.Find("Panel/Sell"), nullptr);
    // Depth counts the steps from the root: canvas 0, Panel 1, Buy 2.
    EXPECT_EQ(buy.Depth(), 2u);
    EXPECT_EQ(buy.RootCanvas(), canvas.GetCanvas());

    // A UI component adds the node its object lacks.
    auto& plain = Engine::GameObject::Create("Plain", &panel.Owner());
    auto& image = plain.AddComponent<Image>();
    EXPECT_EQ(&image.Node(), RectTransform::Of(plain));
    EXPECT_EQ(image.Node().GetGraphic(), &image);
    EXPECT_THROW(plain.AddComponent<Image>(), InvalidOperationError);  // one graphic per node
}

}  // namespace
}  // namespace Platform::Ui
