/*
 * Exercises two ways of presenting shop offers: a card info dialog run by the screen manager, and
 * an offer panel driven directly through its view. The fixture registers the dialog built in code,
 * instantiates the UI root, loads its screens and counts how often the card dialog reports itself
 * hidden. The panel test builds its own node tree on a separate canvas and feeds the view fake
 * offer data, then changes the reactive properties of that data and watches the discount block and
 * the purchase button respond.
 */
#include "UI/Screens/Shop/OfferInfoScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "UI/Models/Managers/ManagerCardData.h"
#include "UI/Screens/Shop/OfferDialog.h"
#include "UI/Views/OfferCardView.h"
#include "support/FakeResearcher.h"
#include "support/NamedIcons.h"
#include "support/TableLocalesProvider.h"
#include "support/UiRootFixture.h"
#include "ui/Builders.h"

namespace UI::Screens::Shop {
namespace {

using Platform::Ui::RectTransform;

// The card info dialog, built in code as a screen of the UI root.
void RegisterCardInfo(Platform::Ui::TemplateRegistry& registry) {
    // TextAt looks up the labels by node name below the panel, so Name, Level and Description here
    // have to match the paths used in the test.
    registry.Register("Screens", "OfferCardInfo", [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0, 0}, {800, 900});
        panel.Add<Image>();
        auto& name = Label("Name", panel, {});
        auto& level = Label("Level", panel, {});
        auto& description = Label("Description", panel, {});
        auto& industry = Child("Industry", panel).Add<Image>();
        auto& card = Views::OfferCardView::Build(Child("Card", panel));
        // The screen is added last because it takes the components built above as its parts.
        root.Add<OfferCardInfoScreen>(Core::DialogParts{panel, {}}, OfferCardInfoScreen::Parts{name, level, description, industry, card});
    });
}

class OfferInfoDialogsTest : public testing::Test {
protected:
    // Both templates have to be in the registry before the root is instantiated and its screens
    // are loaded, or the card dialog would not be there to show.
    OfferInfoDialogsTest() {
        UI::Core::UIRoot::Register(registry, {crash, {"1.2.3", nullptr, nullptr}, {}});
        RegisterCardInfo(registry);
        manager = &registry.Instantiate<UI::Core::UIManager>(UI::Core::UIRoot::Name, nullptr);
        manager->LoadScreens();
        // The signal carries a type index that is compared with the type of the model, not of the
        // screen; hides of other screens are not counted.
        _hidden = manager->ScreenHidden().Subscribe([this](std::type_index type) {
            if (type == typeid(OfferCardInfoModel)) ++hides;
        });
    }
    std::string TextAt(const char* path) { return ui.TextOf(ui.Get(std::string("UIRoot/Screens/OfferCardInfo/Panel/") + path)); }
    bool Shown() { return ui.Get("UIRoot/Screens/OfferCardInfo").Owner().GetComponent<OfferCardInfoScreen>()->IsShown(); }

    // Being the first member, it has its texts in place before anything below is built and is
    // destroyed after all of it.
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore(
        {{"level.x", "Level {0}"}, {"researcher.r1.name", "Miller"}, {"researcher.r1.desc", "Grinds faster"}})};
    Support::ScopedNamedIcons icons;
    Platform::Engine::HeadlessApplication app;
    // Built from app, so app has to be declared above it.
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::TemplateRegistry registry;
    std::shared_ptr<Support::BreadcrumbRecorder> crash = std::make_shared<Support::BreadcrumbRecorder>();
    UI::Core::UIManager* manager = nullptr;
    std::shared_ptr<Support::FakeResearcher> researcher = std::make_shared<Support::FakeResearcher>("r1");
    // Shares the researcher with the test, so a level set on the fake reaches the dialog through
    // the card data.
    std::shared_ptr<OfferCardInfoModel> model = std::make_shared<OfferCardInfoModel>(
        std::make_shared<Models::Managers::ManagerCardData>(researcher, researcher->ModType(), researcher->Rarity()));
    int hides = 0;

private:
    // Declared last and so destroyed first, while the registry, the application and the counter
    // its callback writes to still exist.
    Platform::Rx::Subscription _hidden;
};

