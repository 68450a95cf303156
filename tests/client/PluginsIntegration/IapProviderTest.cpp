/*
 * Drives the purchase flow against a fake store that answers only when a test tells it to. A
 * provider registers its products, waits for the store, then passes each purchase request on and
 * routes the answer back to the waiting callback. The fixture records callbacks, price texts,
 * analytics events and delayed actions, so each stage can be checked separately. The order
 * matters: `AnswerInitialized` has to come before a purchase can be asked of the store.
 */
#include "PluginsIntegration/Payments/IapProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "log/Log.h"
#include "services/FakeDeviceInfo.h"
#include "services/FakeStoreBilling.h"
#include "support/FakeCrashReporter.h"
#include "support/RecordingAnalyticsProvider.h"

namespace PluginsIntegration::Payments {
namespace {

using Platform::Services::FakeStoreBilling;
using Platform::Services::PurchaseFailureReason;
using Platform::Services::StoreProductType;
using Platform::Services::StorePurchase;

// Keeps the price texts the provider writes, by product id. Nothing is read back through
// `GetIapLocale`, so it returns null.
struct PriceTexts final : Localization::IIApsLocalization {
    std::map<std::string, std::string> Texts;
    std::shared_ptr<UI::Text::ILocale> GetIapLocale(const TypedEntities::IapId&) override { return nullptr; }
    void SetIapLocale(const TypedEntities::IapId& iap, const std::string& locale) override {
        Texts[iap.ToString()] = locale;
    }
};

// One call of a purchase callback, copied so that it can be checked after the call has returned.
struct Answer {
    bool Success;
    std::optional<std::string> Error;
    std::optional<PurchaseEventArgs> Purchase;
};

struct IapProviderTest : ::testing::Test {
    std::shared_ptr<FakeStoreBilling> billing = std::make_shared<FakeStoreBilling>();
    std::shared_ptr<Platform::Services::FakeDeviceInfo> device = std::make_shared<Platform::Services::FakeDeviceInfo>();
    std::shared_ptr<PriceTexts> prices = std::make_shared<PriceTexts>();
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> events = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    // Retry actions with their delay in seconds. No timer runs: a test calls the stored action
    // itself, so the ten-second wait takes no time.
    std::vector<std::pair<double, std::function<void()>>> delayed;
    // Goes up when a delay's subscription is cancelled, which shows that a retry was called off.
    int cancelledDelays = 0;
    std::vector<Answer> answers;

