/*
 * Turns one price at a time into a purchase button's data and checks the icon, colour, label and
 * validity that come out, and whether a press runs the given action. The fixture sets up named
 * icons through the static icons manager and texts through a localization facade before a test
 * body builds any data. A test then passes a price and a callback to the data, and reads its
 * getters or calls Purchase.
 */
#include "UI/Views/Elements/PurchaseBtnData.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "log/EngineLog.h"
#include "support/NamedIcons.h"
#include "support/TableLocalesProvider.h"

namespace UI::Views::Elements {
namespace {

using Logic::Models::Game::Shop::ShopButtonColor;
using TypedEntities::AdPlacement;
using TypedEntities::IapId;
using TypedEntities::ItemId;
using TypedEntities::Price;

Balance::ItemQuantity Amount(const char* item, Scripts::Utils::MathUtils::BigDouble qty) {
    return Balance::ItemQuantity(ItemId(item), qty);
}

class PurchaseBtnDataTest : public testing::Test {
protected:
    // The icons manager is static, so its provider would outlive the fixture; the destructor
    // clears it to keep one test's icons from reaching the next.
    PurchaseBtnDataTest() { Game::Assets::IconsManager::InitWithProvider(std::make_shared<Support::NamedIcons>()); }
    ~PurchaseBtnDataTest() override { Game::Assets::IconsManager::Clear(); }

    std::shared_ptr<Localization::Localization> store =
        Support::LoadedStore({{"adreward.video", "Watch"}, {"price.free", "Free!"}});
    // Declared after the store because its initializer reads it; members are destroyed in reverse
    // order, so the facade goes first.
    Localization::ScopedLocalizationFacade facade{store};
};

TEST_F(PurchaseBtnDataTest, EachKindOfPriceGetsItsIconColourAndLabel) {
    struct Case {
        const char* Name;
        TypedEntities::Price Cost;
        std::optional<std::string> Icon;
        ShopButtonColor Color;
        const char* Label;
    };
    // The first case carries both 10 soft currency and an ad placement, and the ad decides icon,
    // colour and label. The product's label is blank because the store has no price text for it
    // yet, which does not make it invalid.
    const std::vector<Case> cases = {
        {"ad before currency", Price(Amount("softcurrency", 10), std::nullopt, AdPlacement("speedup")), "ad:speedup",
         ShopButtonColor::Green, "Watch"},
        {"soft", Price(Amount("softcurrency", 1'500'000), std::nullopt, std::nullopt), "item:softcurrency",
         ShopButtonColor::Blue, "1.50 M"},
        {"hard", Price(Amount("hardcurrency", 25), std::nullopt, std::nullopt), "item:hardcurrency",
         ShopButtonColor::Green, "25"},
        {"product", Price(std::nullopt, IapId("pack.small"), std::nullopt), std::nullopt, ShopButtonColor::Yellow, ""},
        {"free", Price(), std::nullopt, ShopButtonColor::Green, "Free!"},
    };
    for (const Case& test : cases) {
        PurchaseBtnData data(test.Cost, {});
        EXPECT_EQ(data.Icon(), test.Icon) << test.Name;
        EXPECT_EQ(data.Color(), test.Color) << test.Name;
        EXPECT_EQ(data.Label().Value(), test.Label) << test.Name;
        EXPECT_TRUE(data.IsValid()) << test.Name;
    }
}

TEST_F(PurchaseBtnDataTest, AProductsLabelFollowsTheStoresPriceText) {
    PurchaseBtnData data(Price(std::nullopt, IapId("pack.small"), std::nullopt), {});
    EXPECT_EQ(data.Label().Value(), "");
    // The same data object is read again, so its label must follow the store and not keep the text
    // it had at construction.
    store->SetIapLocale(IapId("pack.small"), "$1.99");
    EXPECT_EQ(data.Label().Value(), "$1.99");
}

TEST_F(PurchaseBtnDataTest, PurchaseRunsTheActionWithThePrice) {
    std::vector<Price> bought;
    const Price price(Amount("hardcurrency", 5), std::nullopt, std::nullopt);
    PurchaseBtnData data(price, [&bought](const Price& paid) { bought.push_back(paid); });
    data.Purchase();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0], price);
    PurchaseBtnData noAction(price, {});
    noAction.Purchase();  // nothing to run
}

TEST_F(PurchaseBtnDataTest, AnUnofferablePriceIsInvalidWithAnEmptyLabelAndLoggedOnce) {
    const double inf = std::numeric_limits<double>::infinity();
    // Three prices fail for their amount (-1, infinity, NaN) and three for their id.
    const std::vector<Price> bad = {
        Price(Amount("softcurrency", -1), std::nullopt, std::nullopt),
        Price(Amount("softcurrency", inf), std::nullopt, std::nullopt),
        Price(Amount("softcurrency", std::numeric_limits<double>::quiet_NaN()), std::nullopt, std::nullopt),
        Price(Balance::ItemQuantity(ItemId(), 3), std::nullopt, std::nullopt),
        Price(std::nullopt, IapId(""), std::nullopt),
        Price(std::nullopt, std::nullopt, AdPlacement("")),
    };
    for (const Price& price : bad) {
        // A new capture for each price, opened before the data is built, lets the count of one
        // cover construction, Purchase and the getters together.
        Platform::ScopedEngineLogCapture log;
        int runs = 0;
        PurchaseBtnData data(price, [&runs](const Price&) { ++runs; });
        data.Purchase();
        EXPECT_FALSE(data.IsValid()) << price.ToString();
        EXPECT_EQ(data.Label().Value(), "") << price.ToString();
        EXPECT_FALSE(data.Icon().has_value()) << price.ToString();
        EXPECT_EQ(runs, 0) << price.ToString();
        EXPECT_EQ(log.Lines().size(), 1u) << price.ToString();
        EXPECT_TRUE(log.Contains("A purchase button cannot show the price")) << price.ToString();
    }
}

}  // namespace
}  // namespace UI::Views::Elements