TEST_F(OfferInfoDialogsTest, TheCardInfoShowsAsAToggleAndItsTextsFollowTheCard) {
    manager->ShowAndBind(model);
    ui.Frames(5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextAt("Name"), "Miller");
    EXPECT_EQ(TextAt("Description"), "Grinds faster");
    EXPECT_EQ(TextAt("Level"), "Level 0");
    // No frame runs between this change and the check, so the label has to follow at once.
    researcher->LevelValue.Set(TypedEntities::Level(3));
    EXPECT_EQ(TextAt("Level"), "Level 3");

    // A second show closes it, once, however often it comes while it hides.
    manager->Show<OfferCardInfoModel>();
    manager->Show<OfferCardInfoModel>();
    ui.Frames(10);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(hides, 1);
    // Once the hide has finished, the same call opens the dialog again instead of being absorbed
    // by the hide under way.
    manager->Show<OfferCardInfoModel>();
    ui.Frames(5);
    EXPECT_TRUE(Shown());
}

// An earlier offer panel with `slots` item rows.
struct EarlierOffer {
    // Builds the node tree below parent and hands its components to the view. The members view and
    // node are plain pointers into that tree, so they are usable only as long as it stands.
    EarlierOffer(RectTransform& parent, int slots) {
        using namespace Platform::Ui;
        auto& root = Child("Offer", parent);
        auto& frame = Child("Frame", root).Add<Image>();
        auto& back = Child("Back", root).Add<Image>();
        auto& name = Label("Name", root, {});
        auto& price = Label("Price", root, {});
        auto& discountBlock = Child("Discount", root);
        auto& discount = Label("Text", discountBlock, {});
        auto& timerText = Label("Timer", root, {});
        auto& timer = timerText.Node().Add<Views::Elements::TimerView>(&timerText);
        // The only node given a position and size here; it is also the one the test taps.
        auto& buttonNode = Child("Purchase", root).Pin({0.5f, 0.5f}, {0.0f, -600.0f}, {300.0f, 100.0f});
        buttonNode.Add<Image>();
        auto& button = buttonNode.Add<Button>();
        std::vector<OfferDialog::OfferItem*> items;
        // Rows are named Item0, Item1 and so on. Shown picks them out by that prefix, so another
        // direct child of the root with such a name would add a digit to its result.
        for (int i = 0; i < slots; ++i) {
            auto& row = Child("Item" + std::to_string(i), root);
            auto& amountBlock = Child("Amount", row);
            // Initializers in braces are evaluated from left to right, so the children of the row
            // are created in the order written.
            items.push_back(&row.Owner().AddComponent<OfferDialog::OfferItem>(OfferDialog::OfferItem::Parts{
                Child("Back", row).Add<Image>(), Child("Icon", row).Add<Image>(), Label("Name", row, {}), Label("Description", row, {}),
                Label("Text", amountBlock, {}), amountBlock.Owner()}));
        }
        view = &root.Owner().AddComponent<OfferDialog::OfferView>(OfferDialog::OfferView::Parts{
            frame, back, name, price, discount, timer, discountBlock.Owner(), button, items});
        node = &root;
    }
    // Writes one digit per row, 1 for active and 0 for inactive, in child order: three rows with
    // two items give "110". It reads the row's own flag, so an inactive parent would not change
    // the result.
    std::string Shown() const {
        std::string shown;
        for (std::size_t i = 0; i < node->Owner().ChildCount(); ++i)
            if (auto& child = node->Owner().Child(i); child.Name().starts_with("Item")) shown += child.ActiveSelf() ? '1' : '0';
        return shown;
    }
    OfferDialog::OfferView* view = nullptr;
    RectTransform* node = nullptr;
};

