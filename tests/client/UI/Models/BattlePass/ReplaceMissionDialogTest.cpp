/*
 * Drives the mission replacement dialog through the UI manager and a simulated tap, then checks
 * texts, visible parts and the number of replace callbacks. Each test opens the dialog with Show,
 * which also lets several frames pass before anything is read.
 */
#include "UI/Screens/BattlePass/ReplaceMissionDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "UI/Models/BattlePass/BattlePassDialogsFixture.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"

namespace UI::Screens::BattlePass {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

constexpr const char* Dialog = "UIRoot/Screens/ReplaceMissionDialog";

class ReplaceMissionDialogTest : public Support::BattlePassDialogsFixture {
protected:
    std::shared_ptr<ReplaceMissionDialogModel> Show(TypedEntities::Price price) {
        // The callback only counts, so replaces tells how often the dialog confirmed a
        // replacement.
        auto model = std::make_shared<ReplaceMissionDialogModel>(std::move(price), premium, [this] { ++replaces; });
        manager->ShowAndBind(model);
        ui.Frames(5);
        return model;
    }

    Platform::Rx::ReactiveProperty<bool> premium{false};
    int replaces = 0;
};

TEST_F(ReplaceMissionDialogTest, ThePriceButtonReplacesOnceAndThePitchShowsOnlyWithoutPremium) {
    Show(TypedEntities::Price(Balance::ItemQuantity(TypedEntities::ItemId("hardcurrency"), BigDouble(5.0)), std::nullopt,
                              std::nullopt));
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "/Panel/Title"), "Replace?");
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "/Panel/Price/Row/Label"), "5");
    EXPECT_EQ(ui.SpriteOf(std::string(Dialog) + "/Panel/Price/Row/Icon"), "item:hardcurrency");
    EXPECT_TRUE(ui.IsActive(std::string(Dialog) + "/Panel/BattlePass"));
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "/Panel/BattlePass/Pitch"), "Pitch");

    ui.Tap(std::string(Dialog) + "/Panel/Price");
    EXPECT_EQ(replaces, 1);
    EXPECT_FALSE(manager->IsShown<ReplaceMissionDialogModel>() && !ui.IsActive(Dialog));
    // Closing takes some frames, so the dialog is checked as inactive only after they have run.
    ui.Frames(5);
    EXPECT_FALSE(ui.IsActive(Dialog));

    // Premium is switched on before a second dialog opens, so this covers the state at opening.
    // The empty price must read "Free" instead of a number.
    premium.Set(true);
    Show(TypedEntities::Price());
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "/Panel/Price/Row/Label"), "Free");
    EXPECT_FALSE(ui.IsActive(std::string(Dialog) + "/Panel/BattlePass"));
}

TEST_F(ReplaceMissionDialogTest, ThePremiumButtonSwapsTheDialogForTheOffer) {
    Show(TypedEntities::Price());
    ui.Tap(std::string(Dialog) + "/Panel/BattlePass/Premium");
    ui.Frames(5);
    EXPECT_FALSE(ui.IsActive(Dialog));
    EXPECT_TRUE(manager->IsShown<BattlePassOfferModel>());
    // Going to the offer must not count as confirming the replacement, even though this one is
    // free.
    EXPECT_EQ(replaces, 0);
}

}  // namespace
}  // namespace UI::Screens::BattlePass
