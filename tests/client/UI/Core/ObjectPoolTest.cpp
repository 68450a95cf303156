/*
 * Tests a pool that hands out items made by a given function, keeps idle ones inactive under its
 * container and serves them first in, first out. The counter in the fixture tells a reused item
 * from a newly made one.
 */
#include "UI/Core/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace UI::Core {
namespace {

class ObjectPoolTest : public testing::Test {
protected:
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& container = Platform::Ui::RectTransform::Create("Pool", &canvas);
    int made = 0;
    // Made away from the container, at a local place the pool keeps.
    ObjectPool<Platform::Ui::Image> pool{container, [this]() -> Platform::Ui::Image& {
                                             ++made;
                                             auto& node = Platform::Ui::RectTransform::Create("Icon", &canvas);
                                             node.SetAnchoredPosition({12, 34});
                                             return node.Add<Platform::Ui::Image>();
                                         }};
};

TEST_F(ObjectPoolTest, APrewarmedPoolServesItsItemsAndThenMakesNewOnes) {
    pool.Prewarm(10);
    EXPECT_EQ(made, 10);
    EXPECT_EQ(container.ChildCount(), 10u);
    // The factory placed the item at (12, 34) under the canvas. The pool moves it to the container
    // and keeps these local numbers instead of its place on the screen.
    EXPECT_FLOAT_EQ(container.Child(0).AnchoredPosition().Y, 34.0f);
    for (int i = 0; i < 10; ++i) {
        auto& item = pool.Pull();
        EXPECT_TRUE(item.Owner().ActiveSelf());
    }
    EXPECT_EQ(made, 10);
    pool.Pull();
    EXPECT_EQ(made, 11);
    // CreateNew puts the item under the container but does not add it to the idle ones, so the
    // count stays at zero.
    auto& fresh = pool.CreateNew();
    EXPECT_EQ(fresh.Owner().Parent(), &container.Owner());
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(ObjectPoolTest, PushedItemsComeBackFirstInFirstOutOnceEachAndDestroyedOnesAreDropped) {
    auto& a = pool.Pull();
    auto& b = pool.Pull();
    auto& c = pool.Pull();
    // A user may move a pulled item elsewhere; Push has to bring it back under the container.
    a.Owner().SetParent(&canvas.Owner());
    pool.Push(a);
    pool.Push(b);
    pool.Push(a);  // idle already: nothing
    pool.Push(c);
    EXPECT_FALSE(a.Owner().ActiveSelf());
    EXPECT_EQ(a.Owner().Parent(), &container.Owner());
    EXPECT_EQ(pool.IdleCount(), 3u);

    // The idle order is a, b, c. Once a is out and b is destroyed, the next pull skips b and gives
    // c; the one after finds nothing idle and makes the fourth item.
    EXPECT_EQ(&pool.Pull(), &a);
    b.Owner().Destroy();
    ui.Frame();
    EXPECT_EQ(&pool.Pull(), &c);
    EXPECT_EQ(made, 3);
    pool.Pull();
    EXPECT_EQ(made, 4);
}

TEST_F(ObjectPoolTest, ACreateFunctionIsRequired) {
    // An empty function is refused when the pool is made, not at the first pull that would need
    // it.
    EXPECT_THROW(ObjectPool<Platform::Ui::Image>(container, {}), Platform::ArgumentError);
}

}  // namespace
}  // namespace UI::Core
