/*
 * Binds a shop purchase button to hand-set data and checks what it shows and what a tap does. Make
 * builds the widget tree, a test fills in the data, and Init connects the two. Purchases made by
 * the data and click notifications from the view go into one shared list of events, so their order
 * can be compared as well as their number.
 */
#include "UI/Views/Elements/ShopPurchaseButton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/GameObject.h"
#include "rx/ReactiveProperty.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Views::Elements {
namespace {

using Logic::Models::Game::Shop::ShopButtonColor;

// Getters return references to the public fields, so a test that sets Text after Init reaches the
// label through the binding, with no second Init.
class Data final : public IPurchaseBtnData {
public:
    const std::optional<std::string>& Icon() const override { return IconSprite; }
    ShopButtonColor Color() const override { return ButtonColor; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Label() const override { return Text; }
    bool IsValid() const override { return Valid; }
    // Events starts as null, so a test points it at its list before any tap that can reach this
    // call.
    void Purchase() override { Events->push_back("purchase"); }

    std::vector<std::string>* Events = nullptr;
    std::optional<std::string> IconSprite;
    ShopButtonColor ButtonColor = ShopButtonColor::Green;
    Platform::Rx::ReactiveProperty<std::string> Text{std::string("1.50 M")};
    bool Valid = true;
};

class States final : public AbstractStateView {
public:
    void SetState(int stateId) override { Last = stateId; }
    // -1 means that no state has been set yet.
    int Last = -1;
};

class ShopPurchaseButtonTest : public Testing::WidgetFixture {
protected:
    // "Buy" (a button) with "Label" and, when asked, "Icon" and a state view.
    ShopPurchaseButton& Make(bool withIcon) {
        auto& root = Node("Buy").Pin({0.5f, 0.5f}, {0, 0}, {300, 120});
        root.Add<Platform::Ui::Image>();
        auto& button = root.Add<Platform::Ui::Button>();
        label = &Node("Label", &root).Add<Platform::Ui::Text>();
        Platform::Ui::Image* icon = withIcon ? &Node("Icon", &root).Add<Platform::Ui::Image>("none") : nullptr;
        states = &root.Add<States>();
        // Button and label are passed as references and are required; the icon is a pointer
        // because a button may be built without one.
        return root.Add<ShopPurchaseButton>(button, *label, icon, states);
    }

    std::vector<std::string> events;
    Data data;
    Platform::Ui::Text* label = nullptr;
    States* states = nullptr;
};

TEST_F(ShopPurchaseButtonTest, ATapRunsThePurchaseThenRaisesOnPurchaseClicked) {
    auto& view = Make(true);
    data.Events = &events;
    data.IconSprite = "softcurrency";
    data.ButtonColor = ShopButtonColor::Blue;
    EXPECT_EQ(&view.Init(data), &view);
    auto clicked = view.OnPurchaseClicked().Subscribe([this] { events.push_back("clicked"); });
    EXPECT_EQ(label->String(), "1.50 M");
    EXPECT_EQ(ui.SpriteOf("Icon"), "softcurrency");
    EXPECT_TRUE(ui.IsActive("Icon"));
    // Blue corresponds to state 1 of the state view, so the button's colour travels as a state
    // index.
    EXPECT_EQ(states->Last, 1);

    ui.Tap("Buy");
    // The purchase has already run when the click is announced, so a listener sees its result.
    EXPECT_EQ(events, (std::vector<std::string>{"purchase", "clicked"}));
    data.Text.Set("2 M");
    EXPECT_EQ(label->String(), "2 M");
}

TEST_F(ShopPurchaseButtonTest, DisposeDropsThePurchaseTheHandlersAndTheLabelBinding) {
    auto& view = Make(true);
    data.Events = &events;
    view.Init(data);
    auto clicked = view.OnPurchaseClicked().Subscribe([this] { events.push_back("clicked"); });
    view.Dispose();
    ui.Tap("Buy");
    data.Text.Set("changed");
    // Neither the data's Purchase nor the outside subscriber is reached, although the subscription
    // object is still in scope.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(label->String(), "1.50 M");
}

TEST_F(ShopPurchaseButtonTest, WithoutAnIconImageOrWithoutAnIconTheRestStillBinds) {
    auto& plain = Make(false);
    data.Events = &events;
    data.IconSprite = "ad";
    plain.Init(data);
    ui.Tap("Buy");
    EXPECT_EQ(events, std::vector<std::string>{"purchase"});
    EXPECT_EQ(label->String(), "1.50 M");

    events.clear();
    // The first tree is destroyed and a frame run before another "Buy" is built, because the
    // driver finds nodes by name.
    plain.Owner().Destroy();
    ui.Frame();
    auto& view = Make(true);
    // Without an icon name the image must be hidden, or it would go on showing the "none" sprite
    // it was built with.
    data.IconSprite.reset();
    view.Init(data);
    EXPECT_FALSE(ui.IsActive("Icon"));
}

TEST_F(ShopPurchaseButtonTest, InvalidDataDisablesTheButton) {
    auto& view = Make(true);
    data.Events = &events;
    // Valid is a plain bool that notifies nobody, so it has to be set before Init reads the data.
    data.Valid = false;
    view.Init(data);
    EXPECT_FALSE(view.Owner().GetComponent<Platform::Ui::Button>()->Interactable());
}

}  // namespace
}  // namespace UI::Views::Elements