    // Builds a provider that has not yet heard from the store. The store's product list is reset
    // on each call, so a test that needs another product must add it afterwards. "closed" is known
    // to the store but not available, while "unknown" is not in the list at all.
    std::unique_ptr<IapProvider> Provider(std::vector<Balance::PurchaseData> data = {
                                              {TypedEntities::IapId("gems"), Balance::ProductType::Consumable}}) {
        auto analytics =
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
        analytics->AddProvider(events);
        billing->Products = {{"gems", StoreProductType::Consumable, "$4.99", 4.99, "USD", true, ""},
                             {"closed", StoreProductType::Consumable, "$1.99", 1.99, "USD", false, ""}};
        return std::make_unique<IapProvider>(
            std::move(data), analytics, billing, device, prices, [this](double seconds, std::function<void()> action) {
                delayed.emplace_back(seconds, std::move(action));
                return Platform::Rx::Subscription([this] { ++cancelledDelays; });
            });
    }
    // The callback appends to `answers`, so their order is the order in which callbacks ran, not
    // the order of the requests.
    IapProvider::PurchaseCallback Record() {
        return [this](bool success, const std::optional<std::string>& error, const std::optional<PurchaseEventArgs>& p) {
            answers.push_back({success, error, p});
        };
    }
    std::unique_ptr<IapProvider> Initialized() {
        auto provider = Provider();
        billing->AnswerInitialized();
        return provider;
    }
};

// The products are grouped by type and keep their given order inside a group: sub, pass, gems,
// unknown, vip becomes gems, unknown, pass, sub, vip.
TEST_F(IapProviderTest, RegistersConsumablesThenNonConsumablesThenSubscriptions) {
    auto provider = Provider({{TypedEntities::IapId("sub"), Balance::ProductType::Subscription},
                              {TypedEntities::IapId("pass"), Balance::ProductType::NonConsumable},
                              {TypedEntities::IapId("gems"), Balance::ProductType::Consumable},
                              {TypedEntities::IapId("unknown"), Balance::ProductType::Consumable},
                              {TypedEntities::IapId("vip"), Balance::ProductType::Subscription}});
    ASSERT_EQ(billing->Initializations.size(), 1u);
    EXPECT_EQ(billing->Initializations[0], (std::vector<Platform::Services::StoreProductDefinition>{
                                               {"gems", StoreProductType::Consumable},
                                               {"unknown", StoreProductType::Consumable},
                                               {"pass", StoreProductType::NonConsumable},
                                               {"sub", StoreProductType::Subscription},
                                               {"vip", StoreProductType::Subscription}}));
    // An id the store does not know is skipped, not the end of the price texts.
    billing->Products.push_back({"vip", StoreProductType::Subscription, "$9.99", 9.99, "USD", true, ""});
    billing->AnswerInitialized();
    EXPECT_TRUE(provider->IsInitialized());
    EXPECT_EQ(prices->Texts, (std::map<std::string, std::string>{{"gems", "$4.99"}, {"vip", "$9.99"}}));
    EXPECT_EQ(provider->GetPrice(TypedEntities::IapId("gems")), "$4.99");
}

// One failure schedules one retry. Running it asks the store a second time, and a second failure
// schedules the next, so retries go on until `Dispose`.
TEST_F(IapProviderTest, FailedInitialisationIsRetriedEveryTenSecondsUntilDisposed) {
    auto provider = Provider();
    billing->AnswerInitializeFailed("no store");
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_EQ(delayed[0].first, 10.0);
    delayed[0].second();
    EXPECT_EQ(billing->Initializations.size(), 2u);
    billing->AnswerInitializeFailed("no store");
    ASSERT_EQ(delayed.size(), 2u);
    // Compared with the count just before `Dispose`, because only the cancellation made by
    // `Dispose` matters here, not any earlier one.
    const int before = cancelledDelays;
    provider->Dispose();
    EXPECT_GT(cancelledDelays, before);
    // `Dispose` also detaches from the store, so a late answer has no listener to reach.
    EXPECT_EQ(billing->Listener, nullptr);
}

// Each refusal calls the callback during `Purchase` itself, so a caller is not left waiting.
TEST_F(IapProviderTest, AnswersAtOnceWhenItCannotAsk) {
    // The store has not answered this provider yet, so its purchase fails with "Not initialized".
    auto notReady = Provider();
    notReady->Purchase(TypedEntities::IapId("gems"), Record());
    auto provider = Initialized();
    provider->Purchase(TypedEntities::IapId("unknown"), Record());
    provider->Purchase(TypedEntities::IapId("closed"), Record());
    // The store stays initialised here; being offline alone gives the same "Not initialized"
    // answer.
    device->NetworkReachability = Platform::Services::InternetReachability::NotReachable;
    provider->Purchase(TypedEntities::IapId("gems"), Record());
    device->NetworkReachability = Platform::Services::InternetReachability::ReachableViaLocalAreaNetwork;
    provider->Dispose();  // detached: a purchase could never be answered
    provider->Purchase(TypedEntities::IapId("gems"), Record());

    ASSERT_EQ(answers.size(), 5u);
    const std::vector<std::string> errors{"Not initialized", "ProductUnavailable", "ProductUnavailable",
                                          "Not initialized", "Not initialized"};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_FALSE(answers[i].Success);
        EXPECT_EQ(answers[i].Error, errors[i]);
    }
    // None of the five requests reached the store.
    EXPECT_TRUE(billing->Initiated.empty());
}

// A cancel by the user is not reported as an error: the callback gets no error text, and the event
// has "canceled" true with an empty reason and "recipe". The other reasons pass their name to
// both, and the transaction id goes into "recipe".
TEST_F(IapProviderTest, StoreAnswersReachTheCallbackOnceWithTheirEvents) {
    struct Case {
        PurchaseFailureReason Reason;
        std::optional<std::string> Error;
        bool Cancelled;
        std::string FailReason;
    };
    const std::vector<Case> cases{
        {PurchaseFailureReason::UserCancelled, std::nullopt, true, ""},
        {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined", false, "PaymentDeclined"},
        {PurchaseFailureReason::Unknown, "Unknown", false, "Unknown"},
        {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid", false, "SignatureInvalid"},
    };
    auto provider = Initialized();
    for (const auto& c : cases) {
        // Both records are cleared for each case, so the counts below belong to one purchase.
        answers.clear();
        events->Clear();
        provider->Purchase(TypedEntities::IapId("gems"), Record());
        billing->AnswerFailed("gems", c.Reason, "T-1");
        billing->AnswerFailed("gems", c.Reason, "T-1");  // a second answer finds no callback
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].Success);
        EXPECT_EQ(answers[0].Error, c.Error);
        // Each failed purchase leaves two events, and the failure is the first. The repeated
        // answer adds neither an event nor a callback.
        ASSERT_EQ(events->Events().size(), 2u);
        const auto params = events->Events()[0]->GetParams(nullptr);
        EXPECT_EQ(events->Events()[0]->Name(), "dev_iap_failed");
        EXPECT_EQ(params.At("canceled"), NewLogic::Analytics::ParamValue(c.Cancelled));
        EXPECT_EQ(params.At("fail_reason"), NewLogic::Analytics::ParamValue(c.FailReason));
        EXPECT_EQ(params.At("recipe"), NewLogic::Analytics::ParamValue(std::string(c.Cancelled ? "" : "T-1")));
    }

    answers.clear();
    provider->Purchase(TypedEntities::IapId("gems"), Record());
    // Refused at once, so this second request fills `answers[0]`, and the first request's success
    // arrives later as `answers[1]`.
    provider->Purchase(TypedEntities::IapId("gems"), Record());  // while the first waits
    billing->AnswerProcessed({"gems", "T-2", 4.99, "USD"});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].Error, "ExistingPurchasePending");
    EXPECT_TRUE(answers[1].Success);
    ASSERT_TRUE(answers[1].Purchase);
    EXPECT_EQ(answers[1].Purchase->ProductId, TypedEntities::IapId("gems"));
    EXPECT_EQ(answers[1].Purchase->TransactionId, "T-2");
    EXPECT_EQ(answers[1].Purchase->IsoCurrencyCode, "USD");
    EXPECT_EQ(billing->Confirmed, std::vector<std::string>{"T-2"});
    // Four failed purchases plus the successful one make five; the refused request was not passed
    // to the store.
    EXPECT_EQ(billing->Initiated.size(), cases.size() + 1);
}

