/*
 * Checks how conditions are built from balance data and how they follow the game. A
 * ConditionModule turns each data record and an optional starting counter into a condition, which
 * then listens to resource amounts, bus messages or researcher levels and updates its counter and
 * its satisfied flag. The tests create a condition first and change the watched source afterwards,
 * since progress counts from creation. They also cover what disposing stops, which data is
 * refused, and what happens when a source is absent from the world.
 */
#include "GameLogic/Modules/Conditions/ConditionModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Caravan/CaravanRewardMessage.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/GachaOpened.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "Utils/MessageBus/MessageBus.h"
#include "rx/ReactiveProperty.h"
#include "errors/Error.h"

namespace {

using Balance::ConditionData;
using Balance::ConditionType;
using GameLogic::Modules::Caravan::CaravanRewardMessage;
using GameLogic::Modules::Resource::ResourceModule;
using NewLogic::GameLogic::Modules::Conditions::ConditionModule;
using NewLogic::GameLogic::Modules::Conditions::ICondition;
using NewLogic::GameLogic::Modules::Conditions::ConcreteConditions::FreeGachaOpened;
using NewLogic::GameLogic::Modules::Conditions::ConcreteConditions::GachaOpened;
using PlayerState::Resource::CommonResourceStorage;
using PlayerState::Resource::ResourceStorage;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Exact equality, where the big number's own == tolerates small differences.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

// Without a threshold the field is left unset rather than set to 0, and the kinds treat that
// differently: a resource quantity then aims at 1, researcher upgrades at 0, and the rank kinds
// refuse the data.
ConditionData Data(ConditionType type, std::string id = "", std::optional<double> threshold = std::nullopt) {
    ConditionData data;
    data.ConditionType = type;
    data.ConditionId = std::move(id);
    if (threshold) data.Threshold = BigDouble(*threshold);
    return data;
}

Balance::ResearcherData Researcher(const char* id, Balance::Rarity rarity) {
    Balance::ResearcherData researcher;
    researcher.Id = ItemId(id);
    researcher.Rarity = rarity;
    return researcher;
}

struct ConditionModuleTest : ::testing::Test {
    // The starting amounts are the baselines of the tests: gold at 150 is already above a
    // threshold of 100, wood at 10 can go both ways, and the two researcher cards start at 0. A
    // resource that is not listed here, such as iron, is unknown to the conditions.
    std::shared_ptr<ResourceStorage> world = std::make_shared<ResourceStorage>(ResourceStorage{
        {ItemId("gold"), BigDouble(150)}, {ItemId("wood"), BigDouble(10)}, {ItemId("common1"), BigDouble(0)},
        {ItemId("rare1"), BigDouble(0)}});
    std::shared_ptr<ResourceModule> resources =
        std::make_shared<ResourceModule>(std::make_shared<CommonResourceStorage>(), world, nullptr);
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::shared_ptr<Balance::GameBalance> balance = std::make_shared<Balance::GameBalance>();
    std::shared_ptr<PlayerState::State> state = std::make_shared<PlayerState::State>();
    std::unique_ptr<ConditionModule> module;

    ConditionModuleTest() {
        // One researcher for each of two rarities, with the ids of the card resources above. This
        // links a change in the amount of "rare1" to the rarity RareCard.
        balance->Researchers =
            std::vector{Researcher("common1", Balance::Rarity::CommonCard), Researcher("rare1", Balance::Rarity::RareCard)};
        // Built with the four required sources only. The optional providers are left out, which
        // the tests on absent modules rely on.
        module = std::make_unique<ConditionModule>(resources, bus, balance, state);
    }

    // Goes through the resource module and not straight into the storage, so that conditions
    // watching the amount are told of the change.
    void Set(const char* id, double amount) { resources->SetAmount(ItemId(id), BigDouble(amount)); }

