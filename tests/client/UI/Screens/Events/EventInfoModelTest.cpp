/*
 * Tests the data behind the event dialog without any screen. Each test puts ranks, places and
 * token amounts into the fakes, makes the model and reads its rows, texts and bar values back.
 * Some values keep following the modules after the model is made, while others are fixed when the
 * rows are built. Collecting runs through the model into the fake leaderboard, whose collect
 * callback moves the schedule to the next event, and the model then replaces its tables.
 */
#include "UI/Screens/Events/EventInfoModel.h"

#include <gtest/gtest.h>

#include "Analytics/EventParams.h"
#include "UI/Screens/Events/EventFakes.h"
#include "log/EngineLog.h"

namespace UI::Screens::Events {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using RewardType = Balance::Rewards::RewardType;
using Support::EventFakes;

class EventInfoModelTest : public testing::Test {
protected:
    // Tests fill the reward lists before calling this, since the rows are built from what the
    // lists hold at that moment.
    std::shared_ptr<EventInfoModel> Make() {
        return std::make_shared<EventInfoModel>(fakes.schedule, fakes.leaderboards, fakes.resources, fakes.misc,
                                                fakes.analyticsService, fakes.state, fakes.rewardView);
    }
    // Folds each row into "header|rank name|reward|icon|on or off", so one comparison covers
    // content and order. A row without an icon gives "-", which keeps it apart from one with an
    // empty icon name.
    static std::vector<std::string> Texts(const IEventRows& rows) {
        std::vector<std::string> texts;
        for (const auto& row : rows.Items())
            texts.push_back(row->Header().Value() + "|" + row->RankName().Value() + "|" + row->RewardText().Value() + "|" +
                            row->RewardIcon().value_or("-") + "|" + (row->IsActive().Value() ? "on" : "off"));
        return texts;
    }

    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({{"rank.x", "Rank {0}"},
                                                                        {"event.rewarditem.subtext", "{tokens} tokens"},
                                                                        {"item.number.x", "{item} x{0}"},
                                                                        {"item.gold.name", "Gold"},
                                                                        {"chest.big.name", "Big chest"},
                                                                        {"rarity.rarecard", "Rare"},
                                                                        {"event.fair_a.name", "Apple Fair"},
                                                                        {"event.fair_b.name", "Berry Fair"}})};
    EventFakes fakes;
};

TEST_F(EventInfoModelTest, RankRowsTurnActiveAtTheirRankAndEveryPlaceIsActive) {
    for (int rank = 1; rank <= 3; ++rank) fakes.leaderboards->rankRewards.Add(EventFakes::Rank(rank));
    fakes.leaderboards->leaderboardRewards.Add(EventFakes::Place("10"));
    fakes.leaderboards->leaderboardRewards.Add(EventFakes::Place("1"));
    // Rank 2 is reached, so the rows of ranks 1 and 2 are on and that of rank 3 is off. All of
    // them carry the name "Rank 2", as it tells the player's rank and not the row's.
    fakes.leaderboards->eventRank.Set(TypedEntities::Level(2));
    const auto model = Make();
    const auto& data = *model->Data();
    EXPECT_EQ(model->Tab().Value(), EventInfoModel::EventInfoTab::Progress);
    EXPECT_EQ(data.EventName().Locale().Value(), "Apple Fair");

    // The rank name keeps the rank of the moment the rows were made.
    EXPECT_EQ(Texts(*data.Progress()), (std::vector<std::string>{"1|Rank 2|Gold x5|item:gold|on", "2|Rank 2|Gold x5|item:gold|on",
                                                                  "3|Rank 2|Gold x5|item:gold|off"}));
    fakes.leaderboards->eventRank.Set(TypedEntities::Level(3));
    EXPECT_TRUE(data.Progress()->Items()[2]->IsActive().Value());
    fakes.leaderboards->eventRank.Set(TypedEntities::Level(1));
    // Falling back to rank 1 turns row 2 off again, yet its name still says "Rank 2": activity is
    // live, the name is not.
    EXPECT_EQ(Texts(*data.Progress())[1], "2|Rank 2|Gold x5|item:gold|off");

    // Places stay on whatever the rank is, and keep the order of the reward list.
    EXPECT_EQ(Texts(*data.Leaders()), (std::vector<std::string>{"10|Rank 2|Gold x100|item:gold|on", "1|Rank 2|Gold x100|item:gold|on"}));
    const auto row = data.Leaders()->Items()[0];
    EXPECT_EQ(row->RankSubText().Value(), "0 tokens");
    EXPECT_FALSE(row->ShowSubText().Value());
}

