/*
 * Checks what a rank change wipes in a built world and in which order it happens. The fixture
 * prepares a state with progress in it, BuildAndWatch builds the world and subscribes to its
 * messages and values, and each change is appended to one journal. A test then changes the rank
 * through the rank module and compares the journal, the saved state and the live modules. The
 * preparation has to come before the build, and the subscriptions after it. The event world is
 * built the same way to show that its progress survives a rank-up.
 */
#include "GameLogic/Modules/Rank/RankResetter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Messages/ItemRewardMessage.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Rank/RankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/Operators.h"
#include "support/KingdomWorld.h"

namespace {

using GameLogic::Modules::Resource::IResourceModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;

// Equal means that neither value is less than the other.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

// A main world at rank 1 that has played a while: gold 500, cash 77, 4 ore, 3 mines, 2 pits, the
// quarry unlocked, the ore trade at level 3, a pit cycle running and the mine's science objectives
// collected up to 2; a journal records, in order, what the rank-up changes.
struct RankResetterTest : ::testing::Test {
    CoreTests::KingdomWorld kingdom;
    std::vector<std::string> journal;
    // Declared last and therefore destroyed first, before the journal and the kingdom that its
    // callbacks reach through this.
    Platform::Rx::DisposableList watches;

    RankResetterTest() {
        (*kingdom.balance->Generators)[0].ObjectiveReward =
            Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, "cash", BigDouble(1.0)};
        // The held amounts, the unlocked industry, the trade level and the objective below are
        // written into kingdom.state, so they follow this call. The balance edit above comes
        // before it.
        kingdom.NewState();
        for (auto [id, amount] : {std::pair{"gold", 500.0}, {"cash", 77.0}, {"ore", 4.0}, {"mine", 3.0}, {"pit", 2.0}})
            kingdom.Hold(id, amount);
        kingdom.state->MainWorld->UnlockedIndustries->insert(ItemId("quarry"));
        (*kingdom.state->MainWorld->Trades)[ItemId("ore")] = 3;
        // Any value above 0 would do: it lets a reset to 0 be told apart from an objective that
        // was never collected.
        kingdom.state->MainWorld->GeneratorStorage->at(ItemId("mine"))->LastCollectedObjective = 2;
    }

    // Reads the saved field directly, so it shows what would be stored and not what a module
    // publishes.
    int MineObjective() const { return kingdom.state->MainWorld->GeneratorStorage->at(ItemId("mine"))->LastCollectedObjective; }

    void BuildAndWatch() {
        kingdom.Build();
        auto pit = Generators()->GetGenerator(ItemId("pit"));
        // The cycle starts before the subscriptions below, so its start does not appear in the
        // journal. The check after it makes sure there is a running cycle for the reset to clear.
        pit->StartGeneration();
        EXPECT_TRUE(pit->Status().StartTime().Value().has_value());

        watches += kingdom.Get<Utils::MessageBus::IMessageBus>()->Subscribe<GameLogic::Messages::ItemRewardMessage>(
            [this](const GameLogic::Messages::ItemRewardMessage& message) {
                // The rank is read from the save when the message arrives, which proves that the
                // reward is handed out before the new rank is stored.
                journal.push_back("reward " + message.Item.Qty().ToString() + " " + message.Item.Resource().ToString() +
                                  " at saved rank " + kingdom.state->MainWorld->Rank.ToString());
            });
        for (const char* id : {"gold", "cash", "ore", "mine", "pit"}) {
            // Skip drops the amount delivered on subscription, leaving the journal empty until
            // something changes. Capturing id by value copies a pointer to a string literal, which
            // stays valid after the loop.
            watches += Platform::Rx::Skip(Resources()->GetResource(ItemId(id)), 1).Subscribe(
                [this, id](const BigDouble& amount) { journal.push_back(std::string(id) + " " + amount.ToString()); });
        }
        watches += Platform::Rx::Skip(pit->Status().StartTime(), 1).Subscribe(
            [this](const std::optional<TypedEntities::TimeStamp>& start) {
                // An empty start time means that no cycle is running.
                journal.push_back(start ? "pit cycle started" : "pit cycle cleared");
            });
        watches += Platform::Rx::Skip(Trades()->FindTrader(ItemId("ore"))->TradeLevel(), 1).Subscribe(
            [this](const int& level) { journal.push_back("ore trade " + std::to_string(level)); });
    }