    // The counter after each step, as its text.
    static std::string CounterText(const ICondition& condition) { return condition.Counter().Value().ToString(); }
};

// These conditions are placeholders: they report the type None instead of the one asked for, and
// the starting counter of 7 is dropped in favour of 0.
TEST_F(ConditionModuleTest, KindsWithNothingToWatchAreSatisfiedAtOnce) {
    const std::vector<std::optional<ConditionData>> cases{std::nullopt, Data(ConditionType::TutorialCompleted),
                                                          Data(ConditionType::ResearcherInCardStoreClaimedSinceSubscription)};
    for (const auto& data : cases) {
        auto condition = module->CreateCondition(data, BigDouble(7));
        EXPECT_TRUE(condition->IsSatisfied().Value());
        EXPECT_EQ(condition->Counter().Value(), BigDouble(0));
        EXPECT_EQ(condition->Target(), BigDouble(0));
        EXPECT_EQ(condition->Type(), ConditionType::None);
    }
}

// Absent data gives a satisfied condition, but a record whose type is not known throws, so a bad
// type in the balance does not pass as already fulfilled.
TEST_F(ConditionModuleTest, TypesOutsideTheListAreRefused) {
    for (int type : {0, 15, -1}) {
        EXPECT_THROW(module->CreateCondition(Data(static_cast<ConditionType>(type))), Platform::ArgumentOutOfRangeError)
            << type;
    }
}

// The threshold is checked before the rank source. This module has no rank, and RankReached with a
// threshold fails with another error in a later test, so the message expected here shows that the
// missing threshold is noticed first.
TEST_F(ConditionModuleTest, RankKindsNeedAThreshold) {
    for (auto [type, name] : {std::pair{ConditionType::RankReached, "RankReached"},
                              std::pair{ConditionType::RankReachedInLte, "RankReachedInLte"}}) {
        try {
            module->CreateCondition(Data(type));
            FAIL() << name;
        } catch (const Platform::ArgumentError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Condition of type ") + name + " require threshold, but dont have it!");
        }
    }
}

// This kind mirrors the current amount, so it can become unsatisfied again: 150 meets the target
// of 100, and 99 no longer does. The id "Gold" finds the resource "gold", so upper and lower case
// do not matter.
TEST_F(ConditionModuleTest, AResourceConditionFollowsTheAmount) {
    auto condition = module->CreateCondition(Data(ConditionType::ResourceQuantity, "Gold", 100));
    EXPECT_EQ(condition->Type(), ConditionType::ResourceQuantity);
    EXPECT_EQ(condition->Target(), BigDouble(100));
    EXPECT_TRUE(condition->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*condition), "150");

    Set("gold", 99);
    EXPECT_FALSE(condition->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*condition), "99");

    // Disposing ends the subscription and leaves the last values in place, so the counter stays at
    // 99 while the amount goes to 500.
    condition->Dispose();
    Set("gold", 500);
    EXPECT_EQ(CounterText(*condition), "99");

    EXPECT_EQ(module->CreateCondition(Data(ConditionType::ResourceQuantity, "wood"))->Target(), BigDouble(1));
    EXPECT_THROW(module->CreateCondition(Data(ConditionType::ResourceQuantity, "iron")), Platform::Error);
}

TEST_F(ConditionModuleTest, EarnedSinceSubscriptionCountsIncreasesFromTheGivenCounter) {
    // The starting counter of 5 is progress already made, and the 10 wood in stock serve only as
    // the baseline.
    auto condition = module->CreateCondition(Data(ConditionType::ResourcesEarnedSinceSubscription, "wood", 16), BigDouble(5));
    EXPECT_FALSE(condition->IsSatisfied().Value());
    std::vector<std::string> counters;
    // 10 to 12 adds 2 and gives 7. The drop to 11 adds nothing but becomes the new baseline, so 20
    // adds 9 and gives 16; measured from the earlier 12 it would have been 15.
    for (double amount : {12, 11, 20}) {
        Set("wood", amount);
        counters.push_back(CounterText(*condition));
    }
    EXPECT_EQ(counters, (std::vector<std::string>{"7", "7", "16"}));
    EXPECT_TRUE(condition->IsSatisfied().Value());
    Set("wood", 0);  // spending never undoes what was earned
    EXPECT_TRUE(condition->IsSatisfied().Value());
}

