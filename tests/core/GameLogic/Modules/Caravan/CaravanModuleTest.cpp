// Air drops: the schedule on a hand-moved world clock, the kinds drawn by a scripted random source,
// rewards by rank from a whole world's generators, paying an ad through the purchase pipeline.

#include "GameLogic/Modules/Caravan/CaravanModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Caravan/CaravanRewardCalculator.h"
#include "GameLogic/Modules/Caravan/CaravanRewardMessage.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "Utils/Random/ScriptedRandomProvider.h"
#include "support/FakeAdsProvider.h"
#include "support/FakeIapProvider.h"
#include "support/FakeTimeProvider.h"
#include "support/RecordingRewardApplier.h"
#include "support/TestWorld.h"

namespace {

using Balance::AirDrop::CaravanConfigData;
using Balance::AirDrop::CaravanData;
using Balance::AirDrop::CaravanRewardType;
using Balance::AirDrop::CaravansModifier;
using GameLogic::Modules::Caravan::CaravanModule;
using GameLogic::Modules::Caravan::ICaravanModule;
using GameLogic::Modules::Caravan::ICaravanRewardCalculator;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

// Weight and cap default to 1, so a lone kind makes up a total weight of 1 and can be drawn. A
// test that wants a kind left out of the draw passes a cap of 0.
CaravanData Kind(int id, CaravanRewardType type, bool isAd, int weight = 1, int cap = 1) {
    CaravanData data;
    data.Id = id;
    data.CaravanRewardType = type;
    data.IsAd = isAd;
    data.Weight = weight;
    data.MaxCaravansPerInterval = cap;
    return data;
}

// The six amounts differ from one another and all grow with `scale`, so an expected reward points
// at the field and the row it came from: at scale 1 a free soft currency drop is worth 20, at
// scale 1000 it would be 20000. There is a single hard currency amount, and the reward test
// expects it for a free kind as well.
CaravansModifier Modifier(int rank, double scale) {
    CaravansModifier modifier;
    modifier.Rank = rank;
    modifier.PrimaryCurrencyCaravanIsAdRewardMultiplier = BigDouble(10 * scale);
    modifier.PrimaryCurrencyCaravanNoAdRewardMultiplier = BigDouble(5 * scale);
    modifier.CoreResourceCaravanRewardMultiplier = BigDouble(4 * scale);
    modifier.SoftCurrencyCaravanIsAdReward = BigDouble(50 * scale);
    modifier.SoftCurrencyCaravanNoAdReward = BigDouble(20 * scale);
    modifier.HardCurrencyCaravanIsAdReward = BigDouble(7 * scale);
    return modifier;
}

// 600 s growing by 1.1, shortened by 0.2 on a draw of -1; shown for 120 s; no start-up delay.
CaravanConfigData Config(double startupDelay = 0) {
    CaravanConfigData config;
    config.CaravanBaseInterval = TimeStamp(600);
    config.CaravanDuration = TimeStamp(120);
    config.CaravanIntervalVariance = BigDouble(0.2);
    config.CaravanIntervalMultiplier = BigDouble(1.1);
    config.StartupDelay = TimeStamp(startupDelay);
    config.AdPlacement = TypedEntities::AdPlacement("airdrop_ad");
    return config;
}

// A reward that tells the kinds apart: the kind's type as the item, one of it.
class KindRewardCalculator final : public ICaravanRewardCalculator {
public:
    // Reads nothing but the type, so a module test needs no generators or rank table. SoftCurrency
    // comes out as "type1", the text the ad test compares with.
    Balance::ItemQuantity Calculate(const GameLogic::Modules::Caravan::ICaravan& caravan) override {
        return Balance::ItemQuantity(ItemId("type" + std::to_string(static_cast<int>(caravan.CaravanRewardType()))),
                                     BigDouble(1));
    }
};

// A main world (with the caravan tables, the ads fake and the store fake) and a caravan module of
// the test's own over the world's features, bus and purchase module, on a hand-moved clock.
struct CaravanModuleTest : ::testing::Test {
    CoreTests::TestWorld test;
    std::shared_ptr<CoreTests::FakeAdsProvider> ads = std::make_shared<CoreTests::FakeAdsProvider>();
    std::shared_ptr<CoreTests::FakeTimeProvider> time = std::make_shared<CoreTests::FakeTimeProvider>();
    std::shared_ptr<CoreTests::RecordingRewardApplier> applier = std::make_shared<CoreTests::RecordingRewardApplier>();
    std::shared_ptr<Utils::Random::ScriptedRandomProvider> random =
        std::make_shared<Utils::Random::ScriptedRandomProvider>(std::initializer_list<double>{});
    // Not owned: it points at the container that `test` built. Null means that no world has been
    // built yet, and setting it back to null makes World() build another.
    Platform::Di::Container* world = nullptr;
    // Declared last and therefore destroyed first, while the world, the clock and the random
    // source handed to it still exist. Make() replaces it, so a reference returned by an earlier
    // Make() must not be used after a later one.
    std::shared_ptr<CaravanModule> module;

