/*
 * Tests the purchase flow of StoreBilling against a fake folder. Initialize matches the registered
 * products with the catalogue, reports to the listener and delivers purchases left over from
 * before. InitiatePurchase asks the confirmation callback; if that agrees, the purchase is written
 * to the purchases file and then handed to the listener. It stays in the file until
 * ConfirmPendingPurchase, so a new StoreBilling on the same folder delivers it again.
 */
#include "services/StoreBilling.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "services/FakeDataFolder.h"

namespace Platform::Services {
namespace {

// Only "gems" is both here and in the fixture's products. "unregistered" is in the catalogue alone
// and "missing" in the products alone, which covers both kinds of mismatch.
const char* const Catalogue = R"([
  {"Id": "gems", "PriceText": "$4.99", "Price": 4.99, "Currency": "USD"},
  {"Id": "unregistered", "PriceText": "$1.99", "Price": 1.99, "Currency": "USD"}
])";

// Keeps the listener calls as short texts in their order, and the full purchases beside them for
// the transaction ids. The message of a failed purchase is left out, so the tests depend on the
// reason and not on its wording.
struct Recorder final : IStoreListener {
    std::vector<std::string> Calls;
    std::vector<StorePurchase> Processed;
    void OnInitialized() override { Calls.push_back("initialized"); }
    void OnInitializeFailed(const std::string& reason) override { Calls.push_back("init failed: " + reason); }
    void OnPurchaseProcessed(const StorePurchase& purchase) override {
        Calls.push_back("processed " + purchase.ProductId);
        Processed.push_back(purchase);
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason, const std::string&) override {
        std::string call = "failed ";
        call += productId;
        call += ' ';
        call += PurchaseFailureReasonName(reason);
        Calls.push_back(call);
    }
};

struct StoreBillingTest : ::testing::Test {
    std::shared_ptr<FakeDataFolder> folder = std::make_shared<FakeDataFolder>();
    Recorder listener;
    std::vector<StoreProductDefinition> products{{"gems", StoreProductType::Consumable},
                                                 {"missing", StoreProductType::NonConsumable}};

    // Makes an initialised billing whose confirmation answers at once, so a purchase is finished
    // when InitiatePurchase returns. No value as the verdict means the buyer agreed; a reason
    // means the purchase fails with it.
    std::unique_ptr<StoreBilling> Billing(std::optional<PurchaseFailureReason> verdict) {
        auto billing = std::make_unique<StoreBilling>(Catalogue, folder);
        billing->SetConfirmation([verdict](const StoreProduct&, StoreBilling::Answer answer) { answer(verdict); });
        billing->Initialize(products, &listener);
        return billing;
    }
};

TEST_F(StoreBillingTest, KnowsOnlyRegisteredProductsOfTheCatalogue) {
    auto billing = Billing(std::nullopt);
    // "missing" has no catalogue entry, yet the initialisation succeeds; the product just can't be
    // found.
    ASSERT_EQ(listener.Calls, std::vector<std::string>{"initialized"});
    const auto gems = billing->FindProduct("gems");
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->PriceText, "$4.99");
    EXPECT_DOUBLE_EQ(gems->Price, 4.99);
    EXPECT_EQ(gems->Currency, "USD");
    EXPECT_FALSE(billing->FindProduct("unregistered"));
    EXPECT_FALSE(billing->FindProduct("missing"));
}

TEST_F(StoreBillingTest, PurchaseStaysPendingUntilConfirmedAndIsRedeliveredAtInitialisation) {
    auto billing = Billing(std::nullopt);
    billing->InitiatePurchase("gems");
    ASSERT_EQ(listener.Processed.size(), 1u);
    const StorePurchase bought = listener.Processed[0];
    EXPECT_FALSE(bought.TransactionId.empty());
    // The purchase is on disk although nobody has confirmed it; the next run depends on this.
    ASSERT_TRUE(folder->ReadText(StoreBilling::PurchasesFile));

    // The next run: the unconfirmed purchase comes again, after the initialisation.
    Recorder next;
    StoreBilling again(Catalogue, folder);
    // No confirmation callback is set here: a purchase already agreed to is delivered without
    // asking again.
    again.Initialize(products, &next);
    EXPECT_EQ(next.Calls, (std::vector<std::string>{"initialized", "processed gems"}));
    ASSERT_EQ(next.Processed.size(), 1u);
    // The whole purchase is the same, including its transaction id, so a listener can recognise a
    // repeat.
    EXPECT_EQ(next.Processed[0], bought);

    // Confirming takes the purchase out of the file, so the third billing has nothing to deliver.
    again.ConfirmPendingPurchase(bought.TransactionId);
    Recorder third;
    StoreBilling last(Catalogue, folder);
    last.Initialize(products, &third);
    EXPECT_EQ(third.Calls, std::vector<std::string>{"initialized"});
}

TEST_F(StoreBillingTest, FailuresNameTheirReasons) {
    auto declined = Billing(PurchaseFailureReason::PaymentDeclined);
    declined->InitiatePurchase("gems");
    // Being in the catalogue isn't enough; a product that was not registered can't be bought.
    declined->InitiatePurchase("unregistered");

    StoreBilling noDialog(Catalogue, folder);
    noDialog.Initialize(products, &listener);
    noDialog.InitiatePurchase("gems");  // no confirmation seam yet

    EXPECT_EQ(listener.Calls, (std::vector<std::string>{"initialized", "failed gems PaymentDeclined",
                                                        "failed unregistered ProductUnavailable",
                                                        "initialized",
                                                        "failed gems PurchasingUnavailable"}));
    // None of the three failures may leave a purchase behind, or a later run would deliver goods
    // nobody paid for.
    EXPECT_FALSE(folder->ReadText(StoreBilling::PurchasesFile));
}