TEST_F(ConditionModuleTest, SpentSinceSubscriptionCountsDecreases) {
    auto condition = module->CreateCondition(Data(ConditionType::ResourcesSpentSinceSubscription, "wood", 11));
    EXPECT_EQ(CounterText(*condition), "0");
    std::vector<std::string> counters;
    // The mirror image of earning: 10 to 4 adds 6, the rise to 6 adds nothing but moves the
    // baseline, and 6 to 1 adds 5, which makes 11.
    for (double amount : {4, 6, 1}) {
        Set("wood", amount);
        counters.push_back(CounterText(*condition));
    }
    EXPECT_EQ(counters, (std::vector<std::string>{"6", "6", "11"}));
    EXPECT_TRUE(condition->IsSatisfied().Value());

    // A starting counter that already equals the target satisfies the condition at creation,
    // without waiting for a change.
    auto reached = module->CreateCondition(Data(ConditionType::ResourcesSpentSinceSubscription, "wood", 3), BigDouble(3));
    EXPECT_TRUE(reached->IsSatisfied().Value());
}

TEST_F(ConditionModuleTest, SmallStepsAreNeverLostToTheTolerantEquality) {
    // 10^5 + 5 compares equal to 10^5, so a plain assignment would drop every such step.
    Set("wood", 0);
    // The large starting counter is the point of the test: next to 100000, a step of 5 lies within
    // the tolerance of ==. Ten steps of 5 lead exactly to the target of 100050.
    auto condition = module->CreateCondition(Data(ConditionType::ResourcesEarnedSinceSubscription, "wood", 100050),
                                             BigDouble(100000));
    int notifications = 0;
    auto subscription = condition->Counter().Subscribe([&](const BigDouble&) { ++notifications; });
    for (int step = 1; step <= 10; ++step) resources->AddAmount(ItemId("wood"), BigDouble(5));
    // Compared by order instead of ==, which could accept a counter that had missed the last step,
    // such as 100045.
    EXPECT_TRUE(Same(condition->Counter().Value(), BigDouble(100050)));
    // The number of notifications proves that every step was published, not only that the sum is
    // right at the end.
    EXPECT_EQ(notifications, 11);  // the value at subscription, then every step
    EXPECT_TRUE(condition->IsSatisfied().Value());
}

TEST_F(ConditionModuleTest, ResearcherCardsCountByRarityAndStaySatisfied) {
    // "ANY" takes in all rarities and is matched regardless of case, while a rarity name has to be
    // spelled exactly: "rarecard" is refused below.
    auto any = module->CreateCondition(Data(ConditionType::ResearcherCardsEarnedSinceSubscription, "ANY", 5), BigDouble(1));
    auto rare = module->CreateCondition(Data(ConditionType::ResearcherCardsEarnedSinceSubscription, "RareCard", 3));
    Set("common1", 2);
    Set("rare1", 3);
    Set("rare1", 1);  // losing cards counts nothing
    // For any rarity, 1 from the start plus 2 common and 3 rare cards make 6. The rare condition
    // sees only the 3.
    EXPECT_EQ(CounterText(*any), "6");
    EXPECT_EQ(CounterText(*rare), "3");
    EXPECT_TRUE(any->IsSatisfied().Value());
    EXPECT_TRUE(rare->IsSatisfied().Value());
    EXPECT_EQ(any->Type(), ConditionType::ResearcherCardsEarnedSinceSubscription);

    Set("rare1", 2);
    EXPECT_EQ(CounterText(*rare), "4");  // from the last amount seen, 1
    EXPECT_THROW(module->CreateCondition(Data(ConditionType::ResearcherCardsEarnedSinceSubscription, "rarecard")),
                 Platform::ArgumentError);
}

