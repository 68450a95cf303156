/*
 * Drives the main screen's model through its public clicks and checks what reaches the UI manager,
 * the analytics and the model's own data. Each Rig builds a world and a model around the fixture's
 * single UI recorder, so calls from several rigs collect in one list and are cleared where an
 * exact list is compared. A tap on a bottom tab hides the current screen, shows the next one and
 * reports the change, unless the tab is locked or absent. Other tests follow the badges and the
 * event tab's text as resources, unlocks and time change.
 */
#include "UI/Models/CommonScreen/CommonScreenModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Logic/Models/Game/Kingdom/KingdomModel.h"
#include "Modules/Scenarios/ShowShopWithCategory.h"
#include "UI/Models/Managers/ManagersScreenModel.h"
#include "UI/Models/PlayerInfo/PlayerInfoModel.h"
#include "UI/Models/Settings/SettingsModel.h"
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"
#include "UI/Screens/Events/EventExitModel.h"
#include "UI/Screens/Events/EventInfoModel.h"
#include "UI/Screens/Events/EventScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/FakeUIManager.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/RecordingScenarioExecutor.h"
#include "support/CommonScreenWorld.h"
#include "support/TableLocalesProvider.h"
#include "support/TestWorld.h"
#include "time/LocalTimeZone.h"