// Offer data of `items` plain items.
struct FakeOfferData final : OfferDialog::IOfferData {
    explicit FakeOfferData(int count) {
        for (int i = 0; i < count; ++i) items.push_back(std::make_shared<Item>());
    }
    struct Item final : OfferDialog::IOfferItemData {
        // Alpha is below 1 and the color channels differ, so the test can see what the view does
        // to each of them.
        Platform::Ui::Color Color() const override { return Platform::Ui::Color{1.0f, 0.5f, 0.0f, 0.3f}; }
        const std::string& Icon() const override { return icon; }
        const OfferDialog::ReadOnly<std::string>& Name() const override { return name; }
        const OfferDialog::ReadOnly<std::string>& Discription() const override { return name; }
        const OfferDialog::ReadOnly<Scripts::Utils::MathUtils::BigDouble>& Amount() const override { return amount; }
        void Dispose() override {}
        std::string icon = "apples";
        Platform::Rx::ReactiveProperty<std::string> name{std::string("Apples")};
        Platform::Rx::ReactiveProperty<Scripts::Utils::MathUtils::BigDouble> amount;
    };
    const std::string& Id() const override { return id; }
    // Back and Frame give the same string as Id, and Name the same as Price, so these values
    // cannot show whether a view has mixed them up.
    const std::string& Back() const override { return id; }
    const std::string& Frame() const override { return id; }
    const OfferDialog::ReadOnly<std::string>& Name() const override { return text; }
    const OfferDialog::ReadOnly<std::string>& Discount() const override { return discount; }
    const OfferDialog::ReadOnly<std::string>& Price() const override { return text; }
    const std::vector<std::shared_ptr<OfferDialog::IOfferItemData>>& Items() const override { return items; }
    const OfferDialog::ReadOnly<std::optional<Platform::DateTime>>& EndTime() const override { return endTime; }
    const OfferDialog::ReadOnly<bool>& IsBtnLocked() const override { return locked; }
    // Counts the calls, so a test can tell one purchase from none or several.
    void Purchase() override { ++purchases; }
    void Dispose() override {}

    std::string id = "offer";
    Platform::Rx::ReactiveProperty<std::string> text{std::string("Spring offer")};
    // Starts empty, which the view takes as no discount and keeps the block hidden.
    Platform::Rx::ReactiveProperty<std::string> discount{std::string()};
    std::vector<std::shared_ptr<OfferDialog::IOfferItemData>> items;
    Platform::Rx::ReactiveProperty<std::optional<Platform::DateTime>> endTime{std::nullopt};
    Platform::Rx::ReactiveProperty<bool> locked{false};
    int purchases = 0;
};

TEST_F(OfferInfoDialogsTest, TheEarlierOfferPanelShowsAsManyItemsAsItHasSlotsAndFollowsItsData) {
    auto& canvas = ui.CreateCanvas();
    EarlierOffer panel(canvas, 3);
    struct Case {
        int Items;
        const char* Shown;
    };
    // The three slots meet no items, too few, just enough and too many. With five items the last
    // two have no row and are left out.
    for (const auto& c : {Case{0, "000"}, Case{2, "110"}, Case{3, "111"}, Case{5, "111"}}) {
        FakeOfferData data(c.Items);
        panel.view->Init(data);
        EXPECT_EQ(panel.Shown(), c.Shown) << c.Items;
    }

    FakeOfferData data(1);
    panel.view->Init(data);
    auto* back = panel.node->Owner().FindChild("Item0/Back")->GetComponent<Platform::Ui::Image>();
    // The view darkens the item color and makes it opaque: 1.0 * 0.6 = 0.6, 0.5 * 0.6 = 0.3, 0
    // stays 0, and the alpha of 0.3 becomes 1.
    EXPECT_EQ(back->Color(), (Platform::Ui::Color{0.6f, 0.3f, 0.0f, 1.0f}));
    EXPECT_EQ(ui.TextOf(ui.Get(*panel.node, "Item0/Name")), "Apples");
    EXPECT_FALSE(panel.node->Owner().FindChild("Discount")->ActiveSelf());
    // The block follows the property for as long as the view is bound, so setting a text shows it
    // without another Init or a frame.
    data.discount.Set("-30%");
    EXPECT_TRUE(panel.node->Owner().FindChild("Discount")->ActiveSelf());
    auto* button = panel.node->Owner().FindChild("Purchase")->GetComponent<Platform::Ui::Button>();
    // The lock works through the button's interactable flag; it is lifted again below so that the
    // tap can go through and be counted.
    data.locked.Set(true);
    EXPECT_FALSE(button->Interactable());
    data.locked.Set(false);
    ui.Frame();
    ui.Tap(ui.Get(*panel.node, "Purchase"));
    EXPECT_EQ(data.purchases, 1);
    // The data and the button both outlive this call, so a purchase handler still attached would
    // raise the count to 2 on the next tap.
    panel.view->Dispose();
    ui.Tap(ui.Get(*panel.node, "Purchase"));
    EXPECT_EQ(data.purchases, 1) << "a disposed panel forgets the purchase";
}

}  // namespace
}  // namespace UI::Screens::Shop