    CaravanModuleTest() {
        // This config, with its 90 s delay, feeds the world's own caravan bindings. A module from
        // Make() follows the config passed there, which by default has no delay.
        test.balance->CaravanConfig = std::vector{Config(90)};
        test.balance->Caravans = std::vector{Kind(1, CaravanRewardType::SoftCurrency, false)};
        // The order of the rows is part of the test. The rank 2 row in front has to be skipped,
        // and of the two rank 1 rows the first has to win: a free soft currency reward of 20 is
        // right, while 2000 or 20000 would show that another row was taken.
        test.balance->CaravansModifiers = std::vector{Modifier(2, 100), Modifier(1, 1), Modifier(1, 1000)};
        test.parent->BindInstance<PluginsIntegration::Ads::IAdsProvider>(ads);
    }

    // Builds the world on the first call and hands out the same one afterwards. A test that
    // changes `test.balance` has to do so before its first call of World() or Make(), or else
    // reset `world`.
    Platform::Di::Container& World() {
        if (!world) {
            world = &test.Build();
            world->BindInstance<PluginsIntegration::Payments::IIapProvider>(std::make_shared<CoreTests::FakeIapProvider>());
        }
        return *world;
    }

    // The module is built by hand instead of being resolved, so that the kinds, config,
    // calculator, clock and draws are the test's own, while features and bus are shared with the
    // world. That sharing is what lets conditions and purchases of the world work with this
    // module.
    ICaravanModule& Make(std::vector<CaravanData> kinds, CaravanConfigData config = Config(),
                         std::shared_ptr<ICaravanRewardCalculator> calculator = std::make_shared<KindRewardCalculator>(),
                         bool unlocked = true) {
        auto& c = World();
        auto features = c.Resolve<GameLogic::Modules::IFeaturesModule>();
        // Passing false only leaves the feature as it is. It does not lock it again in a world
        // where an earlier Make() has already activated it.
        if (unlocked) features->Activate(NewLogic::TypedEntities::Features::Caravans);
        module = std::make_shared<CaravanModule>(calculator, std::move(kinds), std::vector{config}, applier, time,
                                                 c.Resolve<Utils::MessageBus::IMessageBus>(), features, random);
        return *module;
    }

