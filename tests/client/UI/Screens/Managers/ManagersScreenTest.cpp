/*
 * Tests the managers tab: how researchers are split into sections, sorted, counted and shown
 * through pooled card views. A test first calls Add for each fake researcher, then Open, which
 * builds the module, the card factory and the screen model, binds and shows it. Results are mostly
 * read back as one string of ids per section, in display order. One test calls the sort key
 * directly, and the last one follows a tap into the info dialog.
 */
#include "UI/Screens/Managers/ManagersScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Tutorial/UiIdMarker.h"
#include "UI/Models/Managers/ManagerInfoModel.h"
#include "log/EngineLog.h"
#include "UI/Screens/Managers/ManagerInfoScreen.h"
#include "support/FakeGachaModule.h"
#include "support/FakeResearcher.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Managers {
namespace {

using Balance::Rarity;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Support::FakeResearcher;

// Both templates are needed because tapping a card on the tab opens the info dialog.
void Register(Platform::Ui::TemplateRegistry& registry) {
    ManagersScreen::Register(registry);
    ManagerInfoScreen::Register(registry);
}

class ManagersScreenTest : public testing::Test {
protected:
    std::shared_ptr<FakeResearcher> Add(const char* id, Rarity rarity, int level, double cards = 0.0, double needed = 10.0,
                                        bool locked = false) {
        auto researcher = std::make_shared<FakeResearcher>(id, rarity);
        researcher->LevelValue.Set(TypedEntities::Level(level));
        researcher->Cards.Set(BigDouble(cards));
        researcher->Needed.Set(BigDouble(needed));
        researcher->Locked.Set(locked);
        // The order of the Add calls becomes the module's order, which decides between cards with
        // equal sort keys.
        researchers.push_back(researcher);
        return researcher;
    }
    void Open() {
        // Takes the researchers collected so far, so Add comes before Open in the tests.
        auto module = std::make_shared<Support::FakeResearchersModule>(researchers);
        auto cards = std::make_shared<Models::Managers::CardDataFactory>(std::make_shared<const std::vector<Balance::ResearcherData>>());
        model = std::make_shared<Models::Managers::ManagersScreenModel>(module, cards, world.Resolve<Models::Factories::DynamicModelsFactory>());
        world.manager->Bind(model);
        world.manager->Show<Models::Managers::ManagersScreenModel>();
        world.ui.Frames(2);
    }
    Platform::Ui::RectTransform& Screen() { return world.ui.Get(ManagersScreen::TemplateName); }
    // The researchers shown in a section, in order (each card names itself "card_<id>").
    std::string Section(const char* name) {
        std::string ids;
        for (auto* card : world.ui.Get(Screen(), std::string("List/Content/") + name).Children()) {
            // Unused pooled views stay in the section as inactive children and are skipped.
            if (!card->Owner().ActiveSelf()) continue;
            auto* marker = card->Owner().GetComponentInChildren<Tutorial::UiIdMarker>(true);
            // Drops the five characters of "card_", so "card_rare" gives "rare". A shown card
            // without a marker appears as "?" instead of vanishing from the result.
            ids += (ids.empty() ? "" : " ") + (marker ? marker->Id().substr(5) : std::string("?"));
        }
        return ids;
    }
    // Counts the hidden views too, so this is the size of the pool and not the number of cards
    // shown.
    std::size_t Views(const char* name) { return world.ui.Get(Screen(), std::string("List/Content/") + name).ChildCount(); }
    std::string Text(const char* path) { return world.ui.TextOf(world.ui.Get(Screen(), path)); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"managers.sort.rarity", "Rarity"}, {"managers.sort.level", "Level"}, {"managers.sort.upgrade", "Upgrade"}},
                                   Register};
    std::vector<std::shared_ptr<GameLogic::Modules::Researchers::IResearcher>> researchers;
    std::shared_ptr<Models::Managers::ManagersScreenModel> model;
};

TEST_F(ManagersScreenTest, SplitsTheCardsIntoOwnedAvailableAndLockedAndCountsTheOwned) {
    Add("common", Rarity::CommonCard, 2);
    Add("rare", Rarity::RareCard, 0);
    Add("epic", Rarity::EpicCard, 0, 0.0, 10.0, true);
    // Ownership goes by level and locking by its own flag, so this card is listed twice but
    // counted once: the header reads 2/4.
    Add("legend", Rarity::LegendaryCard, 1, 0.0, 10.0, true);  // owned and locked: in both sections
    Open();
    EXPECT_EQ(Section("Owned"), "legend common");
    EXPECT_EQ(Section("NotOwned"), "rare");
    EXPECT_EQ(Section("Locked"), "legend epic");
    EXPECT_EQ(Text("Header/CardsCount"), "2/4");
    EXPECT_EQ(Text("Header/SortMode/Label"), "Rarity");
    for (const char* section : {"Owned", "NotOwned", "Locked"}) EXPECT_EQ(Views(section), 200u) << section;
}

