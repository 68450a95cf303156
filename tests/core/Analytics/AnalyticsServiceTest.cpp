/*
 * Drives an AnalyticsService with recording providers and checks what arrives at each one, in
 * which order, and what happens when one of them throws. A call on the service fans out to the
 * providers in the order they were added; failures in event and user id delivery go to a fake
 * crash reporter, while failures in initialisation and fetcher setup reach the caller. A second
 * group builds the event records directly and compares their names and ordered parameters with
 * literal tables. Most service tests start from a fresh Fixture, whose providers write into one
 * shared journal, so the interleaving of calls across providers can be compared as a single list.
 */
#include "Analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Analytics/DebugAnalyticProvider.h"
#include "Analytics/Events/GameEvents/AdsEvents.h"
#include "Analytics/Events/GameEvents/BattlePassEvents.h"
#include "Analytics/Events/GameEvents/CaravanEvent.h"
#include "Analytics/Events/GameEvents/EventStatEvent.h"
#include "Analytics/Events/GameEvents/IapEvents.h"
#include "Analytics/Events/GameEvents/ManagerEvents.h"
#include "Analytics/Events/GameEvents/OfferEvents.h"
#include "Analytics/Events/GameEvents/ProductionEvents.h"
#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "Analytics/Events/GameEvents/ResourceEvents.h"
#include "Analytics/Events/GameEvents/ShopEvents.h"
#include "Analytics/Events/GameEvents/TutorialEvents.h"
#include "Analytics/Events/MarketingEvents/MarketingEvents.h"
#include "Analytics/Events/MarketingEvents/MarketingPurchaseEvents.h"
#include "Analytics/Events/MarketingEvents/NoCurrencyEvent.h"
#include "errors/Error.h"
#include "log/Log.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeParamsFetcher.h"
#include "support/RecordingAnalyticsProvider.h"

namespace {

using namespace NewLogic::Analytics;
using namespace NewLogic::Analytics::Events::GameEvents;
using namespace NewLogic::Analytics::Events::MarketingEvents;
using Balance::ItemQuantity;
using CoreTests::FakeCrashReporter;
using CoreTests::FakeParamsFetcher;
using CoreTests::RecordingAnalyticsProvider;
using Scripts::Utils::MathUtils::BigDouble;
using Call = RecordingAnalyticsProvider::Call;

// Adds no behaviour of its own: it throws only after a test arms it with FailOn. The separate type
// exists because the crash report text ends with the provider's class name, so a failure here can
// be told apart from one in the plain recording provider.
class ThrowingProvider final : public RecordingAnalyticsProvider {
public:
    using RecordingAnalyticsProvider::RecordingAnalyticsProvider;
};

ItemQuantity Quantity(const std::string& item, BigDouble amount) {
    return ItemQuantity(TypedEntities::ItemId(item), amount);
}

// A Price has three optional slots, in the order game currency, store product, ad placement. This
// helper and the two after it each fill exactly one slot, which is what decides the event name and
// parameters in the catalogue below.
TypedEntities::Price CurrencyPrice(const std::string& item, BigDouble amount) {
    return TypedEntities::Price(Quantity(item, amount), std::nullopt, std::nullopt);
}
TypedEntities::Price IapPrice(const std::string& id) {
    return TypedEntities::Price(std::nullopt, TypedEntities::IapId(id), std::nullopt);
}
TypedEntities::Price AdPrice(const std::string& placement) {
    return TypedEntities::Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement(placement));
}
// With all three slots empty the price counts as free, and events made from it carry is_free =
// true in place of a currency, product or placement key.
TypedEntities::Price FreePrice() { return {}; }

// Passing nullopt as the threshold leaves the condition without one, which is a distinct case: the
// mission id then ends in 1, as the battle pass mission test shows.
Balance::ConditionData Condition(Balance::ConditionType type, std::string id, std::optional<BigDouble> threshold) {
    Balance::ConditionData data;
    data.ConditionType = type;
    data.ConditionId = std::move(id);
    data.Threshold = threshold;
    return data;
}

// Exact comparison of parameter values: the same kind and, for records, the same fields as stored
// (BigDouble's own == is tolerant).
bool SameValue(const ParamValue& a, const ParamValue& b) {
    // Values of different kinds are never equal here, so the number 4 does not match the string
    // "4". This check also keeps the std::get calls below from throwing, because from here on b is
    // known to hold the same alternative as a.
    if (a.index() != b.index()) return false;
    // Mantissa and exponent are compared separately and exactly, so two numbers that are merely
    // close are reported as different.
    if (auto* x = std::get_if<BigDouble>(&a)) {
        auto& y = std::get<BigDouble>(b);
        return x->Mantissa() == y.Mantissa() && x->Exponent() == y.Exponent();
    }
    // The quantity inside the record is a BigDouble as well, so it needs the same field by field
    // comparison; only the resource can use plain equality.
    if (auto* x = std::get_if<ItemQuantity>(&a)) {
        auto& y = std::get<ItemQuantity>(b);
        return x->Resource() == y.Resource() && x->Qty().Mantissa() == y.Qty().Mantissa() &&
               x->Qty().Exponent() == y.Qty().Exponent();
    }
    // The remaining alternatives have an ordinary exact ==, so one generic lambda serves them all.
    return std::visit(
        [&b](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // The visitor has to compile for every alternative, including the two that have
            // already returned. The constexpr branch keeps the tolerant BigDouble comparison from
            // being used for them.
            if constexpr (std::is_same_v<T, BigDouble> || std::is_same_v<T, ItemQuantity>) {
                return false;  // handled above
            } else {
                return x == std::get<T>(b);
            }
        },
        a);
}