    // Moves the clock to `at` and runs a frame with these draws scripted (the interval's sign, then
    // the kind); every draw must be used.
    void FrameAt(double at, std::initializer_list<double> draws = {}) {
        // Clock and draws are set before Update(), which works from both. A frame that should show
        // nothing is given no draws; a frame that shows an air drop is given the sign first and
        // then the kind, and a leftover draw means that the expected air drop did not come.
        time->worldTime = at;
        random->Push(draws);
        module->Update();
        EXPECT_EQ(random->Remaining(), 0u) << "at " << at;
    }
    bool Enabled() const { return module->CaravanEnable().Value(); }
};

// The interval to the next air drop is 600 * 1.1^(collections + 1), times 0.8 when the sign is -1.
// It runs from the moment the current air drop appears, not from its end or its collection.
TEST_F(CaravanModuleTest, IntervalsGrowWithCollectionsAndAreShortenedByTheVariance) {
    struct Case {
        int collections;
        double sign;
        double interval;
    };
    // Without collections 600 * 1.1 = 660, and 660 * 0.8 = 528. After two, 600 * 1.1^3 = 798.6,
    // and 798.6 * 0.8 = 638.88. Each case makes a new module, so the collection count and the
    // schedule start again at time 0.
    for (const Case& test : {Case{0, 0, 660}, Case{0, -1, 528}, Case{2, 0, 798.6}, Case{2, -1, 638.88}}) {
        SCOPED_TRACE(testing::Message() << test.collections << " collections, sign " << test.sign);
        auto& caravans = Make({Kind(1, CaravanRewardType::SoftCurrency, false)});
        double at = 0;  // no start-up delay: the first active frame shows one
        for (int i = 0; i < test.collections; ++i) {
            FrameAt(at, {0, 0});
            // Collecting comes after the frame that fixed the current interval, so it lengthens
            // only the following ones. That is why the first wait is still 660 although one reward
            // has been taken by then.
            caravans.TakeReward(caravans.Caravan().Value()->RewardAmount());
            at += 600 * std::pow(1.1, i + 1);  // 660, then 726 after the first collection
        }
        FrameAt(at, {test.sign, 0});
        ASSERT_TRUE(Enabled());
        // A millisecond is left on either side of the due time because the powers of 1.1 are
        // rounded. By this frame the 120 s of the previous air drop are long over, so being
        // disabled here means that the next one has not started.
        FrameAt(at + test.interval - 0.001);
        EXPECT_FALSE(Enabled());
        FrameAt(at + test.interval + 0.001, {0, 0});
        EXPECT_TRUE(Enabled());
    }
}

TEST_F(CaravanModuleTest, ShowsUntilTheEndTimeAndCountsDownPastIt) {
    auto& caravans = Make({Kind(1, CaravanRewardType::SoftCurrency, false)});
    // The kind draw of 1 equals the whole weight of the single kind, the upper end of the draw,
    // and must still find it.
    FrameAt(0, {0, 1});
    EXPECT_TRUE(Enabled());
    EXPECT_FLOAT_EQ(caravans.CaravanProgress().Value(), 1.0f);
    EXPECT_EQ(caravans.EnableTime().Value(), TimeStamp(120));
    EXPECT_TRUE(caravans.CaravanPrice().IsFree());
    // At 90 s, 30 of the 120 s are left, and 30 / 120 = 0.25.
    FrameAt(90);
    EXPECT_FLOAT_EQ(caravans.CaravanProgress().Value(), 0.25f);
    FrameAt(120);  // the end time itself cancels
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(caravans.Caravan().Value(), nullptr);
    EXPECT_FLOAT_EQ(caravans.CaravanProgress().Value(), 0.0f);
    // The time left is the end time minus the clock and is not held at zero: 120 - 130 = -10.
    FrameAt(130);
    EXPECT_EQ(caravans.EnableTime().Value(), TimeStamp(-10));
    caravans.TakeReward(Balance::ItemQuantity(ItemId("cash"), BigDouble(5)));  // nothing on offer
    EXPECT_TRUE(applier->applied.empty());
}

// Time that passes while the feature is locked does not count towards the delay. The frames at 0
// and 1000 start nothing, although 1000 s is far more than the 90 s configured.
TEST_F(CaravanModuleTest, TheStartUpDelayCountsFromTheFirstUnlockedFrame) {
    auto& caravans = Make({Kind(1, CaravanRewardType::SoftCurrency, false)}, Config(90),
                          std::make_shared<KindRewardCalculator>(), false);
    FrameAt(0);
    FrameAt(1000);
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(caravans.EnableTime().Value(), TimeStamp(0));
    EXPECT_FLOAT_EQ(caravans.CaravanProgress().Value(), 0.0f);
    World().Resolve<GameLogic::Modules::IFeaturesModule>()->Activate(NewLogic::TypedEntities::Features::Caravans);
    // The first frame after unlocking starts the delay, so the air drop is due at 1050 + 90 =
    // 1140, whatever moment the feature was activated at.
    FrameAt(1050);
    FrameAt(1139.9);
    EXPECT_FALSE(Enabled());
    FrameAt(1140, {0, 0});
    EXPECT_TRUE(Enabled());
}

TEST_F(CaravanModuleTest, KindsWithAZeroCapAreNeverDrawn) {
    auto& caravans = Make({Kind(1, CaravanRewardType::HardCurrency, true, 1000, 0),
                           Kind(2, CaravanRewardType::SoftCurrency, false, 1, 1)});
    FrameAt(0, {0, 1});  // a pick among a total weight of 1: the capped kind is not counted
    EXPECT_EQ(caravans.Caravan().Value(), caravans.GetAirDropReward(2));
    EXPECT_EQ(caravans.GetAirDropReward(3), nullptr);

    // With no kind left to draw, the schedule still runs: the air drop counts as enabled for its
    // 120 s but has no caravan, and taking a reward from it pays nothing. Callers therefore need
    // to check the caravan for null even while it is enabled.
    auto& none = Make({Kind(1, CaravanRewardType::HardCurrency, true, 1, 0)});
    FrameAt(0, {0});  // no kind to draw
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(none.Caravan().Value(), nullptr);
    none.TakeReward(Balance::ItemQuantity(ItemId("cash"), BigDouble(5)));
    EXPECT_TRUE(applier->applied.empty());
    FrameAt(120);
    EXPECT_FALSE(Enabled());
}

// Collecting disables the air drop, and this is what turns the second TakeReward() away. The
// reward paid is the one passed in, 20 cash, not the calculator's "type1".
TEST_F(CaravanModuleTest, CollectingPaysOnceAndAnnouncesTheReward) {
    auto& caravans = Make({Kind(1, CaravanRewardType::SoftCurrency, false)});
    auto conditions = World().Resolve<NewLogic::GameLogic::Modules::Conditions::IConditionModule>();
    Balance::ConditionData data;
    data.ConditionType = Balance::ConditionType::CaravansClaimedSinceSubscription;
    data.ConditionId = "any";
    data.Threshold = BigDouble(1);
    // Created before the collection because it counts claims from its creation on. It hears of
    // them over the world's bus, so its being satisfied shows that the module announced the
    // reward.
    auto claimed = conditions->CreateCondition(data);
    FrameAt(0, {0, 0});
    const Balance::ItemQuantity reward(ItemId("cash"), BigDouble(20));
    caravans.TakeReward(reward);
    caravans.TakeReward(reward);
    ASSERT_EQ(applier->applied.size(), 1u);
    EXPECT_TRUE(applier->applied[0].Register);
    EXPECT_EQ(applier->applied[0].Reward.Value, BigDouble(20));
    EXPECT_FALSE(Enabled());
    EXPECT_NE(caravans.Caravan().Value(), nullptr);  // kept until the dialog cancels it
    EXPECT_TRUE(claimed->IsSatisfied().Value());
    caravans.CancelAirDrop();
    EXPECT_EQ(caravans.Caravan().Value(), nullptr);
}

TEST_F(CaravanModuleTest, AnAdAirDropIsPaidThroughThePurchasePipeline) {
    auto& caravans = Make({Kind(1, CaravanRewardType::SoftCurrency, true)});
    auto purchase = World().Resolve<GameLogic::Modules::Purchase::IPurchaseModule>();
    // As the dialog does: the reward of the air drop it shows, paid once the price is paid.
    const auto collect = [&] {
        // The reward is copied before the purchase starts. The callback may run after the air drop
        // has gone, when Caravan() holds null and can no longer be asked.
        const auto reward = caravans.Caravan().Value()->RewardAmount();
        purchase->Purchase(caravans.CaravanPrice(), [&caravans, reward](bool success, const std::optional<std::string>&) {
            if (success) caravans.TakeReward(reward);
        });
    };
    ads->SetHaveRewardedVideo(true);
    FrameAt(0, {0, 0});
    ASSERT_TRUE(caravans.CaravanPrice().AdId());
    EXPECT_EQ(*caravans.CaravanPrice().AdId(), TypedEntities::AdPlacement("airdrop_ad"));
    collect();
    // A cancelled ad reports no success, so nothing is paid, and the air drop stays on offer for
    // another try.
    ads->Cancel();
    EXPECT_TRUE(applier->applied.empty());
    EXPECT_TRUE(Enabled());
    collect();
    ads->CompleteReward();
    ASSERT_EQ(applier->applied.size(), 1u);
    EXPECT_EQ(applier->applied[0].Reward.RewardId, "type1");

    // An ad that ends after its air drop has gone pays nothing.
    FrameAt(660, {0, 0});
    // The next air drop came at 660 and ends at 660 + 120 = 780. The ad starts within that time
    // and completes after it; the purchase succeeds, but TakeReward() finds nothing on offer.
    collect();
    FrameAt(780);
    ads->CompleteReward();
    EXPECT_EQ(applier->applied.size(), 1u);
}

// A pause moves both the end of the current air drop and the start of the next by its length. From
// 30 to 500 that is 470 s, so the end goes from 120 to 590 and the next start from 660 to 1130.
TEST_F(CaravanModuleTest, PausingHoldsTheScheduleAndTheTimeLeft) {
    auto& caravans = Make({Kind(1, CaravanRewardType::SoftCurrency, false)});
    FrameAt(0, {0, 0});
    FrameAt(30);
    caravans.SetPaused(true);
    FrameAt(400);
    // Were the start of the pause moved to 400 here, only 100 s would be added and the air drop
    // would end at 220, before the frames below.
    caravans.SetPaused(true);  // a second pause keeps the first one's start
    FrameAt(500);
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(caravans.EnableTime().Value(), TimeStamp(90));
    caravans.SetPaused(false);
    // The same moment once more: after resuming, a frame has to leave the 90 s as they were,
    // without taking the paused time off.
    FrameAt(500);
    EXPECT_EQ(caravans.EnableTime().Value(), TimeStamp(90));
    FrameAt(589.9);
    EXPECT_TRUE(Enabled());
    FrameAt(590);
    EXPECT_FALSE(Enabled());
    FrameAt(1129.9);  // 660 s after the first, plus the 470 s paused
    FrameAt(1130, {0, 0});
    EXPECT_TRUE(Enabled());
    caravans.SetPaused(false);  // not paused: changes nothing
}

TEST_F(CaravanModuleTest, RewardsFollowTheFirstModifierOfTheRank) {
    test.balance->Resources->back().StartingQty = BigDouble(3);  // three mines
    // A copy of the mine that makes 2 iron, added along with a stock of one ironworks. Without it
    // no generator produces iron and the core resource case has nothing to multiply. All of this
    // has to be in the balance before World() is called.
    Balance::GeneratorData ironworks = test.balance->Generators->front();
    ironworks.Id = ItemId("ironworks");
    ironworks.ResourceType = ItemId("iron");
    ironworks.Generate = Balance::ItemQuantity(ItemId("iron"), BigDouble(2));
    test.balance->Generators->push_back(ironworks);
    test.balance->Resources->push_back(CoreTests::FixtureResource("ironworks", 1));
    auto& c = World();
    auto calculator = c.Resolve<ICaravanRewardCalculator>();
    ASSERT_EQ(calculator.get(), c.Resolve<GameLogic::Modules::Caravan::CaravanRewardCalculator>().get());
    auto generators = c.Resolve<GameLogic::Modules::Generators::GeneratorsModule>();
    // The expected amounts are built from the live production rates, so they hold whatever boosts
    // the fixture world applies. The checks against zero keep the cases below from passing as 0 ==
    // 0.
    const BigDouble gold = generators->GetGenerator(ItemId("mine"))->ProductionPerSecond().Value().Qty();
    const BigDouble iron = generators->GetGenerator(ItemId("ironworks"))->ProductionPerSecond().Value().Qty();
    ASSERT_GT(gold, BigDouble(0));
    ASSERT_GT(iron, BigDouble(0));

    struct Case {
        CaravanRewardType type;
        bool isAd;
        const char* item;
        BigDouble amount;
    };
    const std::vector<Case> cases{
        {CaravanRewardType::PrimaryCurrency, true, "gold", gold * BigDouble(10)},
        {CaravanRewardType::PrimaryCurrency, false, "gold", gold * BigDouble(5)},
        {CaravanRewardType::SoftCurrency, true, "cash", BigDouble(50)},
        {CaravanRewardType::SoftCurrency, false, "cash", BigDouble(20)},
        {CaravanRewardType::HardCurrency, false, "hardcurrency", BigDouble(7)},
        {CaravanRewardType::CoreResource, false, "iron", iron * BigDouble(4)},  // the smelter makes iron
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.type) << (test.isAd ? " ad" : " free"));
        GameLogic::Modules::Caravan::Caravan kind(Kind(1, test.type, test.isAd));
        const auto reward = calculator->Calculate(kind);
        EXPECT_EQ(reward.Resource(), ItemId(test.item));
        EXPECT_EQ(reward.Qty(), test.amount);
    }

    // The air drop on show carries its reward; an ad kind is priced by the config's placement.
    auto& caravans = Make({Kind(1, CaravanRewardType::SoftCurrency, false)}, Config(), calculator);
    FrameAt(0, {0, 0});
    EXPECT_EQ(caravans.Caravan().Value()->RewardAmount().Qty(), BigDouble(20));
}

