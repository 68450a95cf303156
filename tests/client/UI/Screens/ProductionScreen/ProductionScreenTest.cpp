/*
 * Runs the production screen on the loaded UI root with its real model, and checks what a player
 * would see and tap. A test changes the model or the scripted modules, lets frames pass, and then
 * reads the visibility, text or colour of nodes found by path. Taps go the other way, from a node
 * through the screen into the model, and dialogs end up in the fixture's recorder. State set
 * before binding is what the screen starts from, and the tests tell that apart from changes made
 * later.
 */
#include "UI/Screens/ProductionScreen/ProductionScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UI/Screens/Caravan/CaravanModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenStyle.h"
#include "UI/Text/Formatter.h"
#include "UI/Screens/ProductionScreen/ProductionScreenWorld.h"

namespace UI::Screens::ProductionScreen {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using NewLogic::TypedEntities::Features;
using TypedEntities::ItemId;

// Ends in a slash so that a child's path can follow directly. It is a plain pointer, so one side
// of a `+` has to be a std::string, hence the conversions further down.
constexpr const char* Root = "UIRoot/Screens/ProductionScreen/";

// The screen of the UI root, bound through the screen manager as the game does it; its dialogs go
// to the fixture's recorder.
class ProductionScreenTest : public testing::Test {
protected:
    // The redirect comes last, so the recorder is the manager the model is left with. Frames then
    // run so that the screen has settled before a test looks at it.
    void Bind() {
        model = f.MakeModel();
        f.world.manager->Bind(model);
        f.world.manager->Show<ProductionScreenModel>();
        f.Redirect(*model);
        f.world.ui.Frames(2);
    }
    Platform::Ui::RectTransform& Node(const std::string& path) { return f.world.ui.Get(Root + path); }
    // Takes the parents into account: a node that is switched on under a hidden parent reads as
    // not active.
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    // Missions view, "more missions" flag, "locked" flag, rank progress (the hide-list): 1 shown, 0 hidden.
    std::string Panel() {
        // One digit for each path, in the order of the list below: "1001" means that the mission
        // rows and the rank progress are shown and the two flags are hidden.
        std::string shown;
        for (const char* path : {"Missions", "MoreMissions", "LockedMissions", "Rank"}) shown += Active(path) ? '1' : '0';
        return shown;
    }
    // Works before Bind, to set the starting state, as well as after it, to change a live screen.
    std::shared_ptr<CoreTests::FakeMission> AddMission(const char* id) {
        auto mission = std::make_shared<CoreTests::FakeMission>(id);
        f.missions->active.Add(mission);
        return mission;
    }

