/*
 * Checks how a shop offer becomes a filled panel, and how a section shares a limited set of panels
 * among its offers. Offer() wraps rewards in item data, Panel builds the widget tree that the view
 * is given, and the tests call Init and read the tree back by node path. The later fixture puts
 * two such panels under an OfferCategory and feeds it through a reactive collection, so that Add
 * and Remove take and free slots. The node names tie Panel to the tests: renaming one breaks the
 * lookups.
 */
#include "UI/Screens/Shop/OfferShopItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Store/OfferStoreItem.h"
#include "Localization/LocalizationFacade.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "support/NamedIcons.h"
#include "support/TableLocalesProvider.h"
#include "ui/Builders.h"
#include "ui/RectTransform.h"

namespace UI::Screens::Shop {
namespace {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using Layout = OfferShopItem::Layout;
using Platform::Ui::RectTransform;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;

// The defaults serve tests where the type alone matters: with just a type, the reward is 10 of
// "gold".
RewardData Reward(RewardType type, const char* id = "gold", double value = 10.0) { return {type, id, BigDouble(value)}; }

// The id becomes both the name and the internal id. The header text comes from the table by that
// id, so "bundle" reads "Bundle", while ids such as "first" have no name entry in the fixture's
// table.
std::shared_ptr<OfferStoreItemData> Offer(std::vector<RewardData> rewards, const char* id = "bundle") {
    Balance::Store::StoreData record;
    record.Name = id;
    record.InternalId = TypedEntities::StoreItemId(id);
    record.Rewards = std::move(rewards);
    // One property shared by all offers made here. It holds no time stamp and nothing here writes
    // to it, so offers cannot affect each other through it.
    static const auto noTime =
        std::make_shared<Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>>>(std::nullopt);
    auto item = std::make_shared<GameLogic::Modules::Store::OfferStoreItem>(record, noTime);
    OfferStoreItemData::Parts parts;
    parts.Item = item;
    // An empty price and a callback that does nothing: the button exists for the panel, not to be
    // bought from.
    parts.PurchaseBtnData = std::make_shared<Views::Elements::PurchaseBtnData>(TypedEntities::Price(), [](const auto&) {});
    // Fills the {0} of "offer.profit", which gives "3x value".
    parts.ProfitCount = 3;
    return std::make_shared<OfferStoreItemData>(std::move(parts));
}

// A panel built in code: every layout has `slots` resource slots ("Layout<n>/Slot<i>").
struct Panel {
    // Each layout gets the same number of slots whatever its mix, and chest layouts get resource
    // slots too. A count below the number of rewards sets up the overflow case.
    explicit Panel(RectTransform& parent, std::size_t slots = 3) {
        using namespace Platform::Ui;
        auto& root = Child("Offer", parent);
        auto& header = Label("Header", root, {});
        auto& profit = Label("Profit", root, {});
        auto& timerText = Label("Timer", root, {});
        auto& timer = timerText.Node().Add<Views::Elements::TimerView>(&timerText);
        auto& button = Views::Elements::ShopPurchaseButton::Build(Child("Purchase", root), {Platform::Ui::Color::White()}, {}, 40.0f);
        // Indexed by the layout's number, as the node names are: contents[6] lives under
        // "Layout6". Shown() relies on the two staying in step.
        std::array<OfferContent*, OfferShopItem::LayoutCount> contents{};
        for (std::size_t l = 0; l < OfferShopItem::LayoutCount; ++l) {
            auto& layout = Child("Layout" + std::to_string(l), root);
            std::vector<Items::BaseOfferItem*> items;
            for (std::size_t i = 0; i < slots; ++i) {
                auto& slot = Child("Slot" + std::to_string(i), layout);
                auto& image = Child("Icon", slot).Add<Image>();
                auto& name = Label("Name", slot, {});
                auto& value = Label("Value", slot, {});
                auto& back = Child("Back", slot).Add<Image>();
                // The null is the offer icon table; the sprite test builds its own slot with a
                // real one.
                items.push_back(&slot.Owner().AddComponent<Items::ResourceOfferItem>(image, name, value, back, nullptr));
            }
            contents[l] = &layout.Owner().AddComponent<OfferContent>(items);
        }
        // Comes last because the parts refer to the finished widgets and to the contents of all
        // layouts.
        view = &root.Owner().AddComponent<OfferShopItem>(OfferShopItem::Parts{header, profit, timer, button, contents});
        node = &root;
    }
    // Which layouts show: "1" or "0" per layout.
    std::string Shown() const {
        // One character per layout in index order, so "001000000" means that Layout2 alone is on.
        // It reads the node's own flag, so a hidden parent does not change the result.
        std::string shown;
        for (std::size_t l = 0; l < OfferShopItem::LayoutCount; ++l)
            shown += node->Owner().FindChild("Layout" + std::to_string(l))->ActiveSelf() ? '1' : '0';
        return shown;
    }
    std::string Text(const std::string& path) const {
        // A missing node gives a marker string that shows up in the failed comparison. A node that
        // is found must carry a Text component, since the result is used directly.
        auto* object = node->Owner().FindChild(path);
        return object ? object->GetComponent<Platform::Ui::Text>()->String() : "<none>";
    }

