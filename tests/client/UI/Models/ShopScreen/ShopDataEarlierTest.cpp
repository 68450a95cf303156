/*
 * Tests the shop's category data against a fake shop module whose sections, timers and purchase
 * state are plain fields. The fixture's helper creates packs and files them under a category, a
 * category object then turns that section into view items, and raising the module's events makes
 * it update. Filing a pack does not raise an event, so a test that adds one later must raise it
 * itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Logic/Models/Game/Items/Item.h"
#include "UI/Models/ShopScreen/Data/ShopCategoryData.h"
#include "UI/Models/ShopScreen/Data/ShopScreenData.h"
#include "errors/Error.h"
#include "rx/ReactiveProperty.h"

namespace UI::Models::ShopScreen::Data {
namespace {

using Category = IShopModule::ShopCategory;
using Logic::Models::Game::Items::Item;

// A shop module whose sections and answers a test sets.
class FakeShopModule final : public IShopModule {
public:
    const std::map<Category, std::vector<const ShopItem*>>& Items() const override { return sections; }
    // Purchases are kept as short texts such as "iron x1", so one comparison covers the item, the
    // count and the order. A pack without a name is written with an empty one.
    void Purchase(const ShopItem& item, int count) override { purchases.push_back(item.Name.value_or("") + " x" + std::to_string(count)); }
    std::optional<Platform::TimeSpan> InactiveTime(const ShopItem&) const override { return inactive; }
    bool LimitReached(const ShopItem&) const override { return limitReached; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>& ManagersUpdateTime() const override {
        return managersTime;
    }
    bool IsIapInitialized() const override { return iapReady; }
    void InitIap() override { ++iapInits; }
    Platform::Rx::Event<>& ShopItemsChanged() override { return itemsChanged; }
    Platform::Rx::Event<>& ManagersChanged() override { return managersChanged; }

    // These pointers do not own their packs; the fixture does, and it must keep them alive while
    // the module is in use.
    std::map<Category, std::vector<const ShopItem*>> sections;
    std::vector<std::string> purchases;
    std::optional<Platform::TimeSpan> inactive;
    bool limitReached = false, iapReady = false;
    int iapInits = 0;
    Platform::Rx::ReactiveProperty<std::optional<Platform::DateTime>> managersTime{std::nullopt};
    Platform::Rx::Event<> itemsChanged{"ShopItemsChanged"}, managersChanged{"ManagersChanged"};
};

class ShopDataEarlierTest : public testing::Test {
protected:
    // Makes a new item on each call, even for a name used before. Items sit behind unique
    // pointers, so the returned address stays valid when the vector grows.
    const Item* NamedItem(const std::string& name) {
        auto& item = *items.emplace_back(std::make_unique<Item>());
        item.Name = name;
        item.Icon.Path = name + "_icon";
        return &item;
    }
    // Builds a pack from two fresh items, one for the cost and one for the reward, and appends it
    // to its category. The first pack of a category also creates the section, so a category
    // without packs is missing from the map, not empty.
    const ShopItem& Pack(const char* name, const std::string& currency, double price, const std::string& reward, double amount,
                         Category category) {
        auto cost = std::make_shared<Logic::Game::ItemAmount>(NamedItem(currency), std::make_shared<Logic::Game::BigNumber>(price));
        auto gives = std::make_shared<Logic::Game::ItemAmount>(NamedItem(reward), std::make_shared<Logic::Game::BigNumber>(amount));
        auto& pack = *packs.emplace_back(std::make_unique<ShopItem>(cost, gives, name, category, std::nullopt));
        shop->sections[category].push_back(&pack);
        return pack;
    }

    // The order matters at the end of a test: members are destroyed from the bottom up, so the
    // shop's reference goes first, then the packs, then the items they point to.
    std::vector<std::unique_ptr<Item>> items;
    std::vector<std::unique_ptr<ShopItem>> packs;
    std::shared_ptr<FakeShopModule> shop = std::make_shared<FakeShopModule>();
};

TEST_F(ShopDataEarlierTest, ChestsAreSortedByPriceAndBuyOneEach) {
    // Added as 500, 50, 150, so neither insertion order nor its reverse gives the expected 50,
    // 150, 500.
    Pack("royal", "GoldItem", 500, "royal_chest", 1, Category::Chests);
    Pack("oak", "GoldItem", 50, "oak_chest", 1, Category::Chests);
    Pack("iron", "GoldItem", 150, "iron_chest", 1, Category::Chests);
    ChestsCategoryData chests(nullptr, shop, {});
    std::vector<std::string> order;
    for (const auto& chest : chests.Items()) order.push_back(chest->Id());
    EXPECT_EQ(order, (std::vector<std::string>{"oak", "iron", "royal"}));
    EXPECT_EQ(chests.Items()[0]->Icon(), "oak_chest_icon");
    // Index 1 is "iron" after sorting. For a chest, ShowInfo leads straight to a purchase of one.
    chests.Items()[1]->ShowInfo();
    EXPECT_EQ(shop->purchases, std::vector<std::string>{"iron x1"});

    shop->inactive = Platform::TimeSpan::FromSeconds(90);
    // The new waiting time reaches the chest's timer through Refresh, which asks the module again.
    chests.Items()[0]->Refresh();
    EXPECT_EQ(chests.Items()[0]->Timer().Value(), shop->inactive);
}

TEST_F(ShopDataEarlierTest, CrystalsAreMadeAgainWhenTheShopsItemsChange) {
    Pack("gems_small", "InAppItem", 1, "HardItem", 80, Category::Crystals);
    CrystalsCategoryData crystals(nullptr, shop);
    int updates = 0;
    // Subscribed after construction, so the first filling is not counted and the one event below
    // gives exactly 1.
    auto watch = crystals.ContentUpdated().Subscribe([&] { ++updates; });
    ASSERT_EQ(crystals.Items().size(), 1u);
    Pack("gems_big", "InAppItem", 5, "HardItem", 500, Category::Crystals);
    // Until this event the category still holds one item; the handler rebuilds the list from the
    // section, which now has two.
    shop->itemsChanged.Raise();
    ASSERT_EQ(crystals.Items().size(), 2u);
    EXPECT_EQ(crystals.Items()[1]->Id(), "gems_big");
    EXPECT_EQ(crystals.Items()[1]->Description(), "500");
    EXPECT_EQ(updates, 1);
}

TEST_F(ShopDataEarlierTest, AMissingSectionFailsItsCategory) {
    // No packs exist in this test, so the sections are missing altogether. Chests accept that,
    // while the three categories below throw, each with its own message.
    EXPECT_NO_THROW(ChestsCategoryData(nullptr, shop, {}));
    struct Case {
        std::function<void()> Make;
        const char* Message;
    };
    const Case cases[] = {{[&] { CrystalsCategoryData(nullptr, shop); }, "No crystals data"},
                          {[&] { ManaCategoryData(nullptr, shop); }, "No mana data"},
                          {[&] { TimeWrapCategoryData(nullptr, shop); }, "No time wrap data"}};
    for (const auto& c : cases) {
        try {
            c.Make();
            // Reached only if the constructor did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no error: " << c.Message;
        } catch (const Platform::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

TEST_F(ShopDataEarlierTest, ACrystalPackWritesItsPriceByItsCurrencyItem) {
    struct Case {
        const char* Currency;
        double Price;
        const char* Sale;
    };
    // The currency item picks the form: "ViewItem" gives a fixed word, "GoldItem" the price with a
    // thousands separator, so 1500 reads "1,500", and both "InAppItem" and an empty name give the
    // in-app text.
    const Case cases[] = {{"ViewItem", 1, "Video"}, {"GoldItem", 1500, "1,500"}, {"InAppItem", 1, "In app price"}, {"", 1, "In app price"}};
    for (const auto& c : cases) {
        // The packs pile up in one section, which does no harm because the item data is made
        // directly from the pack returned.
        CrystalItemData data(Pack("pack", c.Currency, c.Price, "HardItem", 10, Category::Crystals));
        data.Refresh();
        EXPECT_EQ(data.Sale().Value(), c.Sale) << c.Currency;
    }
    // Both science items share icon 1, and the empty name gets 0, the same as "ViewItem".
    const std::pair<const char*, int> icons[] = {{"GoldItem", 2}, {"ScienceItem", 1}, {"E1ScienceItem", 1}, {"ViewItem", 0}, {"", 0}};
    for (const auto& [name, icon] : icons) EXPECT_EQ(CrystalItemData::GetItemIcon(name), icon) << name;
}

TEST_F(ShopDataEarlierTest, TheManagersCategoryOnlyReportsUpdatesAndTheShopReinitialisesItsPurchases) {
    int updates = 0;
    ManagersCategoryData managers(nullptr, shop, {});
    auto watch = managers.ContentUpdated().Subscribe([&] { ++updates; });
    shop->managersChanged.Raise();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(managers.Items().empty());
    // Compares addresses, not values: the category hands out the shop's own property, so a later
    // change of the time needs no forwarding.
    EXPECT_EQ(&managers.Timer(), &shop->managersTime);

    ShopScreenData data(shop);
    data.TryReinit();
    // The fake does not become ready by itself when InitIap is called, so the test sets it between
    // the two attempts. The second one then finds purchases ready and the count stays at 1.
    shop->iapReady = true;
    data.TryReinit();
    EXPECT_EQ(shop->iapInits, 1);
    EXPECT_TRUE(data.Offers().empty());
}

}  // namespace
}  // namespace UI::Models::ShopScreen::Data
