/*
 * Binds one row of an event list to fake data and checks that its texts, icon and shading follow
 * the data. The fixture builds the row under a canvas, a test passes shared data to Init, and
 * later changes to the data's properties must show without another Init. A second Init or a
 * Dispose has to cut the row off from the data it showed before.
 */
#include "UI/Views/EventListItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/HeadlessApplication.h"
#include "rx/ReactiveProperty.h"
#include "ui/UiTestDriver.h"

namespace UI::Views {
namespace {

using Platform::Rx::IReadOnlyReactiveProperty;
using Platform::Rx::ReactiveProperty;

// The public properties are the same objects that the getters return, so setting one plays the
// part of the game changing a value.
class FakeEventRow final : public IEventListItemData {
public:
    explicit FakeEventRow(std::string name, Sprite icon = "chest-common") : Name(std::move(name)), _icon(std::move(icon)) {}

    const IReadOnlyReactiveProperty<std::string>& Header() const override { return Place; }
    const IReadOnlyReactiveProperty<std::string>& RankName() const override { return Name; }
    const IReadOnlyReactiveProperty<std::string>& RankSubText() const override { return SubText; }
    const IReadOnlyReactiveProperty<bool>& ShowSubText() const override { return ShowSub; }
    const IReadOnlyReactiveProperty<bool>& IsActive() const override { return Active; }
    const Sprite& RewardIcon() const override { return _icon; }
    const IReadOnlyReactiveProperty<std::string>& RewardText() const override { return Reward; }

    ReactiveProperty<std::string> Place{std::string("#1")};
    ReactiveProperty<std::string> Name;
    ReactiveProperty<std::string> SubText{std::string("1,200 tokens")};
    ReactiveProperty<bool> ShowSub{true};
    ReactiveProperty<bool> Active{true};
    ReactiveProperty<std::string> Reward{std::string("x3")};

private:
    // The icon is a plain value with no change notification, unlike the other fields, so a
    // different icon needs a new row object.
    Sprite _icon;
};

class EventListItemTest : public testing::Test {
protected:
    EventListItemTest() {
        // Runs after the member initializers, so the row is already built when it gets its size,
        // and the frame follows both.
        root.Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 130.0f});
        ui.Frame();
    }
    // Reads the node's own flag and ignores its parents, which is enough for the direct children
    // of the row used here.
    bool Shown(const char* path) { return ui.Get(root, path).Owner().ActiveSelf(); }
    std::string TextAt(const char* path) { return ui.TextOf(ui.Get(root, path)); }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& root = Platform::Ui::RectTransform::Create("Row", &canvas);
    EventListItem& view = EventListItem::Build(root);
};

TEST_F(EventListItemTest, ShowsTheRowAndFollowsItsValues) {
    auto row = std::make_shared<FakeEventRow>("Lantern Keepers");
    view.Init(row);
    EXPECT_EQ(TextAt("Header"), "#1");
    EXPECT_EQ(TextAt("RankName"), "Lantern Keepers");
    EXPECT_EQ(TextAt("Tokens"), "1,200 tokens");
    EXPECT_EQ(TextAt("RewardText"), "x3");
    EXPECT_EQ(ui.SpriteOf(ui.Get(root, "RewardIcon").Path()), "chest-common");
    EXPECT_TRUE(Shown("RewardIcon"));
    EXPECT_TRUE(Shown("Tokens"));
    // The shading is the inverse of IsActive: an active row is not darkened.
    EXPECT_FALSE(Shown("Darken"));

    row->Active.Set(false);
    row->ShowSub.Set(false);
    row->Place.Set("#4");
    EXPECT_TRUE(Shown("Darken"));
    EXPECT_FALSE(Shown("Tokens"));
    EXPECT_EQ(TextAt("Header"), "#4");
}

TEST_F(EventListItemTest, ARebindReleasesThePreviousRowAndARewardWithoutIconHidesTheIcon) {
    auto first = std::make_shared<FakeEventRow>("Lantern Keepers");
    auto second = std::make_shared<FakeEventRow>("Reed Cutters", std::nullopt);
    view.Init(first);
    view.Init(second);
    EXPECT_FALSE(Shown("RewardIcon"));
    // Both changes would be visible if the first row were still bound: another name, and the
    // shading switched on.
    first->Name.Set("Changed");
    first->Active.Set(false);
    EXPECT_EQ(TextAt("RankName"), "Reed Cutters");
    EXPECT_FALSE(Shown("Darken"));

    view.Dispose();
    second->Name.Set("After");
    // Dispose stops the updates but does not blank the row, so the last text stays.
    EXPECT_EQ(TextAt("RankName"), "Reed Cutters");
}

}  // namespace
}  // namespace UI::Views