    // Plain pointers into the widget tree, which Panel does not own. A Panel can therefore be
    // moved when the vector in OfferCategoryTest grows.
    OfferShopItem* view = nullptr;
    RectTransform* node = nullptr;
};

// Members are initialised in the order of declaration, so the texts, icons and application are
// there before the canvas is created. A derived fixture can build on the canvas in its own
// initialisers.
class OfferShopItemTest : public testing::Test {
protected:
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore(
        {{"offer.profit", "{0}x value"}, {"store.gold.name", "Gold"}, {"store.bundle.name", "Bundle"}, {"store.cash.name", "Cash"}})};
    Support::ScopedNamedIcons icons;
    Platform::Engine::HeadlessApplication app;
    RectTransform& canvas = RectTransform::Create("Canvas", nullptr);
};

// Calls ChooseLayout directly, with no panel. An experiment counts as a resource, so {R, X} gives
// TwoResource, and order does not matter: {R, C, R, R} is still a chest with three resources.
// Mixes without a layout give nullopt instead of the nearest match.
TEST_F(OfferShopItemTest, TheRewardMixPicksTheLayout) {
    const auto R = Reward(RewardType::Resources), X = Reward(RewardType::Experiment, "hourglass_1h"),
               C = Reward(RewardType::Gacha, "oak_chest"), M = Reward(RewardType::Researcher, "r1"),
               B = Reward(RewardType::ResearcherByRarity, "Rare");
    struct Case {
        std::vector<RewardData> Rewards;
        std::optional<Layout> Expected;
    };
    const Case cases[] = {
        {{R}, Layout::OneResource},
        {{R, X}, Layout::TwoResource},
        {{X, R, R}, Layout::ThreeResource},
        {{C}, Layout::OneChest},
        {{C, C}, Layout::TwoChest},
        {{C, R}, Layout::ChestResource},
        {{C, R, X}, Layout::ChestTwoResource},
        {{R, C, R, R}, Layout::ChestThreeResource},
        {{M, R, R, R}, Layout::ManagerResource},
        {{M, R, R}, std::nullopt},       // a researcher with two resources: no layout
        {{}, std::nullopt},
        {{R, R, R, R}, std::nullopt},
        {{C, C, C}, std::nullopt},
        {{B, R}, Layout::OneResource},   // researcher cards by rarity do not count
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(OfferShopItem::ChooseLayout(cases[i].Rewards), cases[i].Expected) << "case " << i;
}

TEST_F(OfferShopItemTest, InitShowsTheTextsAndOnlyTheChosenLayoutFilledInRewardOrder) {
    Panel panel(canvas);
    // Slots follow the reward order: the chest takes Slot0, gold Slot1 and cash Slot2, which is
    // why the resource checks start at Slot1.
    panel.view->Init(Offer({Reward(RewardType::Gacha, "oak_chest"), Reward(RewardType::Resources, "gold", 1500.0),
                            Reward(RewardType::Resources, "cash", 20.0)}));
    EXPECT_EQ(panel.Shown(), "000000100");  // one chest and two resources
    EXPECT_EQ(panel.Text("Header"), "Bundle");
    EXPECT_EQ(panel.Text("Profit"), "3x value");
    EXPECT_EQ(panel.Text("Layout6/Slot1/Name"), "Gold");
    EXPECT_EQ(panel.Text("Layout6/Slot1/Value"), "1,500");
    EXPECT_EQ(panel.Text("Layout6/Slot2/Name"), "Cash");

    // A mix without a layout hides the earlier one.
    panel.view->Init(Offer({Reward(RewardType::Researcher, "r1"), Reward(RewardType::Resources), Reward(RewardType::Resources)}));
    EXPECT_EQ(panel.Shown(), "000000000");
}

TEST_F(OfferShopItemTest, ARewardPastTheLayoutsSlotsIsLeftOutWithAnError) {
    Panel panel(canvas, 2);
    // Has to exist before Init, or the error would be logged before anything records it.
    Platform::ScopedEngineLogCapture log;
    // Three resource-like rewards choose Layout2, which was built with two slots here. Rewards 0
    // and 1 are shown; the log names reward 2 because it counts from zero.
    panel.view->Init(Offer({Reward(RewardType::Resources, "gold"), Reward(RewardType::Resources, "cash"),
                            Reward(RewardType::Experiment, "hourglass_1h")}));
    EXPECT_EQ(panel.Shown(), "001000000");
    EXPECT_EQ(panel.Text("Layout2/Slot1/Name"), "Cash");
    EXPECT_TRUE(log.Contains("has 2 slots; the reward 2 of 'bundle' is left out"));
}

TEST_F(OfferShopItemTest, AResourceSlotTakesBothSpritesFromTheOfferIconTable) {
    using namespace Platform::Ui;
    // A row holds the id, the back sprite and the icon sprite, in that order. The second "gold"
    // row is a duplicate, and the expected sprites show that the first match wins.
    auto table = std::make_shared<Icons::OfferResourcesIcons>(
        std::vector<Icons::OfferResourcesIcon>{{"gold", "offer_back_gold", "offer_gold"}, {"gold", "second", "second"}});
    auto& slot = Child("Slot", canvas);
    auto& image = Child("Icon", slot).Add<Image>();
    auto& back = Child("Back", slot).Add<Image>();
    auto& name = Label("Name", slot, {});
    auto& value = Label("Value", slot, {});
    auto& item = slot.Owner().AddComponent<Items::ResourceOfferItem>(image, name, value, back, table);

    struct Case {
        const char* Id;
        const char* Icon;
        const char* Back;
    };
    const Case cases[] = {{"gold", "offer_gold", "offer_back_gold"}, {"cash", "", ""}};
    // The same item is initialised twice, so the second pass also proves that the sprites of
    // "gold" do not stay when "cash", which has no row, follows.
    for (const auto& c : cases) {
        item.Init(Reward(RewardType::Resources, c.Id, 2.5e6), nullptr, {}, {});
        EXPECT_EQ(image.Sprite(), c.Icon) << c.Id;
        EXPECT_EQ(back.Sprite(), c.Back) << c.Id;
        EXPECT_EQ(value.String(), "2.50 M") << c.Id;
    }
    EXPECT_EQ(name.String(), "Cash");
}

class OfferCategoryTest : public OfferShopItemTest {
protected:
    // The slots start inactive, which marks them as free. Their order in the vector is the order
    // in which the category fills them.
    OfferCategoryTest() {
        std::vector<OfferShopScreen*> slots;
        for (int i = 0; i < 2; ++i) {
            panels.emplace_back(section);
            auto& slotNode = *panels.back().node;
            slots.push_back(&slotNode.Owner().AddComponent<OfferShopScreen>(*panels.back().view));
            slotNode.Owner().SetActive(false);
        }
        category = &section.Owner().AddComponent<OfferCategory>(section, slots);
    }

    RectTransform& section = Platform::Ui::Child("Section", canvas);
    std::vector<Panel> panels;
    OfferCategory* category = nullptr;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IOfferStoreItemData>> items;
};

// The smallest category data the section accepts. It keeps a reference to the collection, so the
// collection must outlive it, and later changes to the collection are seen through it.
struct Section final : IStoreCategoryData<IOfferStoreItemData> {
    explicit Section(const ItemList& items) : list(items) {}
    const ItemList& Items() const override { return list; }
    const TimerProperty* Timer() const override { return nullptr; }
    const ItemList& list;
};

TEST_F(OfferCategoryTest, OffersTakeFreeSlotsAndWithEverySlotOpenTheFirstIsTakenOver) {
    category->Init(nullptr);  // no data: nothing changes
    EXPECT_TRUE(section.Owner().ActiveSelf());
    Section data(items);
    // The first offer is in the list before Init and the second arrives after it, which covers
    // both the initial fill and a live addition.
    auto first = Offer({Reward(RewardType::Resources, "gold")}, "first");
    items.Add(first);
    category->Init(&data);
    auto second = Offer({Reward(RewardType::Resources, "cash")}, "second");
    items.Add(second);
    EXPECT_EQ(category->SlotOf(first), panels[0].node->Owner().GetComponent<OfferShopScreen>());
    EXPECT_TRUE(category->SlotOf(second)->IsOpened());
    EXPECT_EQ(panels[1].Text("Layout0/Slot0/Name"), "Cash");

    auto third = Offer({Reward(RewardType::Gacha, "oak_chest")}, "bundle");
    // Both slots are open, so the third offer takes slot 0 from the first, although the first is
    // still in the collection. Its single chest selects Layout3.
    items.Add(third);
    EXPECT_EQ(category->SlotOf(first), nullptr) << "the first offer's record goes with its slot";
    EXPECT_EQ(category->SlotOf(third), panels[0].node->Owner().GetComponent<OfferShopScreen>());
    EXPECT_EQ(panels[0].Shown(), "000100000");
    EXPECT_EQ(panels[0].Text("Header"), "Bundle");

    // Removal hides the panel and forgets the offer's record. Without that, the fourth offer would
    // find no free slot and would take over slot 0 instead of slot 1.
    items.Remove(second);
    EXPECT_FALSE(panels[1].node->Owner().ActiveSelf());
    EXPECT_EQ(category->SlotOf(second), nullptr);
    auto fourth = Offer({Reward(RewardType::Resources, "gold")}, "fourth");
    items.Add(fourth);
    EXPECT_EQ(category->SlotOf(fourth), panels[1].node->Owner().GetComponent<OfferShopScreen>()) << "the freed slot is taken";
}

}  // namespace
}  // namespace UI::Screens::Shop
