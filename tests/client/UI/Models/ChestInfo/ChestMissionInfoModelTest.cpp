/*
 * Checks the one dialog model that serves both as mission info and as chest info. The factory call
 * picks the form: GetMissionInfo fills MissionData and leaves PurchaseBtnData null,
 * CreateChestInfo does the reverse. The fixture keeps a real chest id apart from the id shown for
 * it, so the tests can tell which one each text, icon or row came from. Button tests pass the
 * model through Bound first, and the fake UI manager then records the order of closing and acting.
 */
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/Models/ChestInfo/ChestInfoWorld.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "log/EngineLog.h"

namespace UI::Models::ChestInfo {
namespace {

using Balance::Rarity;
using Balance::Rewards::RewardType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Call = Support::FakeUIManager::Call;
using Support::ChestInfoWorld;
using TypedEntities::ItemId;

class ChestMissionInfoModelTest : public testing::Test {
protected:
    ChestMissionInfoModelTest() {
        // The content hangs on chest_real and the mimic entry points to chest_shown. Names and
        // icons should carry the second id, reward rows the content of the first.
        world.gacha->Chests[ItemId("chest_real")] = {{ChestInfoWorld::Resource("gold", 5.0)}, {}};
        world.gacha->Mimics[ItemId("chest_real")] = ItemId("chest_shown");
    }
    // The factory returns a model without a UI manager, and its buttons close the dialog through
    // one. Tests that only read Data() can skip this step.
    template <typename Model>
    Model Bound(Model model) {
        model->SetManager(world.ui.Self());
        return model;
    }

