// The panels' data of the production screen: the buy-amount control, the boost button, the
// industry tabs and the rank progress.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameLogic/Modules/FeaturesModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "UI/Screens/ProductionScreen/IndustryTabData.h"
#include "UI/Screens/ProductionScreen/RankProgressData.h"
#include "UI/Screens/ProductionScreen/UpperPanelData.h"
#include "support/FakeMissionsModule.h"
#include "support/FakeRankModule.h"
#include "support/FakeScienceCollectors.h"
#include "support/FakeTimeProvider.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::ProductionScreen {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using NewLogic::TypedEntities::Features;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

// The helper takes the same name as the type it receives. A plain `Features(...)` therefore calls
// this function, while `Features::Amount` still means the type, because lookup before `::` ignores
// functions. Each call starts from a fresh player state, so a feature activated for one module
// does not leak into another.
std::shared_ptr<GameLogic::Modules::FeaturesModule> Features(Features active) {
    auto state = std::make_shared<PlayerState::CommonState>();
    auto module = std::make_shared<GameLogic::Modules::FeaturesModule>(state);
    module->Activate(active);
    return module;
}

// A boost whose end time is the one value a test can change; the remaining members keep their
// initial values. TimeLeft is not worked out from endTime, so a test must not expect the two to
// agree.
class FakeBoostModule final : public GameLogic::Modules::Boost::IBoostModule {
public:
    using Time = std::optional<TimeStamp>;
    const TypedEntities::AdPlacement& Placement() const override { return _placement; }
    const Platform::Rx::IReadOnlyReactiveProperty<Time>& EndTime() const override { return endTime; }
    const Platform::Rx::IReadOnlyReactiveProperty<Time>& TimeLeft() const override { return _timeLeft; }
    // IsActive and CanSpeedup return the same flag, which stays false even when endTime lies in
    // the future.
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return _flag; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanSpeedup() const override { return _flag; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return _progress; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ProductionMultiplier() const override { return _multiplier; }
    // Four hours in seconds, 14400. The end times in the AdsData cases are chosen around this cap.
    TimeStamp MaxBoost() const override { return TimeStamp(4 * 3600); }
    void AddBoostTime() override {}

    Platform::Rx::ReactiveProperty<Time> endTime;

private:
    TypedEntities::AdPlacement _placement{"boost"};
    Platform::Rx::ReactiveProperty<Time> _timeLeft;
    Platform::Rx::ReactiveProperty<bool> _flag{false};
    Platform::Rx::ReactiveProperty<float> _progress{0.0f};
    Platform::Rx::ReactiveProperty<BigDouble> _multiplier{BigDouble(1.0)};
};

// The four settings cycle back to "x1"; with the Amount feature locked the control reads disabled
// and still cycles (the view decides whether it can be used).
TEST(MultiplierDataTest, FourTapsCycleBackToOneUnitWhetherOrNotTheFeatureIsUnlocked) {
    for (const bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        // The locked case activates a different feature rather than none, which also shows that
        // the control looks for Amount in particular.
        auto features = Features(unlocked ? Features::Amount : Features::Missions);
        MultiplierData data(features);
        EXPECT_EQ(data.IsEnabled().Value(), unlocked);
        std::vector<std::pair<std::string, double>> seen;
        // Subscribing delivers the current value at once, so four taps give five entries. The
        // callback reads the text while the value is being published, so each pair also proves
        // that the text was updated before the value went out.
        auto subscription = data.MultiplierValue().Subscribe(
            [&](double value) { seen.emplace_back(data.MultiplierText().Value(), value); });
        for (int i = 0; i < 4; ++i) data.ClickMultiplier();
        const std::vector<std::pair<std::string, double>> expected{{"x1", 0.0}, {"10%", 0.1}, {"50%", 0.5}, {"max", 1.0}, {"x1", 0.0}};
        EXPECT_EQ(seen, expected);
    }
    // Here the feature arrives after the data was built: the control has to follow the module and
    // not just read it once in the constructor.
    auto features = Features(Features::None);
    MultiplierData data(features);
    features->Activate(Features::Amount);
    EXPECT_TRUE(data.IsEnabled().Value());
}

TEST(AdsDataTest, AnotherBoostFitsUnlessTheTimeLeftReachesTheCapAndALockedBoostIgnoresTaps) {
    auto boost = std::make_shared<FakeBoostModule>();
    auto clock = std::make_shared<CoreTests::FakeTimeProvider>(1000.0);
    int taps = 0;
    AdsData data([&] { ++taps; }, boost, clock, Features(Features::Boost));
    struct Case {
        const char* what;
        std::optional<double> endTime;
        bool canAdd;
    };
    // With the clock at 1000, an end of 1000 + 10800 leaves 10800 seconds, below the 14400 cap, so
    // another boost fits. An end of 1000 + 14400 leaves exactly the cap and is refused, so the
    // comparison is strict. An end of 900 lies 100 seconds in the past and counts as no boost.
    const Case cases[] = {{"less than the cap left", 1000.0 + 3 * 3600, true},
                          {"exactly the cap left", 1000.0 + 4 * 3600, false},
                          {"no boost", std::nullopt, true},
                          {"an end already passed", 900.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boost->endTime.Set(c.endTime ? std::optional<TimeStamp>(TimeStamp(*c.endTime)) : std::nullopt);
        EXPECT_EQ(data.IsCanAdd().Value(), c.canAdd);
    }
    // The loop ended on the expired case, so the full boost is set again before the clock moves.
    boost->endTime.Set(TimeStamp(1000.0 + 4 * 3600));
    // The clock is now at 4600 and 10800 seconds are left, which would fit under the cap. The flag
    // stays false because it is worked out when the end time changes, not when the clock does.
    clock->Advance(3600);  // time passing alone changes nothing
    EXPECT_FALSE(data.IsCanAdd().Value());

    data.ShowAds();
    EXPECT_EQ(taps, 1);
    // Shares the boost, the clock and the tap counter with the unlocked data, so a count that
    // stays at 1 shows that the locked one swallowed the tap.
    AdsData locked([&] { ++taps; }, boost, clock, Features(Features::Missions));
    EXPECT_FALSE(locked.IsEnabled().Value());
    locked.ShowAds();
    EXPECT_EQ(taps, 1);
}

TEST(IndustryTabDataTest, CountsGeneratorsWithARewardWaitingAndReadsTheUnlockCost) {
    Support::ScreenTestWorld world(Support::ScreenTestWorld::Kind::Production);
    auto industries = world.Resolve<GameLogic::Modules::Industries::IIndustryModule>();
    auto generators = world.Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
    Support::FakeScienceCollectors collectors;
    int selects = 0;
    // The tab gets the farmland generators and looks for their waiting rewards in the fake
    // collectors, which the test reaches by generator id.
    IndustryTabData tab(collectors, generators->GetGeneratorsForIndustry(ItemId("farmland")), *world.Resources(),
                        industries->GetIndustry(ItemId("farmland")), [&] { ++selects; });
    EXPECT_EQ(tab.ResourceId(), ItemId("wheat"));
    EXPECT_EQ(tab.Notification().Value(), 0);
    const Balance::ItemQuantity science(ItemId("cash"), BigDouble(5.0));
    collectors.collectors["farm1"].reward.Set(science);
    // The two rewards are 5 and 500 cash, so a tab that added up amounts would show 505 instead of
    // 2.
    collectors.collectors["farm4"].reward.Set(Balance::ItemQuantity(ItemId("cash"), BigDouble(500.0)));
    EXPECT_EQ(tab.Notification().Value(), 2);  // generators, not the rewards' amounts
    collectors.collectors["farm1"].Collect();
    EXPECT_EQ(tab.Notification().Value(), 1);
    tab.Select();
    EXPECT_EQ(selects, 1);
    EXPECT_FALSE(tab.UnlockItem().has_value());  // farmland costs nothing

    // Reading the unlock cost needs neither generators nor a select action, so both are left
    // empty.
    IndustryTabData forge(collectors, {}, *world.Resources(), industries->GetIndustry(ItemId("forge")), {});
    // Stops the test here if there is no item, since the next line dereferences the optional.
    ASSERT_TRUE(forge.UnlockItem().has_value());
    EXPECT_EQ(*forge.UnlockItem(), ItemId("cash"));
}

TEST(RankProgressDataTest, TheRankCompletesAtItsTargetAndNeverAtTheLastRank) {
    // The last argument is the number of missions the next rank needs, so two completed missions
    // fall short and the third completes the rank.
    auto rank = std::make_shared<CoreTests::FakeRankModule>(1, 3, 3);
    auto missions = std::make_shared<CoreTests::FakeMissionsModule>();
    int rankUps = 0;
    RankProgressData data(rank, missions, false, [&] { ++rankUps; });
    EXPECT_EQ(data.TargetMissions().Value(), 3);
    missions->completed.Set(2);
    EXPECT_FALSE(data.RankComplete().Value());
    missions->completed.Set(3);
    EXPECT_TRUE(data.RankComplete().Value());
    data.RankUp();
    EXPECT_EQ(rankUps, 1);

    // Without a next rank the target reads 0. A bare "completed >= target" would then hold at
    // once, which is why several counts, up to 100, are tried below.
    auto last = std::make_shared<CoreTests::FakeRankModule>(9, 3, std::nullopt);
    auto lastMissions = std::make_shared<CoreTests::FakeMissionsModule>();
    RankProgressData top(last, lastMissions, true, {});
    EXPECT_EQ(top.TargetMissions().Value(), 0);
    for (int completed : {1, 5, 100}) {
        lastMissions->completed.Set(completed);
        EXPECT_FALSE(top.RankComplete().Value()) << completed;
    }
    EXPECT_TRUE(top.IsEvent());
    top.RankUp();  // no action: nothing happens
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
