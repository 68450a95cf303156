/*
 * Tests the panel that presents one offer, first alone, then with hand-built layouts and last
 * inside its dialog. A helper makes offer data on a manual clock. The view takes it in Init, picks
 * the layout that accepts the content, and then follows the clock from frame to frame to update
 * the timer and the buy button. A purchase runs the price's action first and the caller's callback
 * second, and both are written to one list so that their order can be compared. Init can be called
 * again on the same view to replace the offer.
 */
#include "UI/Screens/Offers/OfferView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Screens/Offers/Items/GachaItem.h"
#include "UI/Screens/Offers/Items/ResourceItem.h"
#include "UI/Screens/Offers/OfferData.h"
#include "UI/Screens/Offers/OfferDialogScreen.h"
#include "UI/Screens/Offers/OfferTemplates.h"
#include "UI/Text/LocaleKeyExt.h"
#include "support/ScreenTestWorld.h"
#include "support/TemplateViewFixture.h"
#include "time/ManualClock.h"

namespace UI::Screens::Offers {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Models::Offers::IOfferData;
using Platform::DateTime;

// The amount is what the tests look for in a slot, so each item in a content list gets its own
// number.
std::shared_ptr<const Models::Offers::IOfferItem> Resource(double amount) {
    auto item = std::make_shared<Items::ResourceOfferItem>();
    item->Id = TypedEntities::ItemId("gold");
    item->Amount = BigDouble(amount);
    return item;
}

// Offer data on a manual clock, priced at 5 "gems"; `paid` counts the price's purchase action.
struct Offer {
    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(DateTime(2026, 6, 1, 8, 0, 0, Platform::DateTimeKind::Utc));
    // Gets "price" each time the price's action runs. A test may add its own entries to show the
    // order of the two.
    std::vector<std::string> calls;

    std::shared_ptr<OfferData> Make(IOfferData::ContentList content, std::optional<int> profit,
                                    std::optional<Platform::TimeSpan> left = std::nullopt) {
        std::optional<DateTime> end;
        // The end is counted from the clock's time at this call, so later advances eat into it.
        // Without a value the offer is permanent.
        if (left) end = clock->Now() + *left;
        auto price = TypedEntities::Price(Balance::ItemQuantity(TypedEntities::ItemId("gems"), BigDouble(5.0)), std::nullopt,
                                          std::nullopt);
        // The purchase action writes into this object, so it has to outlive the data it makes. The
        // time function holds its own share of the clock.
        return std::make_shared<OfferData>(
            TypedEntities::StoreItemId("sale"), std::move(content), end,
            Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey("store.sale.name")),
            std::make_unique<Views::Elements::PurchaseBtnData>(price, [this](const TypedEntities::Price&) { calls.push_back("price"); }),
            profit, false, [clock = clock] { return clock->Now(); });
    }
};

class OfferViewTest : public Support::TemplateViewFixture<OfferView> {
protected:
    OfferViewTest()
        : TemplateViewFixture({{"store.sale.name", "Spring sale"}, {"offer.profit", "{0}x value"}, {"number.x", "x{0}"},
                               {"format.time.m", "{0}m"}, {"format.time.s", "{0}s"}}) {}

    // Goes through the view's own list of names, so a layout added there is covered as well. An
    // empty result means that every layout is hidden.
    std::vector<std::string> ShownLayouts() {
        std::vector<std::string> shown;
        for (const char* name : OfferView::LayoutNames())
            if (Active((std::string("Layouts/") + name).c_str())) shown.push_back(name);
        return shown;
    }
    bool Interactable() { return ui.Get(root, "Purchase").Owner().GetComponent<Platform::Ui::Button>()->Interactable(); }

    Offer offer;
};

TEST_F(OfferViewTest, TheProfitBadgeShowsOnlyForAnOfferWithAProfit) {
    view.Init(offer.Make({Resource(1.0)}, std::nullopt), nullptr);
    ui.Frame();
    EXPECT_EQ(TextAt("Name"), "Spring sale");
    EXPECT_FALSE(Active("Profit"));
    // The label is filled even without a profit, with 0 in place of the number. Only the hidden
    // badge keeps that text from the player.
    EXPECT_EQ(TextAt("Profit/Label"), "0x value");

    view.Init(offer.Make({Resource(1.0)}, 250), nullptr);
    ui.Frame();
    EXPECT_TRUE(Active("Profit"));
    EXPECT_EQ(TextAt("Profit/Label"), "250x value");
}