// A purchase that arrives with no callback waiting is held and left unconfirmed, because nothing
// has been granted for it yet. The next request for that product takes it, confirms it and does
// not ask the store, so the player is not charged again.
TEST_F(IapProviderTest, EarlierRunsPurchaseIsGrantedOnceWithTheNextPurchaseOfIt) {
    auto provider = Initialized();
    billing->AnswerProcessed({"gems", "T-old", 4.99, "USD"});
    billing->AnswerProcessed({"gems", "T-old", 4.99, "USD"});  // delivered twice by the store
    EXPECT_TRUE(billing->Confirmed.empty());

    provider->Purchase(TypedEntities::IapId("gems"), Record());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success);
    EXPECT_EQ(answers[0].Purchase->TransactionId, "T-old");
    EXPECT_EQ(billing->Confirmed, std::vector<std::string>{"T-old"});
    EXPECT_TRUE(billing->Initiated.empty());

    // The two deliveries of "T-old" counted as one: this request finds nothing held, goes to the
    // store and has no answer yet.
    provider->Purchase(TypedEntities::IapId("gems"), Record());
    EXPECT_EQ(billing->Initiated, std::vector<std::string>{"gems"});
    EXPECT_EQ(answers.size(), 1u);
}

// An exception from the callback must not escape into the store's answer. It is logged with its
// message, and the transaction is confirmed all the same.
TEST_F(IapProviderTest, ThrowingCallbackIsLoggedAndThePurchaseStillCompletes) {
    Platform::ScopedLogCapture log;
    auto provider = Initialized();
    provider->Purchase(TypedEntities::IapId("gems"),
                       [](bool, const std::optional<std::string>&, const std::optional<PurchaseEventArgs>&) {
                           throw std::runtime_error("grant failed");
                       });
    EXPECT_NO_THROW(billing->AnswerProcessed({"gems", "T-3", 4.99, "USD"}));
    EXPECT_EQ(billing->Confirmed, std::vector<std::string>{"T-3"});
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().Text, "The purchase callback failed: grant failed");
    // The callback was dropped: the next purchase is asked of the store.
    provider->Purchase(TypedEntities::IapId("gems"), Record());
    EXPECT_EQ(billing->Initiated.size(), 2u);
}

}  // namespace
}  // namespace PluginsIntegration::Payments