    std::shared_ptr<GameLogic::Modules::Rank::RankModule> Rank() const {
        return kingdom.Get<GameLogic::Modules::Rank::RankModule>();
    }
    std::shared_ptr<IResourceModule> Resources() const { return kingdom.Get<IResourceModule>(); }
    std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> Generators() const {
        return kingdom.Get<GameLogic::Modules::Generators::GeneratorsModule>();
    }
    std::shared_ptr<GameLogic::Modules::Trade::ITradeModule> Trades() const {
        return kingdom.Get<GameLogic::Modules::Trade::ITradeModule>();
    }
};

TEST_F(RankResetterTest, RankUpPaysThenResetsResourcesGeneratorsTradesScienceAndMissionsInOrder) {
    BuildAndWatch();

    Rank()->RankUp();

    // The reward is rank 2's, and 77 + 200 gives 277 cash. Cash has no second entry, so the reset
    // leaves it alone. Gold goes back to 10 and not to 0, the other resources drop to 0, and the
    // pit's cycle is cleared after its amount. The trade comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "reward 200 cash at saved rank 1",
                           "cash 277",
                           "gold 10",
                           "ore 0",
                           "mine 0",
                           "pit 0",
                           "pit cycle cleared",
                           "ore trade 0",
                       }));
    EXPECT_EQ(MineObjective(), 0);  // the science objectives start again
    EXPECT_EQ(kingdom.state->MainWorld->Rank, Level(2));
    // The journal holds the published trade level, so the saved one is checked separately.
    EXPECT_EQ((*kingdom.state->MainWorld->Trades)[ItemId("ore")], 0);
    EXPECT_TRUE(Same(Resources()->GetFlatAmount(ItemId("cash")), BigDouble(277.0)));  // not resettable
    // Industries stay unlocked.
    EXPECT_TRUE(kingdom.Get<GameLogic::Modules::Industries::IIndustryModule>()
                    ->GetIndustry(ItemId("quarry"))
                    .IsUnlocked()
                    .Value());
    EXPECT_TRUE(kingdom.state->MainWorld->UnlockedIndustries->contains(ItemId("quarry")));
}

TEST_F(RankResetterTest, ForcedRankChangesResetButTheCurrentRankDoesNot) {
    BuildAndWatch();

    // The world is at rank 1 already, so this is no change and must not cost the player any
    // progress.
    Rank()->SetRankForce(Level(1));
    EXPECT_TRUE(journal.empty());

    EXPECT_EQ(MineObjective(), 2);
    // Moving from 1 to 3 skips a rank and still resets: the objective falls from 2 to 0 and gold
    // from 500 to 10.
    Rank()->SetRankForce(Level(3));
    EXPECT_EQ(MineObjective(), 0);
    EXPECT_TRUE(Same(Resources()->GetFlatAmount(ItemId("gold")), BigDouble(10.0)));
    EXPECT_TRUE(Same(Resources()->GetFlatAmount(ItemId("cash")), BigDouble(77.0)));  // nothing paid

    // The reset above left 0 here, so a value is put back that another reset would visibly wipe.
    kingdom.state->MainWorld->GeneratorStorage->at(ItemId("mine"))->LastCollectedObjective = 2;
    Rank()->RankUp();  // the last rank: nothing to pay, no change, no reset
    EXPECT_EQ(MineObjective(), 2);
    EXPECT_EQ(kingdom.state->MainWorld->Rank, Level(3));
}

TEST_F(RankResetterTest, TheEventWorldHasNoReset) {
    // The event state has to exist and be filled before the world is built on it.
    GameLogic::StateFactory::CreateEventState(*kingdom.state, *kingdom.balance, *kingdom.clock);
    (*kingdom.state->EventWorld->Resources)[ItemId("gold")] = BigDouble(500.0);
    kingdom.state->EventWorld->GeneratorStorage->at(ItemId("mine"))->LastCollectedObjective = 2;
    kingdom.Build(kingdom.state->EventWorld);
    // Stops the test if the main world was built, since the expectations below would then say
    // nothing about events.
    ASSERT_FALSE(kingdom.world->IsMainWorld());
    // The resetter is not registered in this world's container, so nothing there listens for the
    // rank change.
    EXPECT_FALSE(kingdom.world->Container()->TryResolve<GameLogic::Modules::Rank::RankResetter>());

    Rank()->RankUp();

    // The rank itself still moves from 1 to 2, while gold stays at 500 and the objective at 2.
    EXPECT_EQ(kingdom.state->EventWorld->Rank, Level(2));
    EXPECT_TRUE(Same(Resources()->GetFlatAmount(ItemId("gold")), BigDouble(500.0)));
    EXPECT_EQ(kingdom.state->EventWorld->GeneratorStorage->at(ItemId("mine"))->LastCollectedObjective, 2);
}

}  // namespace
