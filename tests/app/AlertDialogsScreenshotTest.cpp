// The alert, the two missing-currency dialogs and the boost offer drawn by the SDL layer over the
// shipped main world, with the shipped English texts and icons.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/Boost/IBoostModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Models/Alert/AlertData.h"
#include "UI/Screens/Alerts/AlertScreen.h"
#include "UI/Screens/Alerts/AlertTemplates.h"
#include "UI/Screens/Alerts/InfoCrystalsDialog.h"
#include "UI/Screens/Alerts/InfoManaDialog.h"
#include "UI/Screens/Boost/CommercialOfferDialog.h"
#include "support/ShippedScreenWorld.h"
#include "support/ShotScene.h"

namespace UI::Screens::Alerts {
namespace {

using App::Testing::Count;
using App::Testing::Light;
using App::Testing::Near;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// The shipped main world's screen container and the game's sprites.
struct DialogScene {
    // The templates go into the registry here, because Shoot instantiates them by name. The boost
    // offer registers itself in a second call.
    DialogScene() {
        AlertTemplates::Register(scene.registry);
        Boost::CommercialOfferDialog::Register(scene.registry);
    }

    // Puts the named template under the canvas, binds the model, shows the dialog, runs 40 frames
    // and then takes both the node tree and the picture, so text checks and pixel checks describe
    // the same moment. The model is moved into the dialog; a test that still reads it afterwards,
    // as the mana test does, keeps its own pointer.
    template <typename Dialog, typename Model>
    std::unique_ptr<App::Testing::Picture> Shoot(const char* templateName, std::shared_ptr<Model> model, const char* file) {
        root = &scene.registry.Instantiate(templateName, &scene.canvas);
        // The component is dereferenced unchecked, so the template named must carry a Dialog on
        // its root node.
        auto& dialog = *root->Owner().template GetComponent<Dialog>();
        // The model is bound before Show, so the dialog has its data from the first frame drawn.
        dialog.Bind(std::move(model));
        dialog.Show();
        scene.shot.Frames(40);
        tree = App::Testing::Screenshot::Tree(*root);
        return scene.shot.Capture(App::Testing::Screenshot::Folder() / file);
    }
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> Resources() {
        return screens->Resolve<GameLogic::Modules::Resource::IResourceModule>();
    }
    // Looks for the whole text between its quotes: "210" does not match a node that reads "1210".
    // Colour tags are part of the text and must be given too. Until Shoot has filled the tree the
    // answer is false.
    bool Has(const std::string& text) const { return tree.find("text=\"" + text + "\"") != std::string::npos; }