TEST_F(EventInfoModelTest, EachRewardKindShowsItsIconAndTextAndABadOneShowsNothing) {
    struct Case {
        Balance::Events::EventRankRewardData Rank;
        const char* Text;
        const char* Icon;
    };
    // A rank whose reward list is empty must still give a row, only without text and icon.
    auto empty = EventFakes::Rank(6);
    empty.RewardData.clear();
    // The amount is shortened for display, so 1500000 becomes "1.50 M", and a chest shows its name
    // without a count. The last four cases cannot be shown: a single researcher, a type outside
    // the enum, an empty list and an unknown rarity.
    const Case cases[] = {
        {EventFakes::Rank(1, RewardType::Resources, "gold", 1500000), "Gold x1.50 M", "item:gold"},
        {EventFakes::Rank(2, RewardType::ResearcherByRarity, "RareCard", 2), "Rare x2", "rarity:RareCard"},
        {EventFakes::Rank(3, RewardType::Gacha, "big", 1), "Big chest", "item:big"},
        {EventFakes::Rank(4, RewardType::Researcher, "m_farm", 3), "", "-"},
        {EventFakes::Rank(5, static_cast<RewardType>(9), "gold", 1), "", "-"},
        {empty, "", "-"},
        {EventFakes::Rank(7, RewardType::ResearcherByRarity, "Shiny", 1), "", "-"},
    };
    for (const auto& c : cases) fakes.leaderboards->rankRewards.Add(c.Rank);
    // Capturing starts before the model is made, so messages written while the rows are built are
    // caught as well.
    Platform::ScopedEngineLogCapture log;
    const auto model = Make();
    const auto rows = model->Data()->Progress()->Items();
    // Rewards that cannot be shown keep their row, so row i still belongs to case i. The loop
    // below would index wrongly otherwise, hence the assert.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->RewardText().Value(), cases[i].Text) << i;
        EXPECT_EQ(rows[i]->RewardIcon().value_or("-"), cases[i].Icon) << i;
    }
    EXPECT_TRUE(log.Contains("The reward 'gold' of type 9 cannot be shown"));
    EXPECT_TRUE(log.Contains("The event reward of rank 6 has no reward"));
    EXPECT_TRUE(log.Contains("The reward 'Shiny' of type 2 cannot be shown"));
}

TEST_F(EventInfoModelTest, TheTokenBarFollowsTheHeldTokensInPlainNumbers) {
    const auto model = Make();
    const auto leaders = model->Data()->Leaders();
    fakes.leaderboards->tokensToNext.Set(BigDouble(2000));
    fakes.leaderboards->tokensCurrent.Set(BigDouble(1500));
    // Both amounts are written in full here, unlike reward amounts, which are shortened from a
    // million on in the test above.
    EXPECT_EQ(leaders->ProgressText().Value(), "1500/2000");
    fakes.leaderboards->tokensCurrent.Set(BigDouble(2.5e7));
    EXPECT_EQ(leaders->ProgressText().Value(), BigDouble(2.5e7).ToString() + "/2000");
    fakes.leaderboards->completedPlaces.Set(2);
    // The bar's fill is taken from the module and not worked out from the two amounts: 2.5e7 held
    // against 2000 would be far above 0.75.
    fakes.leaderboards->tokensProgress.Set(0.75f);
    EXPECT_EQ(leaders->CompletedCount().Value(), 2);
    EXPECT_FLOAT_EQ(leaders->Progress().Value(), 0.75f);
}

