#include "UI/Screens/CommonScreen/CommonScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Balance/GameBalance.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Modules/Scenarios/ShowShopWithCategory.h"
#include "UI/Models/PlayerInfo/PlayerInfoModel.h"
#include "UI/Models/Settings/SettingsModel.h"
#include "engine/GameObject.h"
#include "support/CommonScreenWorld.h"
#include "support/FakeUIManager.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::CommonScreen {
namespace {

namespace M = GameLogic::Modules;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using NewLogic::TypedEntities::Features;
using Type = Models::CommonScreen::BottomPanelElementType;
using TypedEntities::ItemId;

constexpr const char* Root = "UIRoot/Screens/CommonScreen/";
const char* const kTabs[] = {"Industry", "Cards", "BattlePass", "Event", "Shop"};

// The "CommonScreen" of the UI root, shown, bound to a tab bar model over a whole world (which
// reports to a FakeUIManager).
class CommonScreenTest : public testing::Test {
protected:
    CommonScreenTest() {
        screen.Owner().SetActive(true);
        world.ui.Frame();
    }
    // The screen lets go of the model before the model's world ends.
    ~CommonScreenTest() override { screen.Bind(nullptr); }

    // A model over the main world (or its event world) with the given tabs unlocked, bound.
    // A second rank, so that the rank can change.
    Support::CommonScreenWorld& Bind(bool eventWorld = false, Features features = Support::kAllTabs) {
        rig = std::make_unique<Support::CommonScreenWorld>(fake, eventWorld, features, [](Balance::GameBalance& balance) {
            Balance::RankData second;
            second.Rank = TypedEntities::Level(2);
            balance.Ranks->push_back(second);
        });
        screen.Bind(rig->model);
        world.ui.Frame();
        return *rig;
    }
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(Root + path); }
    bool Active(const std::string& path) { return Node(path).Owner().ActiveSelf(); }
    std::string TextAt(const std::string& path) { return world.ui.TextOf(Node(path)); }
    std::string SpriteAt(const std::string& path) { return Node(path).Owner().GetComponent<Platform::Ui::Image>()->Sprite(); }
    // Which locked hints show, by bound position: "1" or "0".
    std::string Hints() {
        std::string shown;
        for (auto* hint : Node("LockedHints").Children()) shown += hint->Owner().ActiveSelf() ? '1' : '0';
        return shown;
    }
    void Tap(const std::string& path) {
        world.ui.Tap(Node(path));
        world.ui.Frame();
    }
    Type Selected() { return rig->model->Data().SelectedBottomElement().Value(); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain, {{"tabbar.locked", "Opens later"}},
                                   [](Platform::Ui::TemplateRegistry& registry) { CommonScreen::Register(registry); }};
    CommonScreen& screen = *world.ui.Get("UIRoot/Screens/CommonScreen").Owner().GetComponent<CommonScreen>();
    Support::FakeUIManager& fake = Platform::Engine::GameObject::Create("Fake").AddComponent<Support::FakeUIManager>();
    std::unique_ptr<Support::CommonScreenWorld> rig;
};

TEST_F(CommonScreenTest, TheTopBarShowsTheRankAndTheThreeAmountsAndFollowsThem) {
    auto& main = Bind();
    EXPECT_EQ(SpriteAt("Top/Trade/Icon"), "item:gold");
    EXPECT_EQ(SpriteAt("Top/Science/Icon"), "item:cash");
    EXPECT_EQ(SpriteAt("Top/Crystals/Icon"), "item:hardcurrency");
    EXPECT_EQ(TextAt("Top/PlayerInfo/Rank"), "1");
    EXPECT_EQ(SpriteAt("Top/PlayerInfo/Crown"), "rank:1");

    auto resources = main.Get<M::Resource::IResourceModule>();
    struct Case {
        const char* Item;
        double Amount;
        const char* Label;
        const char* Text;
    };
    const Case cases[] = {{"gold", 1500.0, "Top/Trade/Amount", "1,500"},
                          {"gold", 2.5e9, "Top/Trade/Amount", "2.50 B"},
                          {"cash", 42.0, "Top/Science/Amount", "42"},
                          {"hardcurrency", 7.0, "Top/Crystals/Amount", "7"}};
    for (const auto& c : cases) {
        resources->SetAmount(ItemId(c.Item), BigDouble(c.Amount));
        EXPECT_EQ(TextAt(c.Label), c.Text) << c.Item << " " << c.Amount;
    }
    // The icons were set once and stay.
    EXPECT_EQ(SpriteAt("Top/Trade/Icon"), "item:gold");

    main.Get<M::Rank::IRankModule>()->RankUp();
    EXPECT_EQ(TextAt("Top/PlayerInfo/Rank"), "2");
    EXPECT_EQ(SpriteAt("Top/PlayerInfo/Crown"), "rank:2");
}

