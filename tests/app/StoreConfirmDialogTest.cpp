/*
 * Drives a store purchase through its confirmation dialog and checks what the billing reports to
 * its listener. InitiatePurchase brings up the dialog, a tap, the back action or the dialog's
 * destruction answers it, and the listener records the result as text. The headless cases share a
 * fixture that wires billing, dialog and listener together, and they must start the game before
 * using the UI driver. The last case shows the dialog directly on a rendering application and
 * examines the pixels.
 */
#include "ui/StoreConfirmDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "services/FakeDataFolder.h"
#include "support/OverlayTestSupport.h"

namespace App {
namespace {

using namespace Platform::Services;
using Platform::Ui::StoreConfirmDialog;

// The Id must match the product passed to Initialize and InitiatePurchase, and the cases expect
// Title and PriceText word for word in the dialog.
const char* const Catalogue = R"([{"Id": "gems", "Title": "Casket of Gems", "PriceText": "$4.99", "Price": 4.99, "Currency": "USD"}])";

// Keeps purchase results in the order they arrive. The initialization callbacks record nothing, so
// an empty list means that no purchase has been settled yet.
struct Outcomes final : IStoreListener {
    std::vector<std::string> Calls;
    void OnInitialized() override {}
    void OnInitializeFailed(const std::string&) override {}
    void OnPurchaseProcessed(const StorePurchase& purchase) override { Calls.push_back("bought " + purchase.ProductId); }
    void OnPurchaseFailed(const std::string& id, PurchaseFailureReason reason, const std::string&) override {
        // A cancelled purchase of "gems" becomes "failed gems UserCancelled", and the free-form
        // message is left out of the comparison.
        Calls.push_back("failed " + id + " " + std::string(PurchaseFailureReasonName(reason)));
    }
};

// The desktop billing with the dialog as its confirmation, over a game screen.
class StoreConfirmDialogTest : public Testing::OverlayFixture {
protected:
    StoreConfirmDialogTest() {
        // The confirmation is set before any purchase can start. Both members are already
        // constructed when this body runs, so the listener's address refers to a live object.
        billing.SetConfirmation(StoreConfirmDialog::Confirmation());
        billing.Initialize({{"gems", StoreProductType::Consumable}}, &outcomes);
    }
    StoreBilling billing{Catalogue, std::make_shared<FakeDataFolder>()};
    Outcomes outcomes;
};

// All three answers run against the same billing, so each later pass also shows that the one
// before left no purchase pending; otherwise its outcome would be ExistingPurchasePending.
TEST_F(StoreConfirmDialogTest, BuyCancelAndBackAnswerOnceAndTheDialogGoes) {
    StartGame();
    struct Case {
        const char* Name;
        std::function<void(Platform::Ui::UiTestDriver&)> Act;
        const char* Outcome;
    };
    const Case cases[] = {
        {"buy", [](auto& ui) { ui.Tap("Buy"); }, "bought gems"},
        {"cancel", [](auto& ui) { ui.Tap("Cancel"); }, "failed gems UserCancelled"},
        {"back", [](auto& ui) { ui.PressBack(); }, "failed gems UserCancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        outcomes.Calls.clear();
        billing.InitiatePurchase("gems");
        Ui().Frame();
        EXPECT_EQ(Ui().TextOf("StoreConfirmDialog/Panel/Title"), "Casket of Gems");
        EXPECT_EQ(Ui().TextOf("StoreConfirmDialog/Panel/Price"), "$4.99");
        EXPECT_THROW(Ui().Tap("GameButton"), Platform::InvalidOperationError);  // the game is beneath
        EXPECT_TRUE(outcomes.Calls.empty());
        c.Act(Ui());
        Ui().Frame();
        // Comparing the whole list catches a missing answer as well as a doubled one.
        EXPECT_EQ(outcomes.Calls, std::vector<std::string>{c.Outcome});
        EXPECT_EQ(Ui().Find("StoreConfirmDialog"), nullptr);
        Ui().PressBack();  // nothing is left to answer
        EXPECT_EQ(outcomes.Calls.size(), 1u);
    }
}

// The second request is refused without disturbing the first, whose dialog can still be answered
// with Buy afterwards.
TEST_F(StoreConfirmDialogTest, ASecondPurchaseWhileTheDialogIsUpIsPending) {
    StartGame();
    billing.InitiatePurchase("gems");
    Ui().Frame();
    billing.InitiatePurchase("gems");
    Ui().Frame();
    EXPECT_EQ(outcomes.Calls, std::vector<std::string>{"failed gems ExistingPurchasePending"});
    Ui().Tap("Buy");  // one dialog: the path finds exactly it
    EXPECT_EQ(outcomes.Calls.back(), "bought gems");
}

TEST_F(StoreConfirmDialogTest, ADialogDestroyedUnansweredCancels) {
    StartGame();
    billing.InitiatePurchase("gems");
    Ui().Frame();
    // Nobody has tapped anything at this point, so the outcome can come only from the dialog going
    // away.
    Ui().Get("StoreConfirmDialog").Owner().Destroy();
    Ui().Frame();
    EXPECT_EQ(outcomes.Calls, std::vector<std::string>{"failed gems UserCancelled"});
}

TEST_F(StoreConfirmDialogTest, Screenshot) {
    // StartGame is not called here, so the fixture's Ui() has no game behind it and the local
    // driver is used throughout.
    Testing::Screenshot shot;
    Platform::Ui::UiTestDriver ui(shot.App());
    Platform::Ui::RectTransform& game = ui.CreateCanvas("Game");
    Platform::Ui::RectTransform::Create("Page", &game).Stretch().Add<Platform::Ui::Image>().SetColor(Platform::Ui::Color::Rgba(0x3A4158FF));
    StoreProduct product{"gems", StoreProductType::Consumable, "$4.99", 4.99, "USD", true, "Casket of Gems"};
    // The outer optional tells whether the callback ran, the inner one carries its failure reason.
    // A plain optional could not tell an answer without a reason from no answer.
    std::optional<std::optional<PurchaseFailureReason>> answer;
    StoreConfirmDialog::Show(product, [&answer](std::optional<PurchaseFailureReason> reason) { answer = reason; });
    shot.Frames(3);
    auto picture = shot.Capture(Testing::Screenshot::Folder() / "store-confirm-dialog.png");
    ASSERT_TRUE(picture->IsLoaded());

    using Platform::Ui::SystemOverlay;
    // The Buy button in its colour, near a corner, and its white label inside it.
    const auto& buy = ui.Get("StoreConfirmDialog/Panel/Buy");
    const Platform::Ui::Rect rect = buy.WorldRect();
    // World rectangles have y growing upwards and the picture has it downwards. For a rectangle at
    // Y 700 in a picture 1920 high, the probe lands on row 1212, eight pixels above the button's
    // lower edge.
    EXPECT_TRUE(Testing::Near(picture->At(static_cast<int>(rect.X) + 8, Testing::Screenshot::Height - static_cast<int>(rect.Y) - 8),
                              Testing::Rgb(SystemOverlay::Accept)));
    // Pixels differing from the button's own colour stand for its label.
    EXPECT_GT(Testing::PixelsUnlike(*picture, buy, Testing::Rgb(SystemOverlay::Accept)), 200);
    // The title's text is drawn inside its rectangle on the sheet.
    EXPECT_GT(Testing::PixelsUnlike(*picture, ui.Get("StoreConfirmDialog/Panel/Title"), Testing::Rgb(SystemOverlay::Sheet)), 500);
    // The game beneath is dimmed.
    EXPECT_FALSE(Testing::Near(picture->At(20, 20), 0x3A4158));
    EXPECT_FALSE(answer.has_value());
}

}  // namespace
}  // namespace App