namespace UI::Models::CommonScreen {
namespace {

namespace M = GameLogic::Modules;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using NewLogic::TypedEntities::Features;
using Type = BottomPanelElementType;
using Rig = Support::CommonScreenWorld;
using Support::kAllTabs;
using TypedEntities::ItemId;
using Call = Support::FakeUIManager::Call;

class CommonScreenModelTest : public testing::Test {
protected:
    // Each event state has its own word, so an expected text also tells which state produced it.
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({{"basement.event.exit", "Leave"},
                                                                         {"basement.event.complete", "Rewards"},
                                                                         {"basement.event.enter", "Enter"},
                                                                         {"basement.event.begin", "Soon"}})};
    // Declared before the UI object, which is created as part of this headless application and
    // must not outlive it.
    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
};

// Builds the expected record for a screen: the recorder stores the method name and the model's
// type, so no model instance is needed for the comparison.
template <typename T>
Call Show() {
    return {"Show", typeid(T)};
}
template <typename T>
Call Hide() {
    return {"Hide", typeid(T)};
}
using Production = Screens::ProductionScreen::ProductionScreenModel;
using Kingdom = Logic::Models::Game::Kingdom::KingdomModel;
using Managers = Managers::ManagersScreenModel;
using BattlePass = Screens::BattlePass::BattlePassScreenModel;
using EventScreen = Screens::Events::EventScreenModel;
using Shop = Screens::Shop::ShopScreenModel;

TEST_F(CommonScreenModelTest, TheTabSwitchShowsOneTabScreenAndReportsIt) {
    // One row describes a fresh world, the taps that lead up to the checked one, and the state
    // afterwards. Selection and SelectedElement are separate because they can differ: with the
    // leave dialog open, the selected tab is None while the Event element is marked.
    struct Case {
        const char* Name;
        bool EventWorld;
        Features Unlocked;
        std::vector<Type> Before;  // taps before the one checked
        Type Tap;
        std::vector<Call> Calls;
        std::vector<std::string> Events;
        Type Selection;
        std::optional<Type> SelectedElement;  // the one element with IsSelected, if any
    };
    // In "kingdom again" the first tap on Industry shows the kingdom. The second tap on the same
    // tab switches it off: the kingdom is hidden, production returns and the selection goes back
    // to None. Production is thus the screen behind "no tab", which is also why a tap on None from
    // the managers leads there. In an event world the Event tab opens the leave dialog instead of
    // a screen: it first hides an open tab screen, leaves production where it is and reports
    // nothing to analytics.
    const std::vector<Case> cases = {
        {"locked tab", false, Features::Store, {}, Type::Industry, {}, {}, Type::None, std::nullopt},
        {"kingdom", false, kAllTabs, {}, Type::Industry, {Hide<Production>(), Show<Kingdom>()}, {"m_kingdom_tap"}, Type::Industry, Type::Industry},
        {"kingdom again", false, kAllTabs, {Type::Industry}, Type::Industry, {Hide<Kingdom>(), Show<Production>()}, {"m_production_tap"}, Type::None, std::nullopt},
        {"managers", false, kAllTabs, {}, Type::Cards, {Hide<Production>(), Show<Managers>()}, {"m_helpers_tap"}, Type::Cards, Type::Cards},
        {"kingdom to battle pass", false, kAllTabs, {Type::Industry}, Type::BattlePass, {Hide<Kingdom>(), Show<BattlePass>()}, {"m_battlepass_tap"}, Type::BattlePass, Type::BattlePass},
        {"shop to event", false, kAllTabs, {Type::Shop}, Type::Event, {Hide<Shop>(), Show<EventScreen>()}, {"m_event_tap"}, Type::Event, Type::Event},
        {"event to shop", false, kAllTabs, {Type::Event}, Type::Shop, {Hide<EventScreen>(), Show<Shop>()}, {"m_store_tap"}, Type::Shop, Type::Shop},
        {"managers to production", false, kAllTabs, {Type::Cards}, Type::None, {Hide<Managers>(), Show<Production>()}, {"m_production_tap"}, Type::None, std::nullopt},
        {"event world: leave dialog over production", true, kAllTabs, {}, Type::Event, {Show<Screens::Events::EventExitModel>()}, {}, Type::None, Type::Event},
        {"event world: leave dialog from the kingdom", true, kAllTabs, {Type::Industry}, Type::Event, {Hide<Kingdom>(), Show<Screens::Events::EventExitModel>()}, {}, Type::None, Type::Event},
        {"event world has no battle pass", true, kAllTabs, {Type::Industry}, Type::BattlePass, {}, {}, Type::Industry, Type::Industry},
        {"outside the enumeration", false, kAllTabs, {}, static_cast<Type>(9), {}, {}, Type::None, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new world for each row keeps selections and unlocks from leaking into the next one.
        Rig rig(ui, c.EventWorld, c.Unlocked);
        auto& model = *rig.model;
        for (const Type tap : c.Before) model.BottomElementClicked(tap);
        // Drops the calls of the preparing taps and of earlier rows, since the recorder is shared.
        // The analytics are cleared for the same reason, so both lists hold the checked tap alone.
        ui.Calls.clear();
        rig.analytics->Clear();
        Platform::ScopedEngineLogCapture log;
        model.BottomElementClicked(c.Tap);
        EXPECT_EQ(ui.Calls, c.Calls);
        EXPECT_EQ(rig.analytics->Names(), c.Events);
        EXPECT_EQ(model.Data().SelectedBottomElement().Value(), c.Selection);
        // An empty optional equals no type, so a row with std::nullopt demands that every element
        // is unselected. Otherwise exactly the named element may be selected.
        for (const auto& [type, element] : model.Data().BottomElements())
            EXPECT_EQ(element->IsSelected().Value(), c.SelectedElement == type) << static_cast<int>(type);
        // Works in both directions: the message is required for the value 9 and forbidden for the
        // real tabs, including locked ones.
        EXPECT_EQ(log.Contains("no tab 9"), static_cast<int>(c.Tap) == 9);
    }
}

TEST_F(CommonScreenModelTest, TheEventTabOpensTheEventInfoOverTheEventScreenWhenItsRewardWaits) {
    Rig rig(ui);
    // With an event state in place and one second passed, the schedule offers a reward to collect.
    // The assertion after it separates a broken setup from a broken tab switch.
    GameLogic::StateFactory::CreateEventState(*rig.world.state, *rig.world.balance, *rig.world.clock);
    rig.Wait(1);
    ASSERT_TRUE(rig.Get<M::Events::IEventScheduleModule>()->CanCollect().Value());
    rig.model->BottomElementClicked(Type::Event);
    // Order matters: the info dialog comes after the event screen so that it lies on top. The
    // second Show adds no analytics event of its own.
    EXPECT_EQ(ui.Calls, (std::vector<Call>{Hide<Production>(), Show<EventScreen>(), Show<Screens::Events::EventInfoModel>()}));
    EXPECT_EQ(rig.analytics->Names(), std::vector<std::string>{"m_event_tap"});
}

TEST_F(CommonScreenModelTest, TheDataSharesTheAmountsAndListsTheTabsInOrder) {
    // Reads the keys in the order the data lists them, since the order of the tabs is part of what
    // is checked.
    const auto types = [](const CommonScreenModel& model) {
        std::vector<Type> types;
        for (const auto& entry : model.Data().BottomElements()) types.push_back(entry.first);
        return types;
    };
    Rig main(ui);
    EXPECT_EQ(types(*main.model), (std::vector<Type>{Type::Industry, Type::Cards, Type::BattlePass, Type::Event, Type::Shop}));
    const auto& data = main.model->Data();
    EXPECT_EQ(data.PrimaryItem(), ItemId("gold"));
    EXPECT_EQ(data.SoftItem(), ItemId("cash"));
    EXPECT_EQ(data.HardItem(), ItemId("hardcurrency"));
    auto resources = main.Get<M::Resource::IResourceModule>();
    // Addresses are compared, not amounts: the data must hand out the resource module's own
    // observable objects. A copy with an equal amount would pass a value check and then miss later
    // changes.
    EXPECT_EQ(&data.Trade(), &resources->GetResource(ItemId("gold")));
    EXPECT_EQ(&data.Science(), &resources->GetResource(ItemId("cash")));
    EXPECT_EQ(&data.Premium(), &resources->GetResource(ItemId("hardcurrency")));
    EXPECT_EQ(&data.Rank(), &main.Get<M::Rank::IRankModule>()->Rank());

    // The event world lists four tabs: BattlePass is left out altogether, not just locked.
    Rig inEvent(ui, true);
    EXPECT_EQ(types(*inEvent.model), (std::vector<Type>{Type::Industry, Type::Cards, Type::Event, Type::Shop}));
}

TEST_F(CommonScreenModelTest, TheIndustryBadgeWaitsForTheUnlockAndTheCardsBadgeDoesNot) {
    Rig rig(ui, false, Features::None);
    const auto& industry = *rig.model->Data().FindElement(Type::Industry);
    const auto& cards = *rig.model->Data().FindElement(Type::Cards);
    auto trader = rig.Get<M::Trade::ITradeModule>()->FindTrader(ItemId("copper"));
    auto resources = rig.Get<M::Resource::IResourceModule>();

    // Exactly the price is enough, as the assertion on CanTrade confirms. The trade is affordable
    // while its tab is locked, and the badge must stay at 0.
    resources->SetAmount(ItemId("copper"), trader->NextPrice().Value());
    ASSERT_TRUE(trader->CanTrade().Value());
    EXPECT_TRUE(industry.IsLocked().Value());
    EXPECT_EQ(industry.NotificationsCounter().Value(), 0);
    rig.Get<M::IFeaturesModule>()->Activate(Features::Trades);
    EXPECT_FALSE(industry.IsLocked().Value());
    EXPECT_EQ(industry.NotificationsCounter().Value(), 0) << "not recounted at the unlock";
    // The badge is counted when affordability changes, not when the tab unlocks. Taking the copper
    // away and giving it back produces such a change, and this time the tab is open, so the count
    // becomes 1.
    resources->SetAmount(ItemId("copper"), BigDouble(0.0));
    EXPECT_EQ(industry.NotificationsCounter().Value(), 0);
    resources->SetAmount(ItemId("copper"), trader->NextPrice().Value());
    EXPECT_EQ(industry.NotificationsCounter().Value(), 1);

    auto researchers = rig.Get<M::Researchers::IResearchersModule>();
    // The expected count is taken from the researchers themselves, so the test does not depend on
    // how many of them the balance makes upgradable.
    const auto upgradable = [&] {
        int count = 0;
        for (const auto& each : researchers->Researchers()) count += each->CanUpgrade().Value() ? 1 : 0;
        return count;
    };
    resources->AddAmount(ItemId("r1"), BigDouble(3.0));
    resources->SetAmount(ItemId("cash"), BigDouble(100.0));
    // Without this check a badge stuck at 0 would match a count of 0 and the comparison below
    // would prove nothing.
    ASSERT_GT(upgradable(), 0);
    EXPECT_TRUE(cards.IsLocked().Value());
    EXPECT_EQ(cards.NotificationsCounter().Value(), upgradable());
}

TEST_F(CommonScreenModelTest, TheEventTabTextFollowsTheEvent) {
    Rig rig(ui);
    const auto& element = *rig.model->Data().FindElement(Type::Event);
    auto schedule = rig.Get<M::Events::IEventScheduleModule>();
    EXPECT_EQ(rig.Text(), "") << "the fair is two hours away: the countdown shows";
    // Text and countdown share the tab: while the text is empty, the element passes on the
    // schedule's time to start.
    EXPECT_EQ(element.ExpirationTime().Value(), schedule->TimeToStart().Value());
    // Two hours and one minute, given in seconds, land just after the start of the fair instead of
    // on its edge.
    rig.Wait(2 * 3600 + 60);
    EXPECT_EQ(rig.Text(), "Enter");
    rig.Wait(2 * 3600);  // the fair ends while the world stays loaded; the next is a week away
    // The schedule counts down to the next fair again, and the element follows it, yet the text
    // stays "Enter". The countdown alone therefore does not decide the text.
    ASSERT_TRUE(schedule->TimeToStart().Value().has_value());
    EXPECT_EQ(rig.Text(), "Enter");
    EXPECT_EQ(element.ExpirationTime().Value(), schedule->TimeToStart().Value());
    // A reward to collect outranks the waiting state: the time to start was just shown to be set,
    // and the text still becomes "Rewards".
    GameLogic::StateFactory::CreateEventState(*rig.world.state, *rig.world.balance, *rig.world.clock);
    rig.Wait(1);
    ASSERT_TRUE(schedule->CanCollect().Value());
    EXPECT_EQ(rig.Text(), "Rewards");

    // Inside the event world the tab is the way out, so it reads "Leave" and has no countdown.
    Rig inEvent(ui, true);
    EXPECT_EQ(inEvent.Text(), "Leave");
    EXPECT_FALSE(inEvent.model->Data().FindElement(Type::Event)->ExpirationTime().Value());
}

TEST_F(CommonScreenModelTest, PlayerInfoSettingsAndShortcuts) {
    using Logic::Models::Game::Shop::ShopCategory;
    Rig main(ui);
    main.model->ShowPlayerInfo();
    main.model->Settings();
    // The three shortcuts run scenarios and do not show a screen themselves, which is why the UI
    // list below holds just the first two calls.
    main.model->MoreTrade();
    main.model->MoreScience();
    main.model->MoreCrystals();
    EXPECT_EQ(ui.Calls, (std::vector<Call>{Show<PlayerInfo::PlayerInfoModel>(), Show<Settings::SettingsModel>()}));
    std::vector<ShopCategory> categories;
    for (const auto& scenario : main.executor->Of<::Modules::Scenarios::ShowShopWithCategory>()) {
        ASSERT_TRUE(scenario);
        categories.push_back(scenario->Category());
    }
    // The order follows the calls above: trade leads to TimeWrap, science to ManaOrEfir, crystals
    // to Crystals.
    EXPECT_EQ(categories, (std::vector{ShopCategory::TimeWrap, ShopCategory::ManaOrEfir, ShopCategory::Crystals}));

    // The recorder still holds the first rig's calls. In the event world the same method opens the
    // event info in place of the player info.
    ui.Calls.clear();
    Rig inEvent(ui, true);
    inEvent.model->ShowPlayerInfo();
    EXPECT_EQ(ui.Calls, std::vector<Call>{Show<Screens::Events::EventInfoModel>()});
}

TEST_F(CommonScreenModelTest, AnElementsClickRunsTheSwitch) {
    // Only the trades are unlocked, so one world offers both a locked tab, Shop, and an open one,
    // Industry. The element's own Click must respect the lock just as the model's method does.
    Rig rig(ui, false, Features::Trades);
    rig.model->Data().FindElement(Type::Shop)->Click();
    EXPECT_TRUE(ui.Calls.empty()) << "the shop is locked";
    rig.model->Data().FindElement(Type::Industry)->Click();
    EXPECT_EQ(rig.model->Data().SelectedBottomElement().Value(), Type::Industry);
}

}  // namespace
}  // namespace UI::Models::CommonScreen