// With no event world in the state the condition is simply unsatisfied, not an error. Once there
// is one, its rank is compared with the threshold at creation, and the counter is 1 or 0 for the
// outcome instead of showing the rank.
TEST_F(ConditionModuleTest, TheEventWorldRankIsJudgedOnceAtCreation) {
    auto none = module->CreateCondition(Data(ConditionType::RankReachedInLte, "", 3));
    EXPECT_FALSE(none->IsSatisfied().Value());

    state->EventWorld = std::make_shared<PlayerState::WorldState>();
    state->EventWorld->Rank = TypedEntities::Level(3);
    // 3.9 is cut down to 3, so rank 3 is enough. Rounding to 4 would have missed it.
    auto reached = module->CreateCondition(Data(ConditionType::RankReachedInLte, "", 3.9));  // the whole part counts
    auto missed = module->CreateCondition(Data(ConditionType::RankReachedInLte, "", 4));
    EXPECT_TRUE(reached->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*reached), "1");
    EXPECT_EQ(reached->Target(), BigDouble(0));
    EXPECT_FALSE(missed->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*missed), "0");

    // The rank is not watched: going from 3 to 9 leaves the existing condition unsatisfied. Seeing
    // the new rank takes a newly created condition.
    state->EventWorld->Rank = TypedEntities::Level(9);
    EXPECT_FALSE(missed->IsSatisfied().Value());
}

// The two messages are counted apart. The free one leaves `opened` at its starting 1, and the two
// GachaOpened messages then bring it to 2 and to its target of 3.
TEST_F(ConditionModuleTest, ChestConditionsCountTheirMessages) {
    auto opened = module->CreateCondition(Data(ConditionType::GachaOpenedSinceSubscription, "", 3), BigDouble(1));
    auto free = module->CreateCondition(Data(ConditionType::FreeGachaOpenedSinceSubscription));
    bus->Fire(FreeGachaOpened{});
    bus->Fire(GachaOpened{});
    EXPECT_TRUE(free->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*opened), "2");
    EXPECT_FALSE(opened->IsSatisfied().Value());
    bus->Fire(GachaOpened{});
    EXPECT_TRUE(opened->IsSatisfied().Value());

    opened->Dispose();
    // An empty handler list shows that disposing really unsubscribed, rather than leaving a
    // handler behind that ignores what it hears.
    EXPECT_EQ(bus->HandlerCount<GachaOpened>(), 0u);
    bus->Fire(GachaOpened{});
    EXPECT_EQ(CounterText(*opened), "3");
}

// The id decides what is counted. "any" counts messages, three here whatever they carry; a
// resource id adds up the quantities of that resource, 60 + 40 = 100 for gold, and passes over the
// 500 wood.
TEST_F(ConditionModuleTest, CaravanConditionsCountClaimsOrQuantities) {
    auto any = module->CreateCondition(Data(ConditionType::CaravansClaimedSinceSubscription, "any", 3));
    auto gold = module->CreateCondition(Data(ConditionType::CaravansClaimedSinceSubscription, "Gold", 100));
    for (auto [id, qty] : {std::pair{"gold", 60.0}, std::pair{"wood", 500.0}, std::pair{"gold", 40.0}}) {
        bus->Fire(CaravanRewardMessage{Balance::ItemQuantity(ItemId(id), BigDouble(qty))});
    }
    EXPECT_TRUE(any->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*any), "3");
    EXPECT_EQ(CounterText(*gold), "100");
    EXPECT_TRUE(gold->IsSatisfied().Value());
}

TEST_F(ConditionModuleTest, CompoundConditionsCountTheirSatisfiedParts) {
    auto empty = module->CreateCondition(std::vector<std::optional<ConditionData>>{});
    EXPECT_TRUE(empty->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*empty), "0");

    // The absent part counts as satisfied. Together with gold, 150 against 100, it makes 2 of 3,
    // and wood at 10 against 50 is the one still open.
    const std::vector<std::optional<ConditionData>> parts{Data(ConditionType::ResourceQuantity, "gold", 100),
                                                          std::nullopt, Data(ConditionType::ResourceQuantity, "wood", 50)};
    auto compound = module->CreateCondition(parts);
    EXPECT_FALSE(compound->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*compound), "2");
    Set("wood", 50);
    EXPECT_TRUE(compound->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*compound), "3");

    module->Dispose();  // the module disposes the compound conditions it built
    // Wood falls below 50 again, but the parts no longer listen, so the compound condition keeps
    // its last state.
    Set("wood", 0);
    EXPECT_TRUE(compound->IsSatisfied().Value());
}