TEST_F(CommonScreenTest, InTheEventWorldTheBattlePassTabHidesAndLaterHintsGoByBoundPosition) {
    // Every tab locked but the industry's: a tap on a locked tab shows its hint.
    Bind(true, Features::Trades);
    EXPECT_FALSE(Active("Bottom/BattlePass"));
    for (const char* tab : {"Industry", "Cards", "Event", "Shop"}) EXPECT_TRUE(Active(std::string("Bottom/") + tab)) << tab;

    // The event tab is the third bound tab: it takes the third hint, the shop the fourth.
    Tap("Bottom/Event");
    EXPECT_EQ(Hints(), "00100");
    Tap("Bottom/Shop");
    EXPECT_EQ(Hints(), "00010");
    // The hint stands over the tab that was tapped.
    const float hintCentre = Node("LockedHints/Hint3").WorldRect().Center().X;
    EXPECT_NEAR(hintCentre, std::min(Node("Bottom/Shop").WorldRect().Center().X, 1080.0f - 160.0f), 1.0f);
    EXPECT_EQ(Selected(), Type::None) << "a locked tab does not switch";
}

TEST_F(CommonScreenTest, ATapSwitchesTheTabFirstThenHidesTheOtherHints) {
    Bind(false, Features::Trades | Features::Store);
    Tap("Bottom/Cards");  // locked
    EXPECT_EQ(Hints(), "01000");

    // While the model switches to the shop, the cards' hint still shows.
    std::string hintsAtSwitch;
    auto watch = rig->model->Data().SelectedBottomElement().Subscribe([&](Type type) {
        if (type == Type::Shop) hintsAtSwitch = Hints();
    });
    Tap("Bottom/Shop");
    EXPECT_EQ(Selected(), Type::Shop);
    EXPECT_EQ(hintsAtSwitch, "01000");
    EXPECT_EQ(Hints(), "00000");
}

TEST_F(CommonScreenTest, ABindAgainLeavesOneHandlerPerTabAndButtonAndHidesTheHints) {
    Bind(false, Features::Trades | Features::Store);
    Tap("Bottom/Cards");
    ASSERT_EQ(Hints(), "01000");
    screen.Bind(rig->model);
    EXPECT_EQ(Hints(), "00000");

    // One tap selects the tab; a doubled handler would select it and go back to production.
    Tap("Bottom/Industry");
    EXPECT_EQ(Selected(), Type::Industry);
    Tap("Top/Trade");
    EXPECT_EQ(rig->executor->scenarios.size(), 1u);
}

TEST_F(CommonScreenTest, TheFiveShortcutsReachTheirCommands) {
    using Logic::Models::Game::Shop::ShopCategory;
    using Call = Support::FakeUIManager::Call;
    auto& main = Bind();
    Tap("Top/PlayerInfo");
    Tap("Top/Settings");
    EXPECT_EQ(fake.Calls, (std::vector<Call>{{"Show", typeid(Models::PlayerInfo::PlayerInfoModel)},
                                             {"Show", typeid(Models::Settings::SettingsModel)}}));
    Tap("Top/Trade");
    Tap("Top/Science");
    Tap("Top/Crystals");
    std::vector<ShopCategory> categories;
    for (const auto& scenario : main.executor->Of<::Modules::Scenarios::ShowShopWithCategory>()) {
        ASSERT_TRUE(scenario);
        categories.push_back(scenario->Category());
    }
    EXPECT_EQ(categories, (std::vector{ShopCategory::TimeWrap, ShopCategory::ManaOrEfir, ShopCategory::Crystals}));
}

}  // namespace
}  // namespace UI::Screens::CommonScreen