    App::Testing::ShotScene scene;
    App::Testing::ShippedScreenWorld shipped;
    // These three references alias members of the shipped world, so it has to be declared above
    // them.
    CoreTests::TestWorld& world = shipped.world;
    std::shared_ptr<Platform::Di::Container>& screens = shipped.screens;
    std::shared_ptr<Support::FakeScenarioFactory>& scenarios = shipped.scenarios;
    Platform::Ui::RectTransform* root = nullptr;
    std::string tree;
};

// The tolerance is 40, against 10 to 20 for the flat fills, since letter pixels are blended with
// what lies behind them.
bool Gold(std::uint32_t p) { return Near(p, 0xF2C14E, 40); }

TEST(InfoCrystalsDialogTest, Screenshot) {
    DialogScene shot;
    // 40 gems are held and the model below asks for 250, so the dialog has to show 250 - 40 = 210
    // missing.
    shot.Resources()->SetAmount(ItemId("hardcurrency"), BigDouble(40.0));
    auto model = shot.screens->Resolve<Models::Factories::DynamicModelsFactory>()->CreateNoHard(
        Balance::ItemQuantity(ItemId("hardcurrency"), BigDouble(250.0)), [] {});
    const auto picture = shot.Shoot<InfoCrystalsDialog>(InfoCrystalsDialog::TemplateName, model, "info-crystals-dialog.png");
    // An assertion, not an expectation: the pixel reads below need a loaded picture, so the test
    // stops here without one.
    ASSERT_TRUE(picture->IsLoaded());
    EXPECT_TRUE(shot.Has("210")) << shot.tree;
    // The tree keeps the raw text, so the colour tags around the word are compared as well.
    EXPECT_TRUE(shot.Has("Not enough <color=#FFFFFF>gems</color>")) << shot.tree;
    // The panel (860 x 820) in the middle: x 110..970, y 550..1370; the dim around it.
    EXPECT_TRUE(Near(picture->At(540, 560), 0x2B3145, 10)) << std::hex << picture->At(540, 560);
    // x 40 is left of the panel's edge at 110, at the panel's middle height; a panel stretched
    // over the full width would fail here.
    EXPECT_FALSE(Near(picture->At(40, 960), 0x2B3145, 10));
    // The gold title, the white sub-header and amount, the green shop button with its label.
    EXPECT_GT(Count(*picture, 240, 590, 600, 100, Gold), 300);
    // The areas are x, y, width and height, centred on the panel: 150 + 780 / 2 = 540. The minimum
    // counts prove that text is drawn without fixing its exact shape.
    EXPECT_GT(Count(*picture, 150, 720, 780, 90, Light), 200);
    EXPECT_GT(Count(*picture, 300, 850, 480, 140, Light), 200);
    // Taken near the button's left end, because the label in the middle could cover the green.
    EXPECT_TRUE(Near(picture->At(320, 1180), 0x3FA34D, 20)) << std::hex << picture->At(320, 1180);
    EXPECT_GT(Count(*picture, 300, 1125, 480, 110, Light), 200);
}

TEST(InfoManaDialogTest, Screenshot) {
    DialogScene shot;
    // 1,000 crowns are held against the 1,250,000 asked for, which leaves 1,249,000 missing.
    shot.Resources()->SetAmount(ItemId("crowns"), BigDouble(1000.0));
    // Unlike the gem dialog's callback, this one receives an item quantity; the test leaves both
    // callbacks empty, as no button is pressed.
    auto model = shot.screens->Resolve<Models::Factories::DynamicModelsFactory>()->CreateNoSoft(
        Balance::ItemQuantity(ItemId("crowns"), BigDouble(1250000.0)), [](const Balance::ItemQuantity&) {});
    const auto picture = shot.Shoot<InfoManaDialog>(InfoManaDialog::TemplateName, model, "info-mana-dialog.png");
    ASSERT_TRUE(picture->IsLoaded());
    EXPECT_TRUE(model->IsValid());
    // The expected texts come from the model itself, so this and the next line check that the
    // dialog shows the model's amounts in the model's number format, not the sums behind them.
    EXPECT_TRUE(shot.Has(model->MissingAmount().ToString())) << shot.tree;
    EXPECT_TRUE(shot.Has(model->HardCost().ToString())) << shot.tree;
    EXPECT_TRUE(Near(picture->At(540, 560), 0x2B3145, 10)) << std::hex << picture->At(540, 560);
    EXPECT_GT(Count(*picture, 300, 850, 480, 140, Light), 200);
    EXPECT_TRUE(Near(picture->At(320, 1180), 0x3FA34D, 20)) << std::hex << picture->At(320, 1180);
}

TEST(AlertScreenTest, Screenshot) {
    DialogScene shot;
    // The first choice gets the green button on the left and the second the red one on the right,
    // as the two colour checks at the end show.
    auto model = std::make_shared<Models::Alert::AlertModel>(std::make_shared<Models::Alert::AlertData>(
        "Buying this many will hardly raise your income. Buy anyway?", Models::Alert::AlertData::Choice{"OK", [] {}},
        Models::Alert::AlertData::Choice{"Cancel", [] {}}));
    const auto picture = shot.Shoot<AlertScreen>(AlertScreen::TemplateName, model, "alert-screen.png");
    ASSERT_TRUE(picture->IsLoaded());
    // The panel (860 x 600): x 110..970, y 660..1260; the buttons side by side near its bottom.
    EXPECT_TRUE(Near(picture->At(540, 670), 0x2B3145, 10)) << std::hex << picture->At(540, 670);
    // The message area ends at y 700 + 340 = 1040, above the buttons sampled at y 1145, so their
    // labels do not add to the count.
    EXPECT_GT(Count(*picture, 150, 700, 780, 340, Light), 500);
    // Both buttons are sampled 120 pixels inside the panel: 110 + 120 = 230 on the left and 970 -
    // 120 = 850 on the right.
    EXPECT_TRUE(Near(picture->At(230, 1145), 0x3FA34D, 20)) << std::hex << picture->At(230, 1145);
    EXPECT_TRUE(Near(picture->At(850, 1145), 0xC0392B, 20)) << std::hex << picture->At(850, 1145);
}

TEST(CommercialOfferDialogTest, Screenshot) {
    DialogScene shot;
    auto analytics = shot.screens->Resolve<NewLogic::Analytics::AnalyticsService>();
    auto model = std::make_shared<Boost::CommercialOfferModel>(
        shot.screens->Resolve<GameLogic::Modules::Boost::IBoostModule>(),
        shot.screens->TryResolve<GameLogic::Modules::BattlePass::IBattlePassModule>(), shot.scenarios, analytics);
    // The scenario factory is a fake that holds its results by target; the purchase is set to
    // succeed before the model is used.
    shot.scenarios->Results[Boost::CommercialOfferModel::PurchaseTarget] = true;
    // The bank's values are set by its updates (the world's ticks are not hooked here).
    auto boost = std::dynamic_pointer_cast<GameLogic::Common::Updater::IUpdatable>(
        shot.screens->Resolve<GameLogic::Modules::Boost::IBoostModule>());
    // The cast gives null when the module is not updatable, and the test must stop before the call
    // below.
    ASSERT_NE(boost, nullptr);
    // Updated once before time is added, to give the bank its starting values, and once after, so
    // that the added portion is in them when the dialog is drawn: two hours of eight, a quarter of
    // the bar.
    boost->Update();
    model->AddTime();  // one portion of two hours in the bank of eight: the bar and the countdown show
    boost->Update();
    const auto picture = shot.Shoot<Boost::CommercialOfferDialog>(Boost::CommercialOfferDialog::TemplateName, model, "boost-offer.png");
    ASSERT_TRUE(picture->IsLoaded());
    // The panel (900 x 1100): x 90..990, y 410..1510.
    EXPECT_TRUE(Near(picture->At(540, 420), 0x2B3145, 10)) << std::hex << picture->At(540, 420);
    EXPECT_GT(Count(*picture, 230, 450, 620, 100, Gold), 300);
    // The green add button (time can still be added) with its label.
    EXPECT_TRUE(Near(picture->At(300, 1075), 0x3FA34D, 20)) << std::hex << picture->At(300, 1075);
    // The label's area spans x 290 to 790 around the centre at 540; the green is sampled at x 300,
    // close to its left edge.
    EXPECT_GT(Count(*picture, 290, 1020, 500, 110, Light), 150);
}

}  // namespace
}  // namespace UI::Screens::Alerts