// A missing row for the rank is not an error: the reward keeps its item and has a quantity of 0. A
// missing generator throws instead.
TEST_F(CaravanModuleTest, ARankWithoutModifierPaysNothingAndAMissingGeneratorIsAnError) {
    test.balance->CaravansModifiers = std::vector{Modifier(2, 1)};
    auto calculator = World().Resolve<ICaravanRewardCalculator>();
    GameLogic::Modules::Caravan::Caravan soft(Kind(1, CaravanRewardType::SoftCurrency, false));
    EXPECT_EQ(calculator->Calculate(soft).Resource(), ItemId("cash"));
    EXPECT_EQ(calculator->Calculate(soft).Qty(), BigDouble(0));

    test.balance->CaravansModifiers = std::vector{Modifier(1, 1)};
    // World() would otherwise return the world already built. Clearing the pointer gives a new one
    // from the changed table, which now has a row for rank 1.
    world = nullptr;
    calculator = World().Resolve<ICaravanRewardCalculator>();
    GameLogic::Modules::Caravan::Caravan core(Kind(1, CaravanRewardType::CoreResource, false));
    try {
        (void)calculator->Calculate(core);  // the smelter's iron has no generator here
        FAIL() << "no error";
    } catch (const Platform::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "generator for iron not found!");
    }
}

// Main and event world each resolve interface and class to one object, so state is not split
// between two modules.
TEST_F(CaravanModuleTest, BothWorldsBindTheModuleAndAWorldWithoutConfigNone) {
    for (const bool eventWorld : {false, true}) {
        auto& c = test.Build(eventWorld);
        auto caravans = c.Resolve<ICaravanModule>();
        ASSERT_NE(caravans, nullptr);
        EXPECT_EQ(caravans.get(), c.Resolve<CaravanModule>().get());
    }
    // Without a config the world answers TryResolve() with null, while constructing the module
    // directly from empty lists throws.
    test.balance->CaravanConfig = std::vector<CaravanConfigData>{};
    EXPECT_EQ(test.Build().TryResolve<ICaravanModule>(), nullptr);
    EXPECT_THROW(CaravanModule(std::make_shared<KindRewardCalculator>(), {}, {}, applier, time,
                               test.world->Container()->Resolve<Utils::MessageBus::IMessageBus>(),
                               test.world->Container()->Resolve<GameLogic::Modules::IFeaturesModule>(), random),
                 Platform::ArgumentError);
}

}  // namespace