// Only used for failure messages: the whole parameter list is printed as JSON, so one wrong entry
// can be seen in its context.
std::string Describe(const EventParams& params) { return ToJson(params).dump(); }

// Order is part of the expectation. The same keys and values in another order fail, because
// entries are matched by position and not looked up by key.
void ExpectParams(const EventParams& actual, const std::vector<EventParams::Entry>& expected) {
    // This must be the fatal form: the loop below indexes expected by position and would run past
    // its end if actual had more entries. A fatal failure leaves only this helper, so the calling
    // test carries on with its next statement.
    ASSERT_EQ(actual.Size(), expected.size()) << Describe(actual);
    std::size_t i = 0;
    for (const auto& [key, value] : actual) {
        EXPECT_EQ(key, expected[i].first) << Describe(actual);
        EXPECT_TRUE(SameValue(value, expected[i].second)) << "value of " << key << " in " << Describe(actual);
        ++i;
    }
}

// Holds what one test needs, with no state shared between tests. The crash reporter is declared
// before the service because members are initialised in declaration order and the service is
// constructed from it.
struct Fixture {
    std::shared_ptr<FakeCrashReporter> crashReporter = std::make_shared<FakeCrashReporter>();
    AnalyticsService service{crashReporter};
    // One journal is handed to every provider made by Add. Each entry starts with the provider's
    // label, as in "A.Init", which is how calls from several providers stay distinguishable in one
    // list.
    std::shared_ptr<RecordingAnalyticsProvider::Journal> journal =
        std::make_shared<RecordingAnalyticsProvider::Journal>();

    // Registration order is the order of the Add calls, and the tests rely on that. The returned
    // pointer shares ownership with the service, so a test can arm a failure or read the recorded
    // events later. Passing another provider type changes the class name that shows up in crash
    // reports.
    template <typename Provider = RecordingAnalyticsProvider>
    std::shared_ptr<Provider> Add(const std::string& label) {
        auto provider = std::make_shared<Provider>(label, journal);
        service.AddProvider(provider);
        return provider;
    }
};

// Four service calls with three providers give twelve journal entries. They must come grouped by
// call and not by provider: all three Init entries precede the first SetParamsFetcher entry, and
// so on.
TEST(AnalyticsServiceTest, EveryCallReachesEveryProviderInRegistrationOrder) {
    Fixture f;
    auto a = f.Add("A");
    auto b = f.Add("B");
    auto c = f.Add("C");
    auto fetcher = std::make_shared<FakeParamsFetcher>();

    f.service.Init();
    f.service.SetParamsFetcher(fetcher);
    f.service.FireEvent(std::make_shared<RankUp>(3));
    f.service.SetUserId("u-1");

    EXPECT_EQ(*f.journal,
              (std::vector<std::string>{"A.Init", "B.Init", "C.Init", "A.SetParamsFetcher", "B.SetParamsFetcher",
                                        "C.SetParamsFetcher", "A.FireEvent p_progress_reset",
                                        "B.FireEvent p_progress_reset", "C.FireEvent p_progress_reset",
                                        "A.SetUserId u-1", "B.SetUserId u-1", "C.SetUserId u-1"}));
    // The journal shows only that the calls happened; here the fetcher each provider received is
    // compared by pointer, so it must be the very object given to the service. The size is
    // asserted first because Events()[0] is read after the loop.
    for (const auto& provider : {a, b, c}) {
        EXPECT_EQ(provider->ParamsFetcher(), fetcher);
        ASSERT_EQ(provider->Events().size(), 1u);
    }
    // The same record goes to everyone, so a provider can recognise its type and read its fields.
    EXPECT_EQ(a->Events()[0], c->Events()[0]);
    // RankUp sends no parameters, so a provider that needs the rank has to find the concrete type
    // and read it from the record. The 3 given to the constructor is available only this way.
    ASSERT_EQ(a->EventsOf<RankUp>().size(), 1u);
    EXPECT_EQ(a->EventsOf<RankUp>()[0]->Rank(), 3);
    EXPECT_TRUE(f.crashReporter->Reports().empty());
}

// The failing provider sits between two working ones, so the test covers both sides: A was served
// before the exception, and C must still be served after it.
TEST(AnalyticsServiceTest, FailingProviderIsReportedOnceAndTheOthersStillReceiveTheEvent) {
    Fixture f;
    auto a = f.Add("A");
    auto b = f.Add<ThrowingProvider>("B");
    auto c = f.Add("C");
    // The failure stays armed for later calls too, which is why the second event below produces a
    // second report.
    b->FailOn(Call::FireEvent, "send failed");

    // The exception must not leave FireEvent; if it did, the test would end here with an uncaught
    // exception and C would have received nothing.
    f.service.FireEvent(std::make_shared<RewardedEnd>("x2Boost", 10));

    EXPECT_EQ(a->Names(), std::vector<std::string>{"p_ads_finish"});
    EXPECT_EQ(c->Names(), std::vector<std::string>{"p_ads_finish"});
    ASSERT_EQ(f.crashReporter->Reports().size(), 1u);
    // The report is built from the event's name, p_ads_finish, and the provider's class name,
    // while the exception's own text is kept separately as the cause.
    EXPECT_EQ(f.crashReporter->Reports()[0].Message, "Exception when sending p_ads_finish to ThrowingProvider");
    EXPECT_EQ(f.crashReporter->Reports()[0].Cause, "send failed");

    // Each failing delivery is its own report; nothing is retried.
    f.service.FireEvent(std::make_shared<TutorialStart>());
    // The count grows from one to two, so the service neither suppresses repeated failures of the
    // same provider nor drops the provider after its first failure.
    ASSERT_EQ(f.crashReporter->Reports().size(), 2u);
    EXPECT_EQ(f.crashReporter->Reports()[1].Message, "Exception when sending p_tutorial_start to ThrowingProvider");
    // Two names after two events: each working provider got each event once, with no second
    // delivery caused by the failure in between.
    EXPECT_EQ(a->Names().size(), 2u);
    EXPECT_EQ(c->Names().size(), 2u);
}