TEST_F(OfferViewTest, TheCountdownHidesAtTheEndAndTheButtonCanNoLongerBuy) {
    view.Init(offer.Make({Resource(1.0)}, std::nullopt, Platform::TimeSpan(0, 1, 30)), nullptr);
    ui.Frame();
    EXPECT_TRUE(Active("Timer"));
    // The offer starts with 90 seconds left. One minute later the minutes part disappears and
    // "30s" remains.
    EXPECT_EQ(TextAt("Timer/Label"), "1m 30s");
    EXPECT_TRUE(Interactable());

    offer.clock->Advance(Platform::TimeSpan(0, 1, 0));
    ui.Frame();
    EXPECT_EQ(TextAt("Timer/Label"), "30s");

    // 60 and 31 seconds make 91, one more than the offer had, so the next frame finds it past its
    // end.
    offer.clock->Advance(Platform::TimeSpan(0, 0, 31));
    ui.Frame();
    EXPECT_FALSE(Active("Timer"));
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(root.Owner().ActiveSelf());  // the panel itself stays
    // The tap checks that the disabled button really blocks the purchase and does not just look
    // disabled.
    ui.Tap(ui.Get(root, "Purchase"));
    EXPECT_TRUE(offer.calls.empty());

    // A permanent offer never touches the timer.
    view.Init(offer.Make({Resource(1.0)}, std::nullopt), nullptr);
    ui.Frame();
    EXPECT_FALSE(Active("Timer"));
    // The same view was locked by the expired offer, so a new Init has to make the button usable
    // again.
    EXPECT_TRUE(Interactable());
}

TEST_F(OfferViewTest, TheLayoutThatTakesTheContentIsTheOneShown) {
    view.Init(offer.Make({Resource(1.0), Resource(2.0)}, std::nullopt), nullptr);
    EXPECT_EQ(ShownLayouts(), std::vector<std::string>{"TwoResource"});
    // The second resource lands in the second slot, so the items keep their order.
    EXPECT_EQ(TextAt("Layouts/TwoResource/Slot1/Amount"), "2");

    // Content that no layout takes (its rewards had no item): every layout hidden, name and button stay.
    view.Init(offer.Make({}, std::nullopt), nullptr);
    EXPECT_TRUE(ShownLayouts().empty());
    EXPECT_EQ(TextAt("Name"), "Spring sale");
    EXPECT_TRUE(Interactable());
}

TEST_F(OfferViewTest, ATapPaysFirstThenTellsTheCallerAndDisposeReleasesTheSlots) {
    int infos = 0;
    auto chest = std::make_shared<Items::GachaOfferItem>();
    chest->Id = TypedEntities::ItemId("wooden");
    chest->Amount = BigDouble(1.0);
    // Stands in for the tooltip, so a tap on the slot's info button can be counted.
    chest->OnInfo = [&infos](Platform::Ui::RectTransform&) { ++infos; };
    view.Init(offer.Make({chest, Resource(3.0)}, std::nullopt), [this] { offer.calls.push_back("clicked"); });
    ui.Frame();
    // A chest and a resource need a layout with one slot of each kind, which is this one.
    ASSERT_EQ(ShownLayouts(), std::vector<std::string>{"ChestResource"});
    ui.Tap(ui.Get(root, "Layouts/ChestResource/Slot0/Info"));
    EXPECT_EQ(infos, 1);
    ui.Tap(ui.Get(root, "Purchase"));
    // Payment comes before the callback, so the caller hears of the tap only after the price's
    // action has run.
    EXPECT_EQ(offer.calls, (std::vector<std::string>{"price", "clicked"}));

    // After disposal the nodes can still be found and tapped, but neither the slot nor the buy
    // button may pass a tap on. Both counts stay as they were.
    view.Dispose();
    ui.Tap(ui.Get(root, "Layouts/ChestResource/Slot0/Info"));
    ui.Tap(ui.Get(root, "Purchase"));
    EXPECT_EQ(infos, 1);
    EXPECT_EQ(offer.calls.size(), 2u);
}