TEST_F(StoreBillingTest, PurchaseThatCannotBeKeptFailsAndChargesNothing) {
    auto billing = Billing(std::nullopt);
    // Writes fail only from here on, after the initialisation. The buyer agrees, but a purchase
    // that can't be written must not reach the listener, since a crash would then lose it.
    folder->SetFailWrites(true);
    billing->InitiatePurchase("gems");
    EXPECT_EQ(listener.Calls.back(), "failed gems Unknown");
    EXPECT_TRUE(listener.Processed.empty());
}

TEST_F(StoreBillingTest, UnreadableFilesFailTheInitialisationAndKeepThePurchases) {
    // This parses as JSON but is an object, while a catalogue is an array.
    StoreBilling badCatalogue("{\"Id\": 1}", folder);
    badCatalogue.Initialize(products, &listener);
    ASSERT_EQ(listener.Calls.size(), 1u);
    // rfind with position 0 can only match at the start, so this checks the beginning of the
    // message and leaves its details free.
    EXPECT_EQ(listener.Calls[0].rfind("init failed: The catalogue is malformed", 0), 0u) << listener.Calls[0];

    folder->WriteText(StoreBilling::PurchasesFile, "[{\"ProductId\": ");
    StoreBilling badPurchases(Catalogue, folder);
    badPurchases.Initialize(products, &listener);
    ASSERT_EQ(listener.Calls.size(), 2u);
    EXPECT_EQ(listener.Calls[1].rfind("init failed: The pending purchases cannot be read", 0), 0u);
    // The cut-off file stays as it was: overwriting it would lose purchases that are still owed.
    EXPECT_EQ(folder->ReadText(StoreBilling::PurchasesFile), "[{\"ProductId\": ");
}

TEST_F(StoreBillingTest, ShippedCatalogueReads) {
    std::ifstream file(std::string(BRINDLEMOOR_TEST_RESOURCES) + "/Billing/Catalogue.json");
    ASSERT_TRUE(file);
    // The extra parentheses around the first iterator keep C++ from reading this line as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    StoreBilling billing(text, folder);
    billing.Initialize({{"brindlemoor.gems.pouch", StoreProductType::Consumable}}, &listener);
    ASSERT_EQ(listener.Calls, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(billing.FindProduct("brindlemoor.gems.pouch"));
}

}  // namespace
}  // namespace Platform::Services

namespace Platform::Services {
namespace {

// Holds the answers back to play a buyer who takes time, and checks that each purchase takes one
// answer, and none after the listener is detached or the billing destroyed.
TEST_F(StoreBillingTest, TheAnswerComesLaterOnceAndNotAfterDetach) {
    StoreBilling billing(Catalogue, folder);
    std::vector<StoreBilling::Answer> asked;
    billing.SetConfirmation([&asked](const StoreProduct&, StoreBilling::Answer answer) { asked.push_back(std::move(answer)); });
    billing.Initialize(products, &listener);

    billing.InitiatePurchase("gems");
    billing.InitiatePurchase("gems");  // while the first waits
    // The second purchase failed without asking the buyer, so just one question is open.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(listener.Calls.back(), "failed gems ExistingPurchasePending");
    asked[0](std::nullopt);
    // The kept callback can still be called after its purchase is finished; the call must change
    // nothing.
    asked[0](PurchaseFailureReason::UserCancelled);  // a second answer
    EXPECT_EQ(listener.Calls, (std::vector<std::string>{"initialized", "failed gems ExistingPurchasePending", "processed gems"}));

    // The first purchase is delivered but not confirmed. That does not block a new one; only an
    // open question does.
    billing.InitiatePurchase("gems");
    ASSERT_EQ(asked.size(), 2u);
    // Detaching drops the waiting purchase, so the agreement below is ignored and the count of
    // processed purchases stays 1.
    billing.Detach(&listener);
    asked[1](std::nullopt);
    EXPECT_EQ(listener.Processed.size(), 1u);
    // Delivers the first, still unconfirmed purchase again, which brings the count from 1 to 2.
    billing.Initialize(products, &listener);
    billing.InitiatePurchase("gems");  // the detached purchase no longer blocks
    EXPECT_EQ(asked.size(), 3u);

    auto late = std::make_unique<StoreBilling>(Catalogue, folder);
    StoreBilling::Answer orphan;
    late->SetConfirmation([&orphan](const StoreProduct&, StoreBilling::Answer answer) { orphan = std::move(answer); });
    // A different billing on the same folder finds the same purchase in the file, so the count
    // goes from 2 to 3.
    late->Initialize(products, &listener);
    late->InitiatePurchase("gems");
    late.reset();
    // The callback outlives its billing, so it has to notice that and not touch the destroyed
    // object.
    orphan(std::nullopt);  // the billing is gone: nothing happens
    // Only the unconfirmed purchase again, at each of the two initialisations since.
    EXPECT_EQ(listener.Processed.size(), 3u);
}

}  // namespace
}  // namespace Platform::Services
