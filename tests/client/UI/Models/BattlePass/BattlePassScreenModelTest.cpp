/*
 * Runs the battle-pass screen's commands through one table of cases and checks what is bought, at
 * which price and what changes in the module. Each case gets a fresh Screen, acts on its model or
 * on the dialog that the model opened, and is then compared with the expected purchases before its
 * own check runs. The fakes in the world answer purchases and record calls. A paid command must
 * leave the module unchanged until its purchase succeeds.
 */
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "UI/Screens/BattlePass/BpLevelUpModel.h"
#include "UI/Screens/BattlePass/ReplaceMissionDialogModel.h"

namespace UI::Screens::BattlePass {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Call = Support::FakeUIManager::Call;
using Support::BattlePassTestWorld;
using Support::FakeBattlePassMission;
using TypedEntities::ItemId;

Balance::ItemQuantity Hard(double amount) { return {ItemId("hardcurrency"), BigDouble(amount)}; }

// The model over a module with one quest, one opened and one closed level.
struct Screen {
    // The module gets its quest and levels before the model is built over it, so index 0 is valid
    // in the quests, the opened items and the closed items.
    Screen() {
        world.module->missions.Add(mission);
        world.module->unlocked.Add(world.module->Level(1));
        world.module->locked.Add(world.module->Level(2));
        model = std::make_shared<BattlePassScreenModel>(world.module, world.researchers, world.config, world.specOps,
                                                        world.scenarios, world.gacha, world.rows, world.rewardView,
                                                        world.analytics);
        model->SetManager(world.ui.Self());
    }
    template <typename T>
    std::shared_ptr<T> Shown() const {
        // Looks at the latest shown model alone, and gives null if nothing was shown or if that
        // model has another type.
        return world.ui.ShownModels.empty() ? nullptr : std::dynamic_pointer_cast<T>(world.ui.ShownModels.back());
    }
    // Lists purchases as they were requested, whether or not they were answered or succeeded.
    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const auto& purchase : world.scenarios->Purchases) targets.push_back(purchase.Target);
        return targets;
    }

    BattlePassTestWorld world;
    std::shared_ptr<FakeBattlePassMission> mission = BattlePassTestWorld::Mission("q1");
    std::shared_ptr<BattlePassScreenModel> model;
};