TEST_F(EventInfoModelTest, CollectingPaysOnceMovesToTheNextEventAndReleasesTheOldTables) {
    for (int rank = 1; rank <= 3; ++rank) fakes.leaderboards->rankRewards.Add(EventFakes::Rank(rank));
    fakes.leaderboards->leaderboardRewards.Add(EventFakes::Place("10"));
    fakes.leaderboards->leaderboardRewards.Add(EventFakes::Place("1"));
    fakes.leaderboards->slot.Set(TypedEntities::LeaderboardSlotId("silver"));
    fakes.resources->SetAmount(TypedEntities::ItemId("ribbons"), BigDouble(900));
    fakes.EndEvent();
    const auto model = Make();
    auto& data = *model->Data();
    // Holding the old table keeps its address in use, so the later comparison of pointers cannot
    // be fooled by a new table placed in the same memory.
    const auto oldLeaders = data.Leaders();
    const auto oldRow = data.Leaders()->Items()[0];
    // Observers are counted while the first tables are live, as the measure for what is left after
    // the switch.
    const std::size_t tokenObservers = fakes.leaderboards->TokenObservers();
    const std::size_t rankObservers = fakes.leaderboards->eventRank.ObserverCount();
    int refreshed = 0;
    auto subscription = data.EventRefreshed().Subscribe([&] { ++refreshed; });
    EXPECT_TRUE(data.ShouldCollect().Value());

    model->CollectRewards();
    EXPECT_EQ(fakes.analytics->Names(), (std::vector<std::string>{"p_events_reward"}));
    // The report names "fair_a" although the collect moves the schedule to "fair_b", so its values
    // must be read before the collect. Rank 3 comes from the event world in the state, which the
    // collect removes.
    EXPECT_EQ(NewLogic::Analytics::ToJson(fakes.analytics->Params()[0]).dump(),
              R"({"event_id":"fair_a","event_rank":3,"leaderboard_id":"silver"})");
    EXPECT_EQ(fakes.rewardView->Calls, (std::vector<std::string>{"StartRecording", "Show"}));
    EXPECT_EQ(fakes.leaderboards->collects, 1);
    EXPECT_EQ(fakes.resources->GetFlatAmount(TypedEntities::ItemId("ribbons")), BigDouble(0));
    EXPECT_FALSE(fakes.state->EventWorld);
    EXPECT_FALSE(data.ShouldCollect().Value());

    // New tables of the next event; the old ones hold nothing of the modules any more.
    EXPECT_EQ(refreshed, 1);
    EXPECT_NE(data.Leaders(), oldLeaders);
    EXPECT_EQ(data.EventName().Locale().Value(), "Berry Fair");
    // The fake collect drops one rank and one place, so three rank rows become two and two places
    // become one.
    EXPECT_EQ(data.Progress()->Items().size(), 2u);
    EXPECT_EQ(data.Leaders()->Items().size(), 1u);
    // The new table observes the tokens just as often as the old one did. An equal count therefore
    // means the old table let go; a leak would add to it.
    EXPECT_EQ(fakes.leaderboards->TokenObservers(), tokenObservers);
    // Each rank row observes the rank once, so one row fewer means one observer fewer.
    EXPECT_EQ(fakes.leaderboards->eventRank.ObserverCount(), rankObservers - 1);
    // The row is still alive through oldRow, but its values are closed: a new subscription comes
    // back already disposed.
    EXPECT_TRUE(oldRow->Header().Subscribe([](const auto&) {}).IsDisposed());

    // A second tap (during the hide, say) does nothing.
    Platform::ScopedEngineLogCapture log;
    model->CollectRewards();
    EXPECT_EQ(fakes.leaderboards->collects, 1);
    EXPECT_EQ(fakes.analytics->Names().size(), 1u);
    EXPECT_EQ(fakes.rewardView->Calls.size(), 2u);
    EXPECT_TRUE(log.Contains("The rewards of the event fair_b are not waiting"));
}

TEST_F(EventInfoModelTest, ARunningEventOrAStateWithoutItsWorldIsNotCollected) {
    const auto model = Make();
    // Two separate conditions are tried in turn. First the event runs and nothing can be
    // collected; then the rewards wait, but the state has no event world. Neither call may reach
    // the leaderboard, the reward view or analytics.
    model->CollectRewards();  // the event still runs
    fakes.EndEvent();
    fakes.state->EventWorld.reset();
    model->CollectRewards();  // the world went already
    EXPECT_EQ(fakes.leaderboards->collects, 0);
    EXPECT_TRUE(fakes.rewardView->Calls.empty());
    EXPECT_TRUE(fakes.analytics->Names().empty());
}

}  // namespace
}  // namespace UI::Screens::Events