TEST_F(ConditionModuleTest, ADisposedCompoundConditionIsLetGoAtOnce) {
    const std::vector<std::optional<ConditionData>> parts{Data(ConditionType::ResourceQuantity, "gold", 100)};
    auto disposed = module->CreateCondition(parts);
    auto kept = module->CreateCondition(parts);
    // The weak pointers watch without owning, so once the test drops its own references, expiry
    // tells whether the module still holds the condition.
    const std::weak_ptr<ICondition> released = disposed;
    const std::weak_ptr<ICondition> held = kept;
    // Dispose() makes the module give up its reference at once, and the reset() below then removes
    // the last one. Without this, short-lived compound conditions would pile up until the module
    // itself is disposed.
    disposed->Dispose();
    disposed.reset();
    kept.reset();
    EXPECT_TRUE(released.expired());
    EXPECT_FALSE(held.expired());  // the module keeps the others until it is disposed

    module->Dispose();
    EXPECT_TRUE(held.expired());
}

TEST_F(ConditionModuleTest, KindsOfModulesNotInThisWorldYetAreRefused) {
    // This module was given no industries, trades or rank.
    for (auto type : {ConditionType::IndustryUnlocked, ConditionType::TradesSinceSubscription}) {
        EXPECT_THROW(module->CreateCondition(Data(type, "x", 1)), Platform::InvalidOperationError);
    }
    // A threshold is given because its absence would be reported first, with a different error,
    // and would hide the missing rank source.
    EXPECT_THROW(module->CreateCondition(Data(ConditionType::RankReached, "", 1)), Platform::InvalidOperationError);
}

