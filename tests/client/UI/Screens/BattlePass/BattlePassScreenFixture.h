/*
 * Assembles the battle-pass screen for tests out of a shared world, fake modules and sample
 * balance data. The constructor fills the level lists, a test may then adjust the module, and Bind
 * creates the model and puts the screen up. After that, tests change the module's values and look
 * at the result through paths relative to the screen. Rows reads the level numbers off the screen
 * and Levels takes them from the module, both as strings, so the two can be compared directly.
 */
#pragma once

// BattlePassScreenFixture: the battle-pass screen and dialogs loaded in the game's UI root of a
// ScreenTestWorld, with the screen's model over a battle-pass module the test drives by hand
// (FakeBattlePassModule): one opened level (1) and three closed ones (2 to 4) unless the test
// changes the lists before Bind.

#include <memory>
#include <string>
#include <vector>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "UI/Screens/BattlePass/BattlePassScreen.h"
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "support/ScreenTestWorld.h"

namespace Support {

// Each member that needs another is declared after it, since members are initialised in that
// order. They are destroyed in reverse, so the world outlives the fakes.
class BattlePassScreenFixture {
public:
    static constexpr const char* Screen = "UIRoot/Screens/BattlePassScreen";

    BattlePassScreenFixture() {
        // Level 1 goes to the opened column and levels 2, 3 and 4 to the closed one.
        module->unlocked.Add(module->Level(1));
        for (int id = 2; id <= 4; ++id) module->locked.Add(module->Level(id));
    }

    // Binds the screen to a new model and shows it.
    void Bind() {
        // The model is built from the fakes as they stand at this moment, so a value that should
        // be there from the start has to be set before the call.
        model = std::make_shared<UI::Screens::BattlePass::BattlePassScreenModel>(
            module, researchers, config, specOps, world.scenarios, gacha, rows, rewardView,
            world.Resolve<NewLogic::Analytics::AnalyticsService>());
        // The model is handed to the manager first, because Show names just the model's type and
        // has to find an instance bound to it.
        world.manager->Bind(model);
        world.manager->Show<UI::Screens::BattlePass::BattlePassScreenModel>();
        // Gives the screen two frames to settle before a test reads nodes or taps.
        world.ui.Frames(2);
    }
    static std::string Path(const std::string& path) { return std::string(Screen) + "/" + path; }
    // Returns the live node, so a reference kept across a change may belong to a row that has
    // since been removed.
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(Path(path)); }
    // Asks about the whole chain of parents: a node on the page that isn't selected counts as
    // inactive even if its own flag is on.
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    // The level numbers the rows of "Opened" or "Closed" show, in order.
    std::vector<std::string> Rows(const char* column) {
        std::vector<std::string> levels;
        const auto& container = Node(std::string("RewardsPage/Track/Content/") + column).Owner();
        // A removed row can stay among the children until a frame has run. Skipping inactive and
        // destroyed ones lets a test compare the rows right after a change.
        for (std::size_t i = 0; i < container.ChildCount(); ++i)
            if (const auto& row = container.Child(i); row.ActiveSelf() && !row.IsDestroyed())
                levels.push_back(world.ui.TextOf(*Platform::Ui::RectTransform::Of(*row.FindChild("Badge/Level"))));
        return levels;
    }
    static std::vector<std::string> Levels(const FakeBattlePassModule::Levels& levels) {
        std::vector<std::string> ids;
        for (const auto& level : levels) ids.push_back(std::to_string(level->Id()));
        return ids;
    }

    // Holds the texts the assertions rely on: "x{0}" with an amount of 1 becomes "x1". The last
    // argument registers the battle-pass templates, from which the screen and its dialogs are
    // made.
    ScreenTestWorld world{ScreenTestWorld::Kind::Plain,
                          {
                              {"some.of.other", "{0}/{1}"},
                              {"number.x", "x{0}"},
                              {"bp.extra.reward", "Collect {points} more tokens for {reward} extra"},
                              {"bp.levelup.header", "Finish level {0}"},
                              {"bp.levelup.message", "Open level {0}"},
                              {"item.gold.name", "Gold"},
                              {"price.free", "Free"},
                          },
                          [](Platform::Ui::TemplateRegistry& registry) { UI::Screens::BattlePass::BattlePassTemplates::Register(registry); }};
    std::shared_ptr<FakeBattlePassModule> module = std::make_shared<FakeBattlePassModule>();
    std::shared_ptr<FakeGachaModule> gacha = std::make_shared<FakeGachaModule>();
    std::shared_ptr<FakeResearchersModule> researchers = std::make_shared<FakeResearchersModule>();
    // Takes the researchers module, so it has to stay below that member.
    std::shared_ptr<UI::Models::Factories::RewardsDataFactory> rows =
        std::make_shared<UI::Models::Factories::RewardsDataFactory>(researchers);
    std::shared_ptr<FakeRewardViewService> rewardView = std::make_shared<FakeRewardViewService>();
    Balance::BattlepassConfigData config = Support::PassConfig();
    Balance::SpecOpsSystemData specOps = Support::PassSpecOps();
    // Null until Bind has run. Being last, it is the first member the fixture releases, ahead of
    // the fakes and the balance data it was built over.
    std::shared_ptr<UI::Screens::BattlePass::BattlePassScreenModel> model;
};

}  // namespace Support