// Builds its panel by hand because the test needs two layouts with equal slots, so that only their
// order can decide.
TEST(OfferViewLayoutOrderTest, TheFirstFittingLayoutWinsOverALaterOneThatFitsToo) {
    Localization::ScopedLocalizationFacade facade(Support::LoadedStore({}));
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui(app, 0.1);
    auto& canvas = ui.CreateCanvas();
    // A panel of two layouts that both take one resource: the earlier one is used.
    auto& other = Platform::Ui::RectTransform::Create("Other", &canvas);
    auto& first = Platform::Ui::RectTransform::Create("First", &other);
    auto& firstPlacement = first.Add<OfferPlacement>(std::vector<Items::BaseOfferItem<>*>{&Items::ResourceItem::Build(first, "Slot0")});
    auto& second = Platform::Ui::RectTransform::Create("Second", &other);
    auto& secondPlacement =
        second.Add<OfferPlacement>(std::vector<Items::BaseOfferItem<>*>{&Items::ResourceItem::Build(second, "Slot0")});
    auto& name = Platform::Ui::Label("Name", other, {});
    auto& timerNode = Platform::Ui::Child("Timer", other);
    auto& timer = timerNode.Add<Views::Elements::TimerView>(nullptr);
    auto& profit = Platform::Ui::Child("Profit", other);
    auto& profitLabel = Platform::Ui::Label("Label", profit, {});
    auto& price = Platform::Ui::Child("Purchase", other);
    auto& button = Views::Elements::ShopPurchaseButton::Build(price, {Platform::Ui::Color::White()}, {}, 10.0f);
    // The order of the placements in this list is the order in which they are tried, so the first
    // one has to win.
    auto& view = other.Add<OfferView>(OfferView::Parts{name, timer, profit.Owner(), profitLabel, {&firstPlacement, &secondPlacement},
                                                       button, *price.Owner().GetComponent<Platform::Ui::Button>()});
    Offer offer;
    view.Init(offer.Make({Resource(7.0)}, std::nullopt), nullptr);
    EXPECT_TRUE(first.Owner().ActiveSelf());
    EXPECT_FALSE(second.Owner().ActiveSelf());
    EXPECT_EQ(ui.TextOf(ui.Get(first, "Slot0/Amount")), "7");
    // The empty text shows that the later layout was not just hidden but never filled.
    EXPECT_EQ(ui.TextOf(ui.Get(second, "Slot0/Amount")), "");
}

TEST(OfferDialogScreenTest, TheDialogShowsTheOfferAndItsPurchaseCallbackAndClosesByItsButton) {
    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"store.sale.name", "Spring sale"}, {"offer.profit", "{0}x value"}},
                                   OfferTemplates::Register};
    Offer offer;
    auto model = std::make_shared<OfferDialogModel>(offer.Make({Resource(4.0)}, 120));
    int purchases = 0;
    // Set before the model is shown, so the callback is in place when the view is bound.
    model->SetPurchaseCallback([&purchases] { ++purchases; });
    world.manager->ShowAndBind(model);
    world.ui.Frames(5);
    auto& dialog = world.ui.Get(OfferDialogScreen::TemplateName);
    EXPECT_EQ(world.ui.TextOf(world.ui.Get(dialog, "Panel/Name")), "Spring sale");
    EXPECT_EQ(world.ui.TextOf(world.ui.Get(dialog, "Panel/Layouts/OneResource/Slot0/Amount")), "4");
    world.ui.Tap(world.ui.Get(dialog, "Panel/Purchase"));
    EXPECT_EQ(offer.calls, std::vector<std::string>{"price"});
    // One tap reaches both the price's action and the callback given to the model, once each.
    EXPECT_EQ(purchases, 1);

    world.ui.Tap(world.ui.Get(dialog, "Panel/Close"));
    world.ui.Frames(5);
    EXPECT_FALSE(world.manager->IsShown<OfferDialogModel>());
    // The model was already closed by the button, so this call checks that a repeated close does
    // not bring the dialog back.
    model->Close();  // again: nothing happens
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
}

}  // namespace
}  // namespace UI::Screens::Offers