// A thrown int does not derive from std::exception, so a handler for that type alone would let it
// through. The service must catch everything, and since there is no message to read, the cause
// becomes a fixed text.
TEST(AnalyticsServiceTest, ProviderThrowingSomethingOtherThanAnExceptionIsReportedToo) {
    class OddProvider final : public RecordingAnalyticsProvider {
    public:
        using RecordingAnalyticsProvider::RecordingAnalyticsProvider;
        // Replaces the recording version completely, so this provider also writes no journal entry
        // for the event.
        void FireEvent(const AnalyticsEventPtr&) override { throw 42; }
    };
    Fixture f;
    f.Add<OddProvider>("odd");
    auto after = f.Add("after");

    f.service.FireEvent(std::make_shared<FirstIAP>());

    ASSERT_EQ(f.crashReporter->Reports().size(), 1u);
    // The class is local to the test body, yet the report shows just OddProvider, without the
    // enclosing function or namespace.
    EXPECT_EQ(f.crashReporter->Reports()[0].Message, "Exception when sending iap_first to OddProvider");
    EXPECT_EQ(f.crashReporter->Reports()[0].Cause, "unknown exception");
    EXPECT_EQ(after->Names(), std::vector<std::string>{"iap_first"});
}

// Setting the user id is guarded in the same way as firing an event, but with its own message,
// which names the provider and leaves the id out.
TEST(AnalyticsServiceTest, FailingProviderDoesNotStopTheUserIdReachingTheOthers) {
    Fixture f;
    auto a = f.Add("A");
    auto b = f.Add<ThrowingProvider>("B");
    auto c = f.Add("C");
    b->FailOn(Call::SetUserId, "id refused");

    // The exception thrown by B has to end inside the service. EXPECT_NO_THROW turns a leak into
    // an ordinary failure, so the checks below still run.
    EXPECT_NO_THROW(f.service.SetUserId("u-9"));

    EXPECT_EQ(a->UserIds(), std::vector<std::string>{"u-9"});
    EXPECT_EQ(c->UserIds(), std::vector<std::string>{"u-9"});
    ASSERT_EQ(f.crashReporter->Reports().size(), 1u);
    EXPECT_EQ(f.crashReporter->Reports()[0].Message, "Exception when setting user id to ThrowingProvider");
    EXPECT_EQ(f.crashReporter->Reports()[0].Cause, "id refused");
}