    ChestInfoWorld world;
    Factories::DynamicModelsFactory factory{world.container};
};

TEST_F(ChestMissionInfoModelTest, AChestMissionShowsTheDisplayChestWithTheRealChestsContent) {
    auto model = factory.GetMissionInfo(ChestInfoWorld::Mission(RewardType::Gacha, "chest_real"), nullptr);
    const auto& data = *model->Data();
    EXPECT_EQ(data.Name().Value(), "Mission");
    EXPECT_EQ(data.SubName().Value(), "_chest.chest_shown.name_");
    EXPECT_EQ(data.Icon(), "item:chest_shown");
    ASSERT_EQ(data.ChestContent().Rewards().size(), 1U);
    EXPECT_EQ(data.ChestContent().Rewards()[0]->Icon(), "item:gold");
    ASSERT_NE(data.MissionData(), nullptr);
    EXPECT_EQ(data.PurchaseBtnData(), nullptr);

    // A reward that is no chest takes the other path: the content is built from the mission's own
    // reward, with no lookup in the gacha module, which has no entry for "wood".
    auto resource = factory.GetMissionInfo(ChestInfoWorld::Mission(RewardType::Resources, "wood"), nullptr);
    const auto& content = resource->Data()->ChestContent();
    ASSERT_EQ(content.Rewards().size(), 1U);  // the reward's one row, no card estimates
    EXPECT_EQ(content.Rewards()[0]->Icon(), "item:wood");
    EXPECT_TRUE(content.CardsFlatData().empty());
    EXPECT_TRUE(content.CardsChanceData().empty());
    EXPECT_EQ(resource->Data()->SubName().Value(), "_item.wood.name_");
    EXPECT_EQ(resource->Data()->Icon(), "item:wood");
}

TEST_F(ChestMissionInfoModelTest, TheChestFormFollowsTheRankAndListsOnlyTheCardsWorthShowing) {
    // Each card probes one rule. CommonCard has value 0 and chance 0.01 and appears in neither
    // list, while RareCard with 2 and 0.011 appears in both, so a chance of 0.01 is still too
    // small. Shiny names no rarity and is logged and skipped. EpicCard has no value and appears
    // only among the chances.
    world.gacha->Chests[ItemId("chest_real")] = {
        {ChestInfoWorld::Resource("gold", 5.0), {RewardType::Resources, "wood", BigDouble(1.0), {}, {}, {}}},
        {ChestInfoWorld::Card("CommonCard", 0.0, 0.01), ChestInfoWorld::Card("RareCard", 2.0, 0.011),
         ChestInfoWorld::Card("Shiny", 4.0, 0.5), ChestInfoWorld::Card("EpicCard", {}, 0.2)}};
    Platform::ScopedEngineLogCapture log;
    auto model = factory.CreateChestInfo(ItemId("chest_real"), TypedEntities::Price(), nullptr);
    const auto& data = *model->Data();

    EXPECT_EQ(data.Name().Value(), "_chest.chest_shown.name_");
    EXPECT_EQ(data.Icon(), "item:chest_shown");
    EXPECT_EQ(data.SubName().Value(), "Rank 3");
    // The same data object is read again after the change, so the text has to follow the rank
    // instead of being formatted once at creation.
    world.rank->SetRank(4);
    EXPECT_EQ(data.SubName().Value(), "Rank 4");

    // Rows without an amount (a minimum alone) are dropped; the content is the real chest's.
    ASSERT_EQ(data.ChestContent().Rewards().size(), 1U);
    using Pair = IChestContent::RarityAmount;
    EXPECT_EQ(data.ChestContent().CardsFlatData(), (std::vector<Pair>{{Rarity::RareCard, BigDouble(2.0)}}));
    EXPECT_EQ(data.ChestContent().CardsChanceData(),
              (std::vector<Pair>{{Rarity::RareCard, BigDouble(0.011)}, {Rarity::EpicCard, BigDouble(0.2)}}));
    EXPECT_TRUE(log.Contains("'Shiny'"));
    EXPECT_NE(data.PurchaseBtnData(), nullptr);
    EXPECT_EQ(data.MissionData(), nullptr);

    // A chest id without an entry fails the creation call; no dialog with empty content is
    // returned.
    EXPECT_THROW(factory.CreateChestInfo(ItemId("no_table"), TypedEntities::Price(), nullptr), Platform::KeyNotFoundError);
}

TEST_F(ChestMissionInfoModelTest, ClaimingOrBuyingClosesTheDialogBeforeTheActionRuns) {
    // Each action notes how many UI calls exist at the moment it runs. Closing first gives 1 for
    // the claim and 2 for the purchase; acting first would give 0 and 1.
    std::vector<std::size_t> callsWhenRun;
    auto mission = ChestInfoWorld::Mission(RewardType::Resources, "wood");
    std::shared_ptr<GameLogic::Modules::Missions::IMission> claimed;
    auto missionInfo = Bound(factory.GetMissionInfo(mission, [&](const auto& m) {
        claimed = m;
        callsWhenRun.push_back(world.ui.Calls.size());
    }));
    missionInfo->Data()->MissionData()->ClickMission();
    EXPECT_EQ(claimed, mission);

    auto chest = Bound(factory.CreateChestInfo(ItemId("chest_real"), TypedEntities::Price(),
                                               [&] { callsWhenRun.push_back(world.ui.Calls.size()); }));
    chest->Data()->PurchaseBtnData()->Purchase();

    EXPECT_EQ(callsWhenRun, (std::vector<std::size_t>{1, 2}));
    // Both forms are hidden under the same model type, so the two recorded calls are equal.
    EXPECT_EQ(world.ui.Calls, (std::vector<Call>{{"Hide", typeid(ChestMissionInfoModel)}, {"Hide", typeid(ChestMissionInfoModel)}}));

    // Without actions the dialog still closes; closing again is harmless.
    auto quiet = Bound(factory.GetMissionInfo(mission, nullptr));
    // Two Hide calls are already recorded. The click adds the third and CloseButton the fourth,
    // which shows that this model passes on every close request and does not remember that it is
    // closed.
    quiet->Data()->MissionData()->ClickMission();
    quiet->CloseButton();
    EXPECT_EQ(world.ui.Calls.size(), 4U);
}

}  // namespace
}  // namespace UI::Models::ChestInfo
