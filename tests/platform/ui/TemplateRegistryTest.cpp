/*
 * Registers named templates, builds objects from them and recycles the results through an
 * ObjectPool. A template is a function that fills in a root node it is given; BuildRow is the full
 * example, ending with a RowView that holds references to the parts it made. Registrations belong
 * to sets that can be listed or forgotten, while lookups use the name alone. Failed builds and
 * destroyed objects go away at the next frame, so those checks run a frame before looking for what
 * is left.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "ui/Button.h"
#include "ui/ObjectPool.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace Platform::Ui {
namespace {

// A row view that is handed its parts by its template.
class RowView final : public Engine::Component {
public:
    // The references point into the row's own children, so the view is usable only while that
    // subtree lives.
    RowView(Text& label, Button& buy) : Label(label), Buy(buy) {}
    Text& Label;
    Button& Buy;
};

// The row template's look.
struct RowStyle {
    static constexpr Vector2 Size{1000, 200};
    static constexpr Color Background = Color::Rgba(0x33445566);
    static constexpr float FontSize = 48;
};

void BuildRow(RectTransform& root) {
    root.Pin({0.5f, 0.5f}, {0, 0}, RowStyle::Size);
    root.Add<Image>("row").SetColor(RowStyle::Background);
    auto& label = RectTransform::Create("Label", &root).Stretch().Add<Text>("-");
    label.SetFontSize(RowStyle::FontSize);
    // Anchored at the middle of the right edge and moved 20 inwards: in a row of 1000 by 200 it
    // covers x from 780 to 980 and y from 40 to 160.
    auto& buy = RectTransform::Create("Buy", &root).Pin({1, 0.5f}, {-20, 0}, {200, 120});
    buy.Add<Image>("button");
    // This comes last because the view needs both parts to exist when it is constructed.
    root.Add<RowView>(label, buy.Add<Button>());
}

class TemplateRegistryTest : public Testing::UiFixture {
protected:
    TemplateRegistryTest() {
        registry.Register("Rows", "Row", BuildRow);
        registry.Register("Screens", "Shop", [](RectTransform& root) { root.Stretch(); });
        registry.Register("Screens", "Production", [](RectTransform& root) { root.Stretch(); });
        registry.Register("Tooltips", "Price", [](RectTransform&) {});
    }
    TemplateRegistry registry;
};

TEST_F(TemplateRegistryTest, TemplatesAreListedBySetAndInstantiatedUnderAParent) {
    // Names come back in the order of registration, not sorted.
    EXPECT_EQ(registry.Names("Screens"), (std::vector<std::string>{"Shop", "Production"}));
    EXPECT_EQ(registry.Names("Tooltips"), (std::vector<std::string>{"Price"}));
    EXPECT_TRUE(registry.Names("Other").empty());
    EXPECT_TRUE(registry.Contains("Row"));

    // A forgotten set's names can be registered again; the other sets stay.
    TemplateRegistry forgetting;
    forgetting.Register("main", "main/Kingdom", [](RectTransform&) {});
    forgetting.Register("Screens", "Shop", [](RectTransform&) {});
    forgetting.ForgetSet("main");
    // Forgetting a set that was never registered does nothing.
    forgetting.ForgetSet("nothing");
    EXPECT_FALSE(forgetting.Contains("main/Kingdom"));
    EXPECT_TRUE(forgetting.Contains("Shop"));
    // Register refuses a name in use, so this passes only if ForgetSet freed the name itself and
    // not just the set's list.
    forgetting.Register("main", "main/Kingdom", [](RectTransform&) {});
    EXPECT_EQ(forgetting.Names("main"), std::vector<std::string>{"main/Kingdom"});

    RowView& row = registry.Instantiate<RowView>("Row", &canvas);
    // The instance takes the template's name, which makes the path lookups below work.
    EXPECT_EQ(row.Owner().Name(), "Row");
    EXPECT_EQ(row.Owner().Parent(), &canvas.Owner());
    EXPECT_EQ(&row.Label.Node(), canvas.Find("Row/Label"));
    EXPECT_EQ(ui.SpriteOf("Row"), "row");
    EXPECT_EQ(ui.ColorOf("Row"), RowStyle::Background);
    int clicks = 0;
    auto subscription = row.Buy.Clicked().Subscribe([&] { ++clicks; });
    ui.Tap("Canvas/Row/Buy");
    EXPECT_EQ(clicks, 1);
}

TEST_F(TemplateRegistryTest, BadRegistrationsAndInstantiationsAreRefusedAndLeaveNothingBehind) {
    EXPECT_THROW(registry.Register("Rows", "Row", BuildRow), ArgumentError);
    EXPECT_THROW(registry.Register("Rows", "", BuildRow), ArgumentError);
    EXPECT_THROW(registry.Register("Rows", "Empty", nullptr), ArgumentError);
    EXPECT_THROW(registry.Instantiate("Missing", &canvas), KeyNotFoundError);
    // Shop builds without trouble but carries no RowView. The object made for it has to be removed
    // again, as the last line of this test checks.
    EXPECT_THROW(registry.Instantiate<RowView>("Shop", &canvas), InvalidCastError);

    // Throws with a child already made, so the cleanup has to cover a partly built tree.
    registry.Register("Rows", "Broken", [](RectTransform& root) {
        RectTransform::Create("Half", &root);
        throw std::runtime_error("no sprite");
    });
    EXPECT_THROW(registry.Instantiate("Broken", &canvas), std::runtime_error);
    // The template's own exception is passed on. The root is switched off at once, yet it can
    // still be found until the frame below destroys it.
    ASSERT_NE(canvas.Find("Broken"), nullptr);
    EXPECT_FALSE(ui.IsActive("Broken"));
    ui.Frame();
    EXPECT_EQ(canvas.Find("Broken"), nullptr);
    EXPECT_EQ(canvas.Find("Shop"), nullptr);
}

TEST_F(TemplateRegistryTest, APoolReusesRowsAndForgetsDestroyedOnes) {
    auto& container = RectTransform::Create("Pool", &canvas);
    auto& list = RectTransform::Create("List", &canvas);
    // The pool makes rows through this function, with its container as their parent.
    ObjectPool<RowView> pool(container, [this](RectTransform& parent) -> RowView& { return registry.Instantiate<RowView>("Row", &parent); });
    pool.Prewarm(2);
    EXPECT_EQ(pool.IdleCount(), 2u);
    // Idle rows wait inactive under the container; Pull activates them.
    EXPECT_FALSE(container.Child(0).Owner().ActiveSelf());

    RowView& first = pool.Pull();
    EXPECT_TRUE(first.Owner().ActiveSelf());
    // A pulled row may be moved elsewhere, since Push brings it back under the container.
    first.Owner().SetParent(&list.Owner());
    RowView& second = pool.Pull();
    RowView& third = pool.Pull();  // none idle: a new one
    EXPECT_EQ(pool.CreatedCount(), 3u);

    pool.Push(first);
    // A second push of an idle row is ignored. Otherwise two later pulls could hand out the same
    // row.
    pool.Push(first);
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(first.Owner().Parent(), &container.Owner());
    EXPECT_FALSE(first.Owner().ActiveSelf());
    EXPECT_EQ(&pool.Pull(), &first);

    pool.Push(second);
    // Destroyed while idle. With `first` and `third` in use, the next Pull has nothing left to
    // reuse and makes the fourth row.
    second.Owner().Destroy();
    ui.Frame();
    EXPECT_NE(&pool.Pull(), &third);  // the destroyed one is skipped for a new one
    EXPECT_EQ(pool.CreatedCount(), 4u);
    EXPECT_THROW(pool.Prewarm(-1), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Platform::Ui
