#include "UI/Screens/Offers/OfferPlacement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "UI/Screens/Offers/Items/GachaItem.h"
#include "UI/Screens/Offers/Items/ManagerItem.h"
#include "UI/Screens/Offers/Items/ResourceItem.h"
#include "engine/HeadlessApplication.h"
#include "support/TableLocalesProvider.h"
#include "ui/UiTestDriver.h"

namespace UI::Screens::Offers {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Models::Offers::IOfferData;

// Item i (from 1) of a kind string ("R" resource, "C" chest, "M" researcher) has the amount i.
IOfferData::ContentList MakeItems(const std::string& kinds) {
    IOfferData::ContentList items;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const BigDouble amount(static_cast<double>(i + 1));
        if (kinds[i] == 'R') {
            auto item = std::make_shared<Items::ResourceOfferItem>();
            item->Id = TypedEntities::ItemId("gold");
            item->Amount = amount;
            items.push_back(item);
        } else if (kinds[i] == 'C') {
            auto item = std::make_shared<Items::GachaOfferItem>();
            item->Id = TypedEntities::ItemId("chest");
            item->Amount = amount;
            items.push_back(item);
        } else {
            auto item = std::make_shared<Items::ManagerOfferItem>();
            item->Id = TypedEntities::ItemId("m1");
            item->Amount = amount;
            items.push_back(item);
        }
    }
    return items;
}

class OfferPlacementTest : public testing::Test {
protected:
    // A layout of the slot kinds, in slot order.
    OfferPlacement& Layout(const std::string& kinds) {
        auto& root = Platform::Ui::RectTransform::Create("Layout" + std::to_string(++_layouts), &canvas);
        std::vector<Items::BaseOfferItem<>*> slots;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const std::string name = "Slot" + std::to_string(i);
            if (kinds[i] == 'R') slots.push_back(&Items::ResourceItem::Build(root, name.c_str()));
            if (kinds[i] == 'C') slots.push_back(&Items::GachaItem::Build(root, name.c_str()));
            if (kinds[i] == 'M') slots.push_back(&Items::ManagerItem::Build(root, name.c_str()));
        }
        _root = &root;
        return root.Add<OfferPlacement>(std::move(slots));
    }
    // Each slot's amount text, in slot order.
    std::vector<std::string> Amounts(std::size_t count) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < count; ++i) texts.push_back(ui.TextOf(ui.Get(*_root, "Slot" + std::to_string(i) + "/Amount")));
        return texts;
    }

    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({{"number.x", "x{0}"}})};
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();

private:
    Platform::Ui::RectTransform* _root = nullptr;
    int _layouts = 0;
};

TEST_F(OfferPlacementTest, ALayoutTakesTheItemsOnlyWhenItsSlotKindsMatchThemOneForOne) {
    struct Case {
        const char* Slots;
        const char* Items;
        bool Fits;
        std::vector<std::string> Amounts;  // each slot's amount text afterwards ("" untouched)
    };
    const Case cases[] = {
        // Two resources and a chest, in any slot order: each item to the first free slot of its kind.
        {"RRC", "RRC", true, {"1", "2", "x3"}},
        {"CRR", "RRC", true, {"x3", "1", "2"}},
        {"RCR", "CRR", true, {"2", "x1", "3"}},
        // A resource and a researcher: the kinds are told apart exactly.
        {"RM", "MR", true, {"2", "x1"}},
        {"MRRR", "RRRM", true, {"x4", "1", "2", "3"}},
        // Three resource slots, four slots, a missing kind: nothing is touched.
        {"RRR", "RRC", false, {"", "", ""}},
        {"RRCR", "RRC", false, {"", "", "", ""}},
        {"CC", "CR", false, {"", ""}},
        {"R", "", false, {""}},
    };
    for (const auto& test : cases) {
        auto& layout = Layout(test.Slots);
        EXPECT_EQ(layout.TryPlace(MakeItems(test.Items)), test.Fits) << test.Slots << " <- " << test.Items;
        EXPECT_EQ(Amounts(std::string(test.Slots).size()), test.Amounts) << test.Slots << " <- " << test.Items;
    }
}

TEST_F(OfferPlacementTest, ASlotGivenAnItemOfAnotherKindIsAnInvalidCast) {
    auto& root = Platform::Ui::RectTransform::Create("Slots", &canvas);
    auto& slot = Items::ResourceItem::Build(root, "Slot0");
    const auto chest = MakeItems("C").front();
    EXPECT_FALSE(slot.CanHandleReward(*chest));
    EXPECT_THROW(slot.Init(chest), Platform::InvalidCastError);
}

TEST_F(OfferPlacementTest, TheBackOfAResourceSlotTellsItsKind) {
    struct Case {
        bool Hard, Time, Event;
        int State;
    };
    // The hard currency keeps its back in an event world; a time skip wins even over the hard id.
    const Case cases[] = {{false, false, false, Items::ResourceItem::SoftMainBack},
                          {false, false, true, Items::ResourceItem::SoftEventBack},
                          {true, false, true, Items::ResourceItem::HardBack},
                          {true, true, false, Items::ResourceItem::TimeBack},
                          {false, true, true, Items::ResourceItem::TimeBack}};
    for (const auto& test : cases) {
        Items::ResourceOfferItem item;
        item.IsHard = test.Hard;
        item.IsTime = test.Time;
        item.IsEvent = test.Event;
        EXPECT_EQ(Items::ResourceItem::BackState(item), test.State) << test.Hard << test.Time << test.Event;
    }
}

}  // namespace
}  // namespace UI::Screens::Offers