    // One world at a time (one application): a table test drops the fixture's first.
    std::unique_ptr<ProductionScreenTests::ProductionScreenWorld> world = std::make_unique<ProductionScreenTests::ProductionScreenWorld>();
    // Bound to the world above, so it must stay declared after it and must not be used once a test
    // has reset `world`.
    ProductionScreenTests::ProductionScreenWorld& f = *world;
    std::shared_ptr<ProductionScreenModel> model;
};

TEST_F(ProductionScreenTest, IsTheScreenTheManagerShowsForTheModel) {
    Bind();
    EXPECT_TRUE(f.world.manager->IsShown<ProductionScreenModel>());
    EXPECT_TRUE(Active("List"));
}

TEST_F(ProductionScreenTest, TheMissionPanelFollowsTheStatusAndAnAirDropHidesTheRowsWhileItWaits) {
    struct Case {
        const char* name;
        bool feature;  // the Missions feature
        int missions;  // active missions at binding
        const char* bound;     // Panel() right after binding
        const char* withDrop;  // while a drop waits
        const char* afterDrop; // once it is taken
    };
    // For active missions a drop changes "1001" to "0001" and back: it hides the rows but leaves
    // the rank. The locked panel reads "0010" throughout, so a drop's arrival and departure must
    // not bring the rows out.
    const Case cases[] = {
        // The drop's handler runs after the status's: bound while Completed hides the rows.
        {"completed", true, 0, "0100", "0100", "0100"},
        {"active", true, 2, "1001", "0001", "1001"},
        {"locked", false, 1, "0010", "0010", "0010"},
    };
    // From here on `f` and the fixture's helpers refer to a destroyed world. The loop therefore
    // uses its own `world`, which hides the member, and its own `panel`.
    world.reset();
    for (const auto& c : cases) {
        ProductionScreenTests::ProductionScreenWorld world;
        if (c.feature) world.features->Activate(Features::Missions);
        for (int i = 0; i < c.missions; ++i) world.missions->active.Add(std::make_shared<CoreTests::FakeMission>(("m" + std::to_string(i)).c_str()));
        // Feature and missions are set before this point, so the first comparison sees them as the
        // state at binding and not as a later change.
        auto bound = world.MakeModel();
        world.world.manager->Bind(bound);
        world.world.manager->Show<ProductionScreenModel>();
        world.world.ui.Frame();
        const auto panel = [&] {
            std::string shown;
            for (const char* path : {"Missions", "MoreMissions", "LockedMissions", "Rank"})
                shown += world.world.ui.Get(std::string(Root) + path).Owner().ActiveInHierarchy() ? '1' : '0';
            return shown;
        };
        EXPECT_EQ(panel(), c.bound) << c.name;
        world.caravan->Offer("gold", 10.0, false);
        world.world.ui.Frame();
        EXPECT_EQ(panel(), c.withDrop) << c.name;
        EXPECT_TRUE(world.world.ui.Get(std::string(Root) + "Caravan").Owner().ActiveInHierarchy()) << c.name;
        // Taking the reward ends the wait, after which the marker goes away and the panel returns
        // to what its status asks for.
        world.caravan->TakeReward(Balance::ItemQuantity(ItemId("gold"), BigDouble(10.0)));
        world.world.ui.Frame();
        EXPECT_EQ(panel(), c.afterDrop) << c.name;
        EXPECT_FALSE(world.world.ui.Get(std::string(Root) + "Caravan").Owner().ActiveInHierarchy()) << c.name;
    }
}

TEST_F(ProductionScreenTest, ALaterChangeToCompletedShowsTheMissionViewWithTheMoreFlag) {
    f.features->Activate(Features::Missions);
    AddMission("m1");
    Bind();
    EXPECT_EQ(Panel(), "1001");
    // Completed is reached here while the screen is bound, so the status alone is handled and the
    // rows stay: "1100". A screen bound when already Completed reads "0100", as in the table
    // above.
    f.missions->active.RemoveAt(0);
    f.world.ui.Frame();
    EXPECT_EQ(Panel(), "1100");
}

// forge costs cash to unlock (a debt is too little); farmland is open.
TEST_F(ProductionScreenTest, TheUnlockPanelFollowsTheSelectedIndustryAndItsTapPays) {
    Bind();
    const auto cash = [&](double amount) { f.world.Resources()->SetAmount(ItemId("cash"), BigDouble(amount)); };
    cash(-1.0);
    auto& data = model->Data();
    model->OnIndustrySelect(f.IndexOf("forge"));
    f.world.ui.Frame();
    ASSERT_TRUE(Active("Unlock"));
    // Compared with the formatted price from the data, so the check does not depend on the amount
    // itself.
    EXPECT_EQ(f.world.ui.TextOf(Root + std::string("Unlock/Price")), Text::Formatter::Format(data.UnlockPrice().Value()));
    EXPECT_EQ(f.world.ui.ColorOf(Root + std::string("Unlock/Button")), ProductionScreenStyle::Grey);
    // Grey does not stop the tap from being sent, so this shows that an unaffordable unlock is
    // refused and not merely drawn differently.
    f.world.ui.Tap(Node("Unlock/Button"));
    EXPECT_TRUE(data.IsIndustryLocked().Value()) << "too little cash: nothing paid";
    // Brings the cash up to exactly what is needed. A frame passes before the colour is read and
    // the button is tapped again.
    cash(0.0);
    f.world.ui.Frame();
    EXPECT_EQ(f.world.ui.ColorOf(Root + std::string("Unlock/Button")), ProductionScreenStyle::Green);
    f.world.ui.Tap(Node("Unlock/Button"));
    f.world.ui.Frame();
    EXPECT_FALSE(data.IsIndustryLocked().Value());
    EXPECT_FALSE(Active("Unlock"));

    model->OnIndustrySelect(f.IndexOf("farmland"));
    f.world.ui.Frame();
    EXPECT_FALSE(Active("Unlock"));
}

TEST_F(ProductionScreenTest, ACaravanTapOpensOneAirDropDialog) {
    Bind();
    f.caravan->Offer("gold", 10.0, false);
    f.caravan->SetProgress(1.0f);
    f.world.ui.Frames(2);
    f.world.ui.Tap(Node("Caravan/Marker/Button"));
    // The exact count matters: one tap must not open the dialog twice.
    ASSERT_EQ(f.dialogs.ShownModels.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<Caravan::CaravanModel>(f.dialogs.ShownModels[0]), nullptr);
}

TEST_F(ProductionScreenTest, TheListShowsTheSelectedIndustrysGeneratorsAndTheTabsOneRow) {
    Bind();
    model->OnIndustrySelect(f.IndexOf("vale"));
    f.world.ui.Frame();
    const auto& content = Node("List/Content");
    int shown = 0;
    // Counts the rows that are switched on rather than the children, so a spare row kept hidden in
    // the list does not disturb the result. Vale has four generators.
    for (auto* row : content.Children()) shown += row->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(Node("Tabs").ChildCount(), model->Data().Industries().size());
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