// Setup calls behave differently from delivery: the first exception passes straight to the caller,
// later providers are not reached and no crash report is made. Code that calls Init or
// SetParamsFetcher therefore has to be ready for a provider's exception.
TEST(AnalyticsServiceTest, InitAndFetcherAreNotGuarded) {
    struct Case {
        Call call;
        std::function<void(AnalyticsService&)> run;
        std::string journalOfC;
    };
    // Each row pairs the call that B refuses with the service call that triggers it. The two must
    // match, or B would not throw and the row would fail.
    const std::vector<Case> cases = {
        {Call::Init, [](AnalyticsService& s) { s.Init(); }, "C.Init"},
        {Call::SetParamsFetcher, [](AnalyticsService& s) { s.SetParamsFetcher(std::make_shared<FakeParamsFetcher>()); },
         "C.SetParamsFetcher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.journalOfC);
        // A new fixture for each row keeps the armed failure, the journal and the reports of one
        // row out of the next.
        Fixture f;
        f.Add("A");
        f.Add("B")->FailOn(c.call, "no");
        f.Add("C");
        try {
            c.run(f.service);
            // Reached only when the service swallowed the exception. An exception of another type
            // is not caught here and fails the whole test.
            ADD_FAILURE() << "the provider's exception did not reach the caller";
        } catch (const Platform::Error& e) {
            EXPECT_STREQ(e.what(), "no");
        }
        // The two entries belong to A and B: the recording provider writes its entry even for a
        // call that then throws. For the Init row the journal holds A.Init and B.Init, and C.Init
        // is absent.
        EXPECT_EQ(f.journal->size(), 2u) << "the providers after the failing one are not called";
        EXPECT_EQ(std::count(f.journal->begin(), f.journal->end(), c.journalOfC), 0);
        EXPECT_TRUE(f.crashReporter->Reports().empty());
    }
}

// Null arguments are refused at once with an exception to the caller and are not turned into crash
// reports.
TEST(AnalyticsServiceTest, RefusesMissingCollaborators) {
    EXPECT_THROW(AnalyticsService(nullptr), Platform::ArgumentNullError);
    Fixture f;
    EXPECT_THROW(f.service.AddProvider(nullptr), Platform::ArgumentNullError);
    // No provider is registered at this point, so the null check cannot depend on the delivery
    // loop being entered.
    EXPECT_THROW(f.service.FireEvent(nullptr), Platform::ArgumentNullError);
}

// Pins the names and parameters that providers see for the listed events. The table is literal on
// purpose: a renamed key, a reordered parameter or a number that turns into a string changes what
// is sent, and must show up here as a failing row.
TEST(AnalyticsServiceTest, CatalogueNamesAndParameters) {
    struct Case {
        // The row stores a factory, so each event is built inside the loop, under the trace that
        // names its row. The braces of params hold key and value pairs in the order they must
        // appear.
        std::function<AnalyticsEventPtr()> make;
        std::string name;
        std::vector<EventParams::Entry> params;
    };
    // Large enough to be written in scientific form, "1.5E+25", where a smaller amount such as 2.5
    // with exponent 3 is written in full as "2500".
    const BigDouble big(1.5, 25);
    // Some rows pin results that are easy to get wrong. X2Bonus(true) yields is_free = false, so
    // the argument is inverted; the resource "Gold" arrives as "gold"; a caravan Show event sends
    // no parameters even when given a quantity; and an event rank of 0 is sent, while a rank that
    // was not passed leaves the key out. Prices are sent as text, but additional_hard and cost
    // keep their typed value.
    const std::vector<Case> cases = {
        // Game events.
        {[] { return std::make_shared<AcceptOffer>("o1"); }, "p_iap_offer_accept", {{"offer_id", "o1"}}},
        {[] { return std::make_shared<CancelOffer>("o1"); }, "p_iap_offer_decline", {{"offer_id", "o1"}}},
        {[] { return std::make_shared<DisplayOffer>("o1"); }, "p_iap_offer_show", {{"offer_id", "o1"}}},
        {[] { return std::make_shared<BpLevelUp>(4); }, "p_battlePass_unlock", {{"bp_level", 4}}},
        {[] {
             // The mission id is the condition's type name, id and threshold joined by colons,
             // here GachaOpenedSinceSubscription:chest:5.
             return std::make_shared<BpMissionComplete>(
                 Condition(Balance::ConditionType::GachaOpenedSinceSubscription, "chest", BigDouble(5)));
         },
         "p_battlePass_mission_complete",
         {{"bp_mission_id", "GachaOpenedSinceSubscription:chest:5"}}},
        {[] { return std::make_shared<BpRewardCollected>(7, true); },
         "p_battlePass_reward",
         {{"is_premium", true}, {"bp_level", 7}}},
        {[] { return std::make_shared<BpScreenShow>(); }, "p_battlePass_enter", {}},
        {[] { return std::make_shared<BpScreenHide>(); }, "p_battlePass_exit", {}},
        {[] { return std::make_shared<CaravanEvent>(CaravanEventType::Show, "gold"); }, "p_ads_caravan_appear", {}},
        {[big] { return std::make_shared<CaravanEvent>(CaravanEventType::Show, Quantity("gold", big), true); },
         "p_ads_caravan_appear",
         {}},
        {[] { return std::make_shared<CaravanEvent>(CaravanEventType::Open, "gold"); },
         "p_ads_caravan_activation",
         {{"reward_id", "gold"}, {"is_free", false}}},
        {[big] { return std::make_shared<CaravanEvent>(CaravanEventType::Get, Quantity("Gold", big), true); },
         "p_ads_caravan_purchase",
         {{"reward_id", "gold"}, {"reward_amount", "1.5E+25"}, {"is_free", true}}},
        {[] { return std::make_shared<EventStatEvent>(EventStatEventType::FirstStart, "ev"); },
         "p_events_start",
         {{"event_id", "ev"}}},
        {[] { return std::make_shared<EventStatEvent>(EventStatEventType::Enter, "ev", "", 0); },
         "p_events_enter",
         {{"event_id", "ev"}, {"event_rank", 0}}},
        {[] { return std::make_shared<EventStatEvent>(EventStatEventType::Exit, "ev"); },
         "p_events_exit",
         {{"event_id", "ev"}}},
        {[] { return std::make_shared<EventStatEvent>(EventStatEventType::ClaimReward, "ev", "lb", 2); },
         "p_events_reward",
         {{"event_id", "ev"}, {"event_rank", 2}, {"leaderboard_id", "lb"}}},
        {[] { return std::make_shared<FTUEEvent>("tap"); }, "FTUE", {{"Param", "tap"}}},
        {[] { return std::make_shared<FirstIAP>(); }, "iap_first", {}},
        {[] { return std::make_shared<GeneratorUpgrade>(Quantity("mill", BigDouble(12))); },
         "p_production_factory_upgrade",
         {{"factory_id", "mill"}, {"factory_amount", "12"}}},
        {[] { return std::make_shared<ShowShop>(); }, "p_iap_shop_enter", {}},
        {[] { return std::make_shared<HideShop>(); }, "p_iap_shop_exit", {}},
        {[] { return std::make_shared<NoHardToShop>(); }, "p_iap_shop_enterCurrency", {}},
        {[] { return std::make_shared<IAPEvent>(4.99, "EUR", "pack1", "t-1"); }, "iap_complete", {}},
        {[] { return std::make_shared<IAPFail>(false, true, "PaymentDeclined", "t-2"); },
         "dev_iap_failed",
         {{"canceled", false}, {"invalid_recipe", true}, {"fail_reason", "PaymentDeclined"}, {"recipe", "t-2"}}},
        {[] { return std::make_shared<IndustryTrade>("farm", 3); },
         "p_production_industry_sell",
         {{"industry_id", "farm"}, {"trade_level", 3}}},
        {[] { return std::make_shared<IndustryUnlock>("farm"); },
         "p_production_industry_unlock",
         {{"industry_id", "farm"}}},
        {[] { return std::make_shared<ProductionUnlock>("mill"); },
         "p_production_factory_unlock",
         {{"factory_id", "mill"}}},
        {[] { return std::make_shared<ManagerReceive>("r1", BigDouble(7.9)); },
         "p_managers_acquire",
         {{"manager_id", "r1"}, {"cards_amount", 7}}},
        {[] { return std::make_shared<ManagerReceiveFirst>("r1", BigDouble(-2.5)); },
         "p_managers_acquire_first",
         {{"manager_id", "r1"}, {"cards_amount", -2}}},
        {[] { return std::make_shared<ManagerUpgrade>("r1", 5); },
         "p_managers_upgrade",
         {{"manager_id", "r1"}, {"to_level", 5}}},
        {[] { return std::make_shared<MissionEvent>("m1", MissionEventType::Get); },
         "p_progress_quest_acquire",
         {{"mission_id", "m1"}}},
        {[] { return std::make_shared<MissionEvent>("m1", MissionEventType::Complete); },
         "p_progress_quest_complete",
         {{"mission_id", "m1"}}},
        {[] { return std::make_shared<MissionEvent>("m1", MissionEventType::ReceiveReward); },
         "p_progress_quest_reward",
         {{"mission_id", "m1"}}},
        {[] { return std::make_shared<OfflineProgress>(Quantity("gold", BigDouble(2.5, 3))); },
         "p_ads_offline_view",
         {{"item_id", "gold"}, {"item_amount", "2500"}}},
        {[] { return std::make_shared<PlayTime>(12); }, "PlayTime", {}},
        {[] { return std::make_shared<PurchaseItem>("chest", IapPrice("pack1")); },
         "p_iap_purchase_real",
         {{"target_id", "chest"}, {"iap_id", "pack1"}}},
        {[] { return std::make_shared<PurchaseItem>("chest", CurrencyPrice("hardcurrency", BigDouble(100))); },
         "p_iap_purchase_ingame",
         {{"target_id", "chest"}, {"currency_id", "hardcurrency"}, {"price", "100"}}},
        {[] { return std::make_shared<PurchaseItem>("chest", AdPrice("AdChest")); },
         "p_iap_purchase_ingame",
         {{"target_id", "chest"}, {"ad_placement", "AdChest"}}},
        {[] { return std::make_shared<PurchaseItem>("pack", FreePrice(), Quantity("hardcurrency", BigDouble(50))); },
         "p_iap_purchase_ingame",
         {{"target_id", "pack"}, {"is_free", true}, {"additional_hard", Quantity("hardcurrency", BigDouble(50))}}},
        {[] { return std::make_shared<RankUp>(2); }, "p_progress_reset", {}},
        {[] { return std::make_shared<RewardedRequest>("x2Boost"); }, "p_ads_request", {{"placement", "x2Boost"}}},
        {[] { return std::make_shared<RewardedFail>("x2Boost"); }, "p_ads_fail", {{"placement", "x2Boost"}}},
        {[] { return std::make_shared<RewardedCancel>("x2Boost"); }, "p_ads_cancel", {{"placement", "x2Boost"}}},
        {[] { return std::make_shared<RewardedEnd>("x2Boost", 5); }, "p_ads_finish", {{"placement", "x2Boost"}}},
        {[] { return std::make_shared<TutorialStart>(); }, "p_tutorial_start", {}},
        {[] { return std::make_shared<TutorialScenarioStart>("t1"); },
         "p_tutorial_scenario_start",
         {{"tutorial_id", "t1"}}},
        {[] { return std::make_shared<TutorialStep>("s1", 3); }, "p_tutorial_step", {{"step_id", "s1"}}},
        {[] { return std::make_shared<TutorialComplete>(); }, "p_tutorial_complete", {}},
        {[] { return std::make_shared<X2Bonus>(true); }, "p_ads_boost_purchaseAd", {{"is_free", false}}},
        {[] { return std::make_shared<X2Bonus>(false); }, "p_ads_boost_purchaseAd", {{"is_free", true}}},
        // Events that nothing in the game sends.
        {[] { return std::make_shared<DisplayNoHard>("t", BigDouble(5), BigDouble(1)); }, "NotEnoughHard", {}},
        {[] { return std::make_shared<FeatureUnlock>("Store"); }, "UnlockFeature", {{"feature", "Store"}}},
        {[] { return std::make_shared<FirstStepsEvent>(FSEType::IntroStart); }, "IntroStart", {}},
        {[] { return std::make_shared<FirstStepsEvent>(FSEType::GDRPShow); }, "GDRP_Show", {}},
        {[] { return std::make_shared<FirstStepsEvent>(FSEType::GDRPAccept); }, "GDRP_Accept", {}},
        {[] { return std::make_shared<FirstStepsEvent>(FSEType::IntroEnd); }, "IntroEnd", {}},
        {[] { return std::make_shared<IAPPurchaseClick>("i", "hard", "10"); },
         "IAPPurchaseClick",
         {{"item_id", "i"}, {"currency_type", "hard"}, {"currency_value", "10"}}},
        {[] { return std::make_shared<NoResource>(NoResourceType::NoMana, "t", BigDouble(5), BigDouble(2), true); },
         "NoMana",
         {{"target_id", "t"}, {"cost", BigDouble(5)}, {"current_amount", "2"}}},
        {[] {
             // The last argument is true, yet is_no_mana is absent from the expected list: the
             // mana types leave it out, and only the two NoHard types send it.
             return std::make_shared<NoResource>(NoResourceType::PurchaseNoMana, "t", BigDouble(5), BigDouble(2), true);
         },
         "NoManaPurchase",
         {{"target_id", "t"}, {"cost", BigDouble(5)}, {"current_amount", "2"}}},
        {[] { return std::make_shared<NoResource>(NoResourceType::NoHard, "t", BigDouble(5), BigDouble(2), true); },
         "NoHard",
         {{"target_id", "t"}, {"cost", BigDouble(5)}, {"current_amount", "2"}, {"is_no_mana", true}}},
        {[] {
             // Here the flag is false and still sent, so for this type the key's presence depends
             // on the type and not on the flag's value.
             return std::make_shared<NoResource>(NoResourceType::NoHardToShop, "t", BigDouble(5), BigDouble(2), false);
         },
         "NoHardToShop",
         {{"target_id", "t"}, {"cost", BigDouble(5)}, {"current_amount", "2"}, {"is_no_mana", false}}},
        {[] { return std::make_shared<ResourceExchange>("wood", 2); },
         "ResourceExchange",
         {{"resource_id", "wood"}, {"exchange_level", 2}}},
        {[] { return std::make_shared<StuckIap>("pack1", "rcpt", "t-3"); },
         "StuckedIAP",
         {{"iap_id", "pack1"}, {"receipt", "rcpt"}, {"transaction", "t-3"}}},
        // Marketing events without parameters.
        {[] { return std::make_shared<BpActivatePremiumTap>(); }, "m_battlepass_activate_tap", {}},
        {[] { return std::make_shared<BpPremiumShow>(); }, "m_battlepass_activate_show", {}},
        {[] { return std::make_shared<BpPremiumCloseTap>(); }, "m_battlepass_activate_close_tap", {}},
        {[] { return std::make_shared<BpPremiumPurchase>(); }, "m_battlepass_activate_purchase_tap", {}},
        {[] { return std::make_shared<BpPremiumPurchaseSuccess>(); }, "m_battlepass_activate_purchase_success", {}},
        {[] { return std::make_shared<BpTab>(); }, "m_battlepass_tap", {}},
        {[] { return std::make_shared<EventTab>(); }, "m_event_tap", {}},
        {[] { return std::make_shared<HelpersTab>(); }, "m_helpers_tap", {}},
        {[] { return std::make_shared<KingdomTab>(); }, "m_kingdom_tap", {}},
        {[] { return std::make_shared<ProductionTab>(); }, "m_production_tap", {}},
        {[] { return std::make_shared<StoreTab>(); }, "m_store_tap", {}},
        {[] { return std::make_shared<KingdomMoreTab>(); }, "m_kingdom_store_tap", {}},
        {[] { return std::make_shared<CaravanTap>(); }, "m_caravan_tap", {}},
        {[] { return std::make_shared<CaravanWatchAdTap>(); }, "m_caravan_watchad_tap", {}},
        {[] { return std::make_shared<CaravanWatchAdSuccess>(); }, "m_caravan_watchad_success", {}},
        {[] { return std::make_shared<CaravanCloseTap>(); }, "m_caravan_close_tap", {}},
        {[] { return std::make_shared<BoosterTap>(); }, "m_powerupbooster_tap", {}},
        {[] { return std::make_shared<BoosterWatchAdTap>(); }, "m_powerupbooster_watchad_tap", {}},
        {[] { return std::make_shared<BoosterWatchAdSuccess>(); }, "m_powerupbooster_watchad_success", {}},
        {[] { return std::make_shared<BoosterBattlePassTap>(); }, "m_powerupbooster_battlepass_tap", {}},
        {[] { return std::make_shared<BoosterCloseTap>(); }, "m_powerupbooster_close_tap", {}},
        // Marketing events with "content_id".
        {[] { return std::make_shared<MarketingHardPurchaseShow>("c"); },
         "m_nohard_purchase_for_hard_show",
         {{"content_id", "c"}}},
        {[] { return std::make_shared<MarketingHardPurchaseConfirm>("c"); },
         "m_nohard_purchase_for_hard_confirm",
         {{"content_id", "c"}}},
        {[] { return std::make_shared<MarketingHardPurchaseClose>("c"); },
         "m_nohard_purchase_for_hard_cancel",
         {{"content_id", "c"}}},
        {[] { return std::make_shared<MarketingSoftPurchaseShow>("c"); },
         "m_nosoft_purchase_for_hard_show",
         {{"content_id", "c"}}},
        {[] { return std::make_shared<MarketingSoftPurchaseConfirm>("c"); },
         "m_nosoft_purchase_for_hard_confirm",
         {{"content_id", "c"}}},
        {[] { return std::make_shared<MarketingSoftPurchaseClose>("c"); },
         "m_nosoft_purchase_for_hard_cancel",
         {{"content_id", "c"}}},
        {[] { return std::make_shared<MarketingStorePopupShow>("c"); }, "m_store_popup_show", {{"content_id", "c"}}},
        {[] { return std::make_shared<MarketingStorePopupClose>("c"); }, "m_store_popup_close", {{"content_id", "c"}}},
        // The purchase funnel: the name tests game currency first, the parameters the store product first.
        {[] { return std::make_shared<MarketingPurchaseStart>("c", CurrencyPrice("gold", BigDouble(3))); },
         "m_purchase_ingame_start",
         {{"content_id", "c"}, {"currency_id", "gold"}, {"price", "3"}}},
        {[] { return std::make_shared<MarketingPurchaseStart>("c", IapPrice("pack1")); },
         "m_purchase_iap_start",
         {{"content_id", "c"}, {"iap_id", "pack1"}}},
        {[] { return std::make_shared<MarketingPurchaseEnd>("c", AdPrice("AdChest"), true); },
         "m_purchase_ad_success",
         {{"content_id", "c"}, {"ad_placement", "AdChest"}}},
        {[] { return std::make_shared<MarketingPurchaseEnd>("c", FreePrice(), false); },
         "m_purchase__failed",
         {{"content_id", "c"}, {"is_free", true}}},
        {[] {
             // Fills two slots at once, the only case where the different test orders become
             // visible: the name picks the currency and says ingame, while the parameters pick the
             // product and send iap_id, with no currency_id or price.
             TypedEntities::Price both(Quantity("gold", BigDouble(3)), TypedEntities::IapId("pack1"), std::nullopt);
             return std::make_shared<MarketingPurchaseEnd>("c", both, true);
         },
         "m_purchase_ingame_success",
         {{"content_id", "c"}, {"iap_id", "pack1"}}},
    };

    // Rows are independent, and the non-fatal checks let the loop go on, so one run lists all the
    // rows that differ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnalyticsEventPtr e = c.make();
        EXPECT_EQ(e->Name(), c.name);
        // Passing null for the fetcher means no common parameters are added, so the comparison
        // sees the event's own entries alone.
        ExpectParams(e->GetParams(nullptr), c.params);
    }
}