TEST(BattlePassScreenModelTest, CommandsBuyWhatTheyShowAndChangeTheModuleOnlyOnSuccess) {
    // An empty price means that the price is not compared, not that nothing was bought; the
    // refused activation has a purchase and no price.
    struct Case {
        const char* name;
        std::function<void(Screen&)> act;
        std::vector<std::string> targets;
        std::optional<Balance::ItemQuantity> price;  // of the last purchase
        std::function<void(Screen&)> check;
    };
    const Case cases[] = {
        {"activate now at the price of the tap",
         [](auto& t) {
             t.mission->unlockPrice.Set(Hard(9.0));
             // The price drops from 9 to 4 before the tap, so a price remembered from earlier
             // would show up as 9.
             t.mission->unlockPrice.Set(Hard(4.0));
             t.world.scenarios->Results["bp_mission_activate_now"] = true;
             t.model->OnActivateNowQuest(t.mission);
         },
         {"bp_mission_activate_now"}, Hard(4.0), [](auto& t) { EXPECT_EQ(t.mission->unlockedNow, 1); }},
        {"activate now refused",
         [](auto& t) {
             // The purchase is still recorded as a target; the refusal shows in the mission not
             // being unlocked.
             t.world.scenarios->Results["bp_mission_activate_now"] = false;
             t.model->OnActivateNowQuest(t.mission);
         },
         {"bp_mission_activate_now"}, std::nullopt, [](auto& t) { EXPECT_EQ(t.mission->unlockedNow, 0); }},
        {"free replace",
         [](auto& t) {
             t.model->OnQuestReplace(t.mission);
             // The word "template" is needed because t has a deduced type, and without it "<"
             // would be read as less-than.
             auto dialog = t.template Shown<ReplaceMissionDialogModel>();
             // A failed ASSERT inside a lambda leaves only that lambda, so the comparisons after
             // it still run.
             ASSERT_NE(dialog, nullptr);
             // No replace cost was set in this case, so the price is free and no purchase may be
             // recorded.
             EXPECT_TRUE(dialog->Price().IsFree());
             dialog->Replace(dialog->Price());
             dialog->Replace(dialog->Price());  // a second tap while the dialog hides
         },
         {}, std::nullopt,
         [](auto& t) {
             EXPECT_EQ(t.mission->replaced, 1);
             EXPECT_EQ(t.world.module->freeReplaceUpdates, 1);
         }},
        {"paid replace failing keeps the quest",
         [](auto& t) {
             t.world.module->replaceCost = Hard(5.0);
             t.world.scenarios->Results["bp_mission_replace"] = false;
             t.model->OnQuestReplace(t.mission);
             t.world.module->replaceCost = Hard(99.0);  // the cost shown when the dialog opened is the one paid
             auto dialog = t.template Shown<ReplaceMissionDialogModel>();
             EXPECT_EQ(dialog->Price().GameCurrency(), Hard(5.0));
             dialog->Replace(dialog->Price());
         },
         {"bp_mission_replace"}, Hard(5.0), [](auto& t) { EXPECT_EQ(t.mission->replaced, 0); }},
        {"paid replace",
         [](auto& t) {
             t.world.module->replaceCost = Hard(5.0);
             t.world.scenarios->Results["bp_mission_replace"] = true;
             t.model->OnQuestReplace(t.mission);
             // The empty price passed here is not the one charged: the purchase is still expected
             // at 5, the cost when the dialog opened.
             t.template Shown<ReplaceMissionDialogModel>()->Replace({});
         },
         {"bp_mission_replace"}, Hard(5.0), [](auto& t) { EXPECT_EQ(t.mission->replaced, 1); }},
        {"a level bought at level 7, submitted twice",
         [](auto& t) {
             // Level 7 is the current one, so the purchase is for the next: 7 + 1 gives
             // "bp_level_8".
             t.world.module->level.Set(TypedEntities::Level(7));
             t.model->NextBpLevel();
             auto dialog = t.template Shown<BpLevelUpModel>();
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(dialog->Level(), TypedEntities::Level(7));
             dialog->PurchaseButtonData().Purchase();
             // The first purchase has no answer yet, so this one must be ignored; a second target
             // would fail the comparison.
             dialog->PurchaseButtonData().Purchase();
             EXPECT_EQ(t.world.scenarios->Answer("bp_level_8", true), true);
         },
         {"bp_level_8"}, Hard(50.0),
         [](auto& t) {
             EXPECT_EQ(t.world.module->forcedLevels, 1);
             // Searched for, not compared as a whole list, because opening the dialog is among the
             // recorded calls too.
             EXPECT_NE(std::find(t.world.ui.Calls.begin(), t.world.ui.Calls.end(), Call{"Hide", typeid(BpLevelUpModel)}),
                       t.world.ui.Calls.end());
         }},
        {"overlevel opens nothing",
         [](auto& t) {
             t.world.module->maxLevelReached.Set(true);
             t.model->NextBpLevel();
             EXPECT_TRUE(t.world.ui.ShownModels.empty());
         },
         {}, std::nullopt, [](auto& t) { EXPECT_EQ(t.world.module->forcedLevels, 0); }},
        {"the last level reached while the level dialog is open",
         [](auto& t) {
             t.model->NextBpLevel();
             // The dialog was opened while a level could still be bought, so the limit has to be
             // checked again at the purchase.
             t.world.module->maxLevelReached.Set(true);
             t.template Shown<BpLevelUpModel>()->PurchaseButtonData().Purchase();
         },
         {}, std::nullopt, [](auto& t) { EXPECT_EQ(t.world.module->forcedLevels, 0); }},
        {"a premium reward while not premium",
         [](auto& t) { t.model->Data().ClosedItems()[0]->EliteReward().Take(); },
         {}, std::nullopt,
         [](auto& t) {
             EXPECT_FALSE(t.model->Data().ClosedItems()[0]->EliteReward().IsTaken().Value());
             // The reward view is started and shown even when the reward is not handed out.
             EXPECT_EQ(t.world.rewardView->Calls, (std::vector<std::string>{"StartRecording", "Show"}));
         }},
        {"a free reward",
         [](auto& t) { t.model->Data().OpenedItems()[0]->FreeReward().Take(); },
         {}, std::nullopt,
         [](auto& t) { EXPECT_TRUE(t.model->Data().OpenedItems()[0]->FreeReward().IsTaken().Value()); }},
        {"premium offer",
         [](auto& t) { t.model->Data().Quests()[0]->Premium(); },
         {}, std::nullopt,
         [](auto& t) {
             // The quest's premium action leads back to the screen's model, which opens the offer
             // and reports the tap.
             EXPECT_EQ(t.world.ui.Calls, (std::vector<Call>{{"Show", typeid(BattlePassOfferModel)}}));
             EXPECT_EQ(t.world.EventNames(), (std::vector<std::string>{"m_battlepass_activate_tap"}));
         }},
        {"extra reward",
         [](auto& t) { t.model->TakeExtraReward(); },
         {}, std::nullopt, [](auto& t) { EXPECT_EQ(t.world.module->extraTaken, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no results, purchases or events carry over.
        Screen t;
        c.act(t);
        EXPECT_EQ(t.Targets(), c.targets);
        if (c.price) {
            // Guards back(), which must not be called on an empty list. Here a failed ASSERT ends
            // the whole test, and the remaining cases do not run.
            ASSERT_FALSE(t.world.scenarios->Purchases.empty());
            EXPECT_EQ(t.world.scenarios->Purchases.back().Price.GameCurrency(), c.price);
        }
        c.check(t);
    }
}

}  // namespace
}  // namespace UI::Screens::BattlePass