// Researchers whose levels a test sets; only their levels are read.
struct FakeResearcher final : GameLogic::Modules::Researchers::IResearcher {
    // In the initializers the name in front of the bracket is the member and the one inside is the
    // parameter, although both are spelled alike.
    explicit FakeResearcher(const char* id, int level) : id(id), level(TypedEntities::Level(level)) {}
    const ItemId& Id() const override { return id; }
    const std::vector<ItemId>& Targets() const override { return none; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const override { return level; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsLocked() const override { return flag; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return flag; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Amount() const override { return amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ToNextLevel() const override { return amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UpgradeCost() const override { return cost; }
    Balance::ResearcherModeType ModType() const override { return {}; }
    const Platform::Rx::IReadOnlyReactiveProperty<GameLogic::Modules::Researchers::ResearcherBuff>& Buff() const override {
        return buff;
    }
    Balance::Rarity Rarity() const override { return {}; }
    const std::vector<ItemId>& ModItems() const override { return none; }
    bool Upgrade() override { return false; }
    GameLogic::Modules::Researchers::ResearcherBuff GetBuffForLevel(TypedEntities::Level) const override { return {}; }

    // Sets the next level through the reactive property, which tells its subscribers. This stands
    // in for Upgrade(), which here only returns false.
    void Raise() { level.Set(level.Value().Next()); }

    ItemId id;
    std::vector<ItemId> none;
    Platform::Rx::ReactiveProperty<TypedEntities::Level> level;
    // One property serves both IsLocked() and CanUpgrade(), and `amount` likewise serves two
    // getters. The getters return references, so these have to be members and not temporaries.
    Platform::Rx::ReactiveProperty<bool> flag{false};
    Platform::Rx::ReactiveProperty<BigDouble> amount;
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> cost;
    Platform::Rx::ReactiveProperty<GameLogic::Modules::Researchers::ResearcherBuff> buff;
};

// The lookups by id find nothing, so a condition can reach the researchers only through the list.
struct FakeResearchersModule final : GameLogic::Modules::Researchers::IResearchersModule {
    using IResearcher = GameLogic::Modules::Researchers::IResearcher;
    std::shared_ptr<IResearcher> GetResearcherForItem(const ItemId&) const override { return nullptr; }
    std::shared_ptr<IResearcher> GetResearcher(const ItemId&) const override { return nullptr; }
    bool TryGetResearcher(const ItemId&, std::shared_ptr<IResearcher>&) const override { return false; }
    const std::vector<std::shared_ptr<IResearcher>>& Researchers() const override { return list; }

    std::shared_ptr<FakeResearcher> common = std::make_shared<FakeResearcher>("common1", 2);
    std::shared_ptr<FakeResearcher> rare = std::make_shared<FakeResearcher>("rare1", 0);
    // Declared after `common` and `rare`, because members are initialized in order of declaration
    // and the list copies both pointers.
    std::vector<std::shared_ptr<IResearcher>> list{common, rare};
};

TEST_F(ConditionModuleTest, ResearcherUpgradesCountEveryLevelChangeFromTheGivenCounter) {
    auto researchers = std::make_shared<FakeResearchersModule>();
    // The researchers come as the last argument, in the form of a function that returns the
    // module. The three empty arguments before it leave the other optional sources out.
    ConditionModule withResearchers(resources, bus, balance, state, {}, {}, {}, [researchers] { return researchers; });
    const auto upgrades = ConditionType::ResearchersUpgradedSinceSubscription;

    // The levels held at creation (2 and 0) are not counted.
    auto condition = withResearchers.CreateCondition(Data(upgrades, "", 3), BigDouble(1));
    EXPECT_EQ(condition->Target(), BigDouble(3));
    EXPECT_FALSE(condition->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*condition), "1");
    // Starting from 1, two level changes give 3, the target.
    researchers->common->Raise();
    researchers->common->Raise();  // the same researcher again counts again
    EXPECT_TRUE(condition->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*condition), "3");
    condition->Dispose();  // releases the researchers: later level-ups pass it by

    // Each step lands even on a large counter, where the tolerant equality would drop it.
    auto large = withResearchers.CreateCondition(Data(upgrades, "", 100006), BigDouble(100000));
    for (int i = 0; i < 6; ++i) researchers->rare->Raise();
    EXPECT_TRUE(large->IsSatisfied().Value());

    // Without a threshold the target is 0: satisfied at once.
    auto open = withResearchers.CreateCondition(Data(upgrades));
    EXPECT_TRUE(open->IsSatisfied().Value());
    EXPECT_EQ(CounterText(*open), "0");

    // Checked last, after the six level-ups of the other researcher, to show that the disposed
    // condition did not count them.
    EXPECT_EQ(CounterText(*condition), "3");
}

TEST_F(ConditionModuleTest, ResearcherUpgradesKeepTheirCounterInAWorldWithoutResearchers) {
    // Neither an empty provider nor one that finds nothing is an error: nobody can level up.
    ConditionModule findsNothing(resources, bus, balance, state, {}, {}, {},
                                 [] { return std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule>(); });
    // The fixture's module has no provider at all, and the second has one that returns null. Both
    // must keep the counter as given, so a starting 1 stays short of the target of 2, and a
    // starting 2 meets it at creation.
    for (ConditionModule* source : {module.get(), &findsNothing}) {
        auto condition =
            source->CreateCondition(Data(ConditionType::ResearchersUpgradedSinceSubscription, "", 2), BigDouble(1));
        EXPECT_FALSE(condition->IsSatisfied().Value());
        EXPECT_EQ(CounterText(*condition), "1");
        auto reached =
            source->CreateCondition(Data(ConditionType::ResearchersUpgradedSinceSubscription, "", 2), BigDouble(2));
        EXPECT_TRUE(reached->IsSatisfied().Value());
    }
}

}  // namespace