// The id is how a mission is identified in the event, so its spelling must stay stable: type, id
// and threshold, in that order.
TEST(AnalyticsServiceTest, BattlePassMissionIdSpellsTheCondition) {
    using Balance::ConditionType;
    // Without a threshold the last part is 1, so a condition with no threshold and one with a
    // threshold of 1 give the same id.
    EXPECT_EQ(BpMissionComplete(Condition(ConditionType::RankReached, "main", std::nullopt)).MissionId(),
              "RankReached:main:1");
    // The threshold uses the same number text as other amounts, so 2 with exponent 30 becomes
    // 2E+30 and not a long row of digits.
    EXPECT_EQ(BpMissionComplete(Condition(ConditionType::ResourceQuantity, "gold", BigDouble(2, 30))).MissionId(),
              "ResourceQuantity:gold:2E+30");
    // A type the enumeration does not name is written as its number.
    EXPECT_EQ(BpMissionComplete(Condition(static_cast<ConditionType>(42), "x", BigDouble(1))).MissionId(), "42:x:1");
}

// Card amounts are BigDouble in the game but are sent as a 32-bit integer. Converting an out of
// range floating value directly to int is undefined in C++, so the limits have to be applied
// explicitly.
TEST(AnalyticsServiceTest, CardCountsAreCutTowardZeroAndHeldToTheIntRange) {
    // std::get also checks the kind: it throws if cards_amount is stored as anything but a 32-bit
    // integer.
    const auto count = [](BigDouble amount) {
        return std::get<std::int32_t>(ManagerReceive("r", amount).GetParams(nullptr).At("cards_amount"));
    };
    // The fraction is dropped, leaving 2147483647, which is exactly the largest value that fits.
    EXPECT_EQ(count(BigDouble(2147483647.9)), std::numeric_limits<std::int32_t>::max());
    // From here on the amounts lie outside the range: 1E+40 and positive infinity are held at the
    // maximum, -1E+40 at the minimum.
    EXPECT_EQ(count(BigDouble(1, 40)), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(count(BigDouble(-1, 40)), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(count(BigDouble::PositiveInfinity), std::numeric_limits<std::int32_t>::max());
    // NaN compares false with every limit, so range checks alone would not settle it; the expected
    // result is 0.
    EXPECT_EQ(count(BigDouble::NaN), 0);
    // Cut and not rounded: 0.99 gives 0, just as 7.9 gives 7 and -2.5 gives -2 in the catalogue.
    EXPECT_EQ(count(BigDouble(0.99)), 0);
}

// These events pick their name by type, so a type without a name has to be refused in the
// constructor, before a record exists that could be fired. Both constructors of CaravanEvent are
// covered, and EventStatEvent is tried with and without its optional arguments.
TEST(AnalyticsServiceTest, TableNamedEventsRefuseAnUnknownTypeWhenMade) {
    // The first string is the parameter name expected in the message. It is evtType for
    // MissionEvent and type for the others, so the rows cannot share one constant.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"type", [] { CaravanEvent(static_cast<CaravanEventType>(3), "gold"); }},
        {"type", [] { CaravanEvent(static_cast<CaravanEventType>(-1), Quantity("gold", BigDouble(1)), false); }},
        {"type", [] { EventStatEvent(static_cast<EventStatEventType>(4), "ev"); }},
        {"type", [] { EventStatEvent(static_cast<EventStatEventType>(9), "ev", "lb", 1); }},
        {"evtType", [] { MissionEvent("m", static_cast<MissionEventType>(3)); }},
        {"type", [] { NoResource(static_cast<NoResourceType>(4), "t", BigDouble(1), BigDouble(1), false); }},
        {"type", [] { FirstStepsEvent(static_cast<FSEType>(4)); }},
    };
    for (const auto& [parameter, make] : cases) {
        try {
            make();
            // Gets here only if the constructor accepted the value; an exception of another type
            // would leave the loop and fail the test.
            ADD_FAILURE() << "made an event with an unknown type";
        } catch (const Platform::ArgumentOutOfRangeError& e) {
            // The full text is compared, including the parameter name, so the message also tells
            // which argument was refused.
            EXPECT_EQ(std::string(e.what()),
                      "Specified argument was out of the range of valid values. (Parameter '" + parameter + "')");
        }
    }
}

// Common parameters win over the event's own on equal keys. The fetcher deliberately includes
// placement, which RewardedEnd also sets, and a null playerID, which must be kept as an entry and
// not skipped.
TEST(AnalyticsServiceTest, FetcherAddsCommonParametersAfterTheEventsOwnReplacingEqualKeys) {
    auto fetcher = std::make_shared<FakeParamsFetcher>(std::vector<EventParams::Entry>{
        {"playerID", ParamNull{}}, {"placement", "common"}, {"playerLevel", 3}, {"worldId", "main"}});

    // Direct: a replaced key keeps its place, new keys follow the event's own.
    ExpectParams(RewardedEnd("x2Boost", 1).GetParams(fetcher.get()),
                 {{"placement", "common"}, {"playerID", ParamNull{}}, {"playerLevel", 3}, {"worldId", "main"}});
    // The same event without a fetcher keeps x2Boost, so the value "common" above came from the
    // merge.
    ExpectParams(RewardedEnd("x2Boost", 1).GetParams(nullptr), {{"placement", "x2Boost"}});

    // Through the service: each provider reads the parameters with the fetcher it was handed.
    Fixture f;
    // The provider is registered before the fetcher is set, because SetParamsFetcher is what hands
    // it to the providers.
    auto provider = f.Add("A");
    f.service.SetParamsFetcher(fetcher);
    // Without a rank or leaderboard this event has only event_id. Nothing collides, so all four
    // common entries follow it in the fetcher's order, and placement now stands after playerID.
    f.service.FireEvent(std::make_shared<EventStatEvent>(EventStatEventType::Enter, "ev"));
    ASSERT_EQ(provider->Params().size(), 1u);
    ExpectParams(provider->Params()[0], {{"event_id", "ev"},
                                         {"playerID", ParamNull{}},
                                         {"placement", "common"},
                                         {"playerLevel", 3},
                                         {"worldId", "main"}});
}

// Some data travels only in the typed record. TotalCount, Minutes, CompletedCount and the purchase
// fields have no entry in the catalogue's parameters, so providers that need them must go through
// EventsOf and these getters.
TEST(AnalyticsServiceTest, ProvidersReadTheExposedFields) {
    Fixture f;
    auto provider = f.Add("A");
    f.service.FireEvent(std::make_shared<RewardedEnd>("x2Boost", 10));
    f.service.FireEvent(std::make_shared<IAPEvent>(4.99, "EUR", "pack1", "t-1"));
    f.service.FireEvent(std::make_shared<PlayTime>(61));
    f.service.FireEvent(std::make_shared<TutorialStep>("s3", 3));

    ASSERT_EQ(provider->EventsOf<RewardedEnd>().size(), 1u);
    EXPECT_EQ(provider->EventsOf<RewardedEnd>()[0]->Placement(), "x2Boost");
    EXPECT_EQ(provider->EventsOf<RewardedEnd>()[0]->TotalCount(), 10);
    // at() throws when no event of the type was recorded, which fails the test cleanly where
    // operator[] would read past the end.
    const auto iap = provider->EventsOf<IAPEvent>().at(0);
    // Exact comparison of doubles is fine here: the value is stored without arithmetic, and both
    // sides come from the same literal 4.99.
    EXPECT_EQ(iap->Price(), 4.99);
    EXPECT_EQ(iap->Currency(), "EUR");
    EXPECT_EQ(iap->IapID(), "pack1");
    EXPECT_EQ(iap->Transaction(), "t-1");
    EXPECT_EQ(provider->EventsOf<PlayTime>().at(0)->Minutes(), 61);
    EXPECT_EQ(provider->EventsOf<TutorialStep>().at(0)->CompletedCount(), 3);
    // RankUp was not fired in this test, so an empty result shows that EventsOf selects by type
    // and does not return everything recorded.
    EXPECT_TRUE(provider->EventsOf<RankUp>().empty());
}

TEST(AnalyticsServiceTest, DebugProviderLogsEveryCall) {
    // Has to exist before the first service call, since only lines logged during its lifetime can
    // be captured.
    Platform::ScopedLogCapture log;
    auto debug = std::make_shared<DebugAnalyticProvider>();
    Fixture f;
    f.service.AddProvider(debug);

    f.service.Init();
    // Produces no log line of its own. Its effect shows at the end of the fired event's JSON,
    // where worldId follows the event's own parameters.
    f.service.SetParamsFetcher(
        std::make_shared<FakeParamsFetcher>(std::vector<EventParams::Entry>{{"worldId", "main"}}));
    f.service.SetUserId("u-7");
    f.service.FireEvent(std::make_shared<PurchaseItem>("pack", FreePrice(), Quantity("hardcurrency", BigDouble(50))));

    // Four calls but three lines, as the fetcher call is silent. The assertion is fatal because
    // the lines are indexed below.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].Text, "[ANALYTIC] Init");
    EXPECT_EQ(log.Lines()[1].Text, "[ANALYTIC] set userId: u-7");
    // Pins the layout too: two-space indentation, keys in parameter order and not sorted, and the
    // quantity as a nested object whose Qty is text.
    EXPECT_EQ(log.Lines()[2].Text,
              "[ANALYTIC] fire event p_iap_purchase_ingame \n {\n"
              "  \"target_id\": \"pack\",\n"
              "  \"is_free\": true,\n"
              "  \"additional_hard\": {\n"
              "    \"Resource\": \"hardcurrency\",\n"
              "    \"Qty\": \"50\"\n"
              "  },\n"
              "  \"worldId\": \"main\"\n"
              "}");
    EXPECT_EQ(debug->UserId(), "u-7");
}

}  // namespace