TEST_F(ManagersScreenTest, TheSortButtonCyclesThroughTheModesAndEqualKeysKeepTheModulesOrder) {
    Add("low", Rarity::CommonCard, 3, 1.0, 10.0);   // rarity 0, level 3, share 0.1
    Add("rare", Rarity::RareCard, 1, 9.0, 10.0);    // rarity 1, level 1, share 0.9
    Add("done", Rarity::EpicCard, 2, 4.0, 0.0);     // nothing left to collect: first by upgrade
    // The share is 2 / 20 = 0.1, the same as 1 / 10 for "low", so a sort that is not stable could
    // swap the two.
    Add("twin", Rarity::CommonCard, 3, 2.0, 20.0);  // equal to "low" in every mode, after it
    Open();
    // The screen opens sorted by rarity, so three taps lead through level and upgrade back to the
    // start. Upgrade and rarity give the same order with this data; the label tells them apart.
    const std::pair<const char*, const char*> steps[] = {
        {"Level", "low twin done rare"}, {"Upgrade", "done rare low twin"}, {"Rarity", "done rare low twin"}};
    EXPECT_EQ(Section("Owned"), "done rare low twin");
    for (const auto& [label, order] : steps) {
        world.ui.Tap(world.ui.Get(Screen(), "Header/SortMode"));
        EXPECT_EQ(Text("Header/SortMode/Label"), label);
        EXPECT_EQ(Section("Owned"), order) << label;
    }
}

TEST_F(ManagersScreenTest, ALevelChangeRefreshesTheSectionsAndTheCounter) {
    Add("first", Rarity::CommonCard, 1);
    auto second = Add("second", Rarity::RareCard, 0);
    Open();
    EXPECT_EQ(Section("NotOwned"), "second");
    // The sections and the counter must follow at once, without a frame. The rare card then stands
    // before the common one, as the sort by rarity demands.
    second->LevelValue.Set(TypedEntities::Level(1));
    EXPECT_EQ(Section("Owned"), "second first");
    EXPECT_EQ(Section("NotOwned"), "");
    EXPECT_EQ(Text("Header/CardsCount"), "2/2");
}

TEST_F(ManagersScreenTest, ASectionWithMoreResearchersThanViewsGrowsItsPool) {
    // One researcher more than the 200 views made at first. The temporary string lives until the
    // call ends, which is long enough for Add to use its pointer.
    for (int i = 0; i < 201; ++i) Add(("r" + std::to_string(i)).c_str(), Rarity::CommonCard, 0);
    Open();
    EXPECT_EQ(Views("NotOwned"), 400u);
    const std::string shown = Section("NotOwned");
    // The ids are separated by single spaces, so 200 spaces mean 201 cards.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ' ') + 1, 201);
    // All the cards have equal keys, so the one added last must also be shown last.
    EXPECT_EQ(shown.substr(shown.rfind(' ') + 1), "r200");
    // Growing one section leaves the pools of the others as they were.
    EXPECT_EQ(Views("Owned"), 200u);
}

TEST_F(ManagersScreenTest, UpgradeKeysOfCardsWithNothingToCollectOrNoNumber) {
    auto cards = std::make_shared<Models::Managers::CardDataFactory>(std::make_shared<const std::vector<Balance::ResearcherData>>());
    struct Case {
        double held, needed, key;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The key is the share of cards held, 3 / 10 = 0.3. With nothing left to collect it is plus
    // infinity, which sorts first. A count that is not a number gives minus infinity and sorts
    // last; a NaN key would compare false with everything and break the ordering a sort relies on.
    const Case cases[] = {{3.0, 10.0, 0.3}, {5.0, 0.0, inf}, {5.0, -1.0, inf}, {std::nan(""), 10.0, -inf}};
    for (const auto& c : cases) {
        auto researcher = std::make_shared<FakeResearcher>("r");
        researcher->Cards.Set(BigDouble(c.held));
        researcher->Needed.Set(BigDouble(c.needed));
        auto card = cards->Create(researcher);
        EXPECT_DOUBLE_EQ(ManagersScreen::SortKey(ManagersScreen::SortMode::Upgrade, *card), c.key) << c.held << "/" << c.needed;
    }
}

TEST_F(ManagersScreenTest, TappingACardOpensItsInfoDialog) {
    Add("first", Rarity::CommonCard, 1);
    Open();
    Platform::ScopedEngineLogCapture log;  // the dialog's card names itself as the tab's does
    // The shown cards fill the pool from the front, so the first child is the card of the one
    // researcher added.
    world.ui.Tap(*world.ui.Get(Screen(), "List/Content/Owned").Children().front());
    world.ui.Frames(5);
    // The dialog's own card shows the researcher tapped.
    auto* marker = world.ui.Get(ManagerInfoScreen::TemplateName).Owner().GetComponentInChildren<Tutorial::UiIdMarker>(true);
    // Stops the test before the marker is dereferenced if the dialog has no card.
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Id(), "card_first");
    EXPECT_TRUE(world.manager->IsShown<Models::Managers::ManagerInfoModel>());
}

}  // namespace
}  // namespace UI::Screens::Managers
