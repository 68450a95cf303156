// The battle-pass dialogs drawn through the SDL host: the premium offer with a store price and
// the season's time left, and the quest-replace dialog with a hard-currency price and the premium
// pitch.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Assets/IconsManager.h"
#include "Game/Assets/SpriteProvider.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "UI/Screens/BattlePass/BattlePassOffer.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "UI/Screens/BattlePass/DailyGiftsBlockView.h"
#include "UI/Screens/BattlePass/ReplaceMissionDialog.h"
#include "errors/Error.h"
#include "resources/ResourceFolder.h"
#include "support/PictureProbe.h"
#include "support/Screenshot.h"
#include "support/SpriteNames.h"
#include "ui/Image.h"
#include "ui/UiTestDriver.h"

namespace UI::Screens::BattlePass {
namespace {

using Platform::Ui::RectTransform;

using App::Testing::NoIndustries;
using App::Testing::SpriteNames;

// The SDL host with the game's sprites, the English dialog texts and the battle-pass templates.
struct DialogShot {
    // The icons manager is global, so it is set up here and cleared in the destructor. The
    // provider gets its industries and sprite names before it is handed over. All members exist by
    // now, which is why the canvas and the registry can be used.
    DialogShot() {
        auto provider = std::make_shared<Game::Assets::SpriteProvider>();
        provider->Inject(std::make_shared<NoIndustries>(), std::make_shared<SpriteNames>());
        Game::Assets::IconsManager::InitWithProvider(provider);
        // A known background behind the dialogs: the offer test compares the dimmed corner with
        // its blue part, 0x30. The value has alpha last, while the colours compared in the
        // pictures are plain RGB.
        canvas.Add<Platform::Ui::Image>().SetColor(Platform::Ui::Color::Rgba(0x1E2230FF));
        BattlePassTemplates::Register(registry);
    }
    // The app is shut down first, while the icons and the members it draws with still exist; then
    // the global manager is cleared so that the next test starts without this provider.
    ~DialogShot() {
        shot.App().Shutdown();
        Game::Assets::IconsManager::Clear();
    }
    static Platform::Ui::Rect PictureRect(const RectTransform& node) { return App::Testing::PictureRect(node); }
    int LightPixels(const App::Testing::Picture& picture, const RectTransform& node) const {
        return App::Testing::LightPixels(picture, node);
    }
    // dx moves the sampled point sideways from the node's centre, so that a check of a fill can
    // step off something drawn right at the centre.
    std::uint32_t Centre(const App::Testing::Picture& picture, const RectTransform& node, float dx = 0.0f) const {
        return App::Testing::Centre(picture, node, dx);
    }

    // The members are built in the order written and lean on those above: the screenshot takes the
    // address of the resources, the facade takes the store, the driver takes the screenshot's app
    // and the canvas comes from the driver. Reordering them would use a member before it is built.
    Platform::ResourceFolder resources{BRINDLEMOOR_TEST_RESOURCES};
    // The texts are written out here instead of being read from the shipped file, so the exact
    // strings compared below depend on this list. The time formats supply the parts of texts such
    // as "3d 5h".
    std::shared_ptr<Localization::Localization> store = Support::LoadedStore({
        {"bp.replace.title", "Replace this quest?"},
        {"bp.replace.pitch", "Premium pass: one free quest replacement every day"},
        {"bp.replace.premium", "Get premium"},
        {"bp.offer.title", "Premium pass"},
        {"bp.offer.pitch", "Premium rewards on every level and two more quest slots"},
        {"format.time.d", "{0}d"},
        {"format.time.h", "{0}h"},
        {"format.time.m", "{0}m"},
    });
    Localization::ScopedLocalizationFacade facade{store};
    App::Testing::Screenshot shot{&resources};
    Platform::Ui::UiTestDriver ui{shot.App(), App::Testing::Screenshot::FrameSeconds};
    RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::TemplateRegistry registry;
};

TEST(BattlePassOfferTest, Screenshot) {
    DialogShot s;
    auto module = std::make_shared<Support::FakeBattlePassModule>();
    // Seconds: 3 * 86400 + 5 * 3600 = 277200, which the timer label has to show as "3d 5h".
    module->timeLeft.Set(TypedEntities::TimeStamp(3 * 86400 + 5 * 3600));
    // The price text is stored for the product id before the model and dialog exist, so the button
    // can show it when it is first filled.
    s.store->SetIapLocale(TypedEntities::IapId("bp_premium_product"), "$4.99");
    auto model = std::make_shared<BattlePassOfferModel>();
    // The model is created empty and must get its services before Bind hands it to the dialog.
    model->Inject(Support::PassStore(Support::PassItem()), std::make_shared<Support::FakeScenarioFactory>(), module,
                  std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>()));
    auto& dialog = s.registry.Instantiate<BattlePassOffer>(BattlePassOffer::TemplateName, &s.canvas);
    dialog.Bind(model);
    dialog.Show();
    s.shot.Frames(40);
    const auto picture = s.shot.Capture(App::Testing::Screenshot::Folder() / "battle-pass-offer.png");
    ASSERT_TRUE(picture->IsLoaded());

    // Node paths below are relative to this root, the dialog's own node.
    const auto& root = *RectTransform::Of(dialog.Owner());
    EXPECT_TRUE(App::Testing::Near(s.Centre(*picture, s.ui.Get(root, "Panel"), 20.0f), 0x2B3145, 12));
    // The fill tells the kinds of price apart: amber for a store price here, green for hard
    // currency in the quest-replace test.
    EXPECT_TRUE(App::Testing::Near(s.Centre(*picture, s.ui.Get(root, "Panel/Price"), 8.0f), 0xE8A317, 12));  // a store price
    EXPECT_GT(s.LightPixels(*picture, s.ui.Get(root, "Panel/Price/Row/Label")), 200);
    EXPECT_GT(s.LightPixels(*picture, s.ui.Get(root, "Panel/Pitch")), 400);
    // Read from the node, not from the pixels, so the wording is checked exactly; the light-pixel
    // counts above prove that text is really drawn.
    EXPECT_EQ(s.ui.TextOf(s.ui.Get(root, "Panel/Timer/Label")), "3d 5h");
    // Outside the panel the dim darkens the background.
    EXPECT_LT(picture->At(40, 40) & 0xFF, 0x30U);
}

TEST(ReplaceMissionDialogTest, Screenshot) {
    DialogShot s;
    // Without premium the dialog offers it: the pitch and the premium button checked below belong
    // to this state.
    Platform::Rx::ReactiveProperty<bool> premium{false};
    // The price has an item part, 20 of hard currency, and its two other parts are left empty;
    // that is what makes the button green with an icon beside the label.
    auto model = std::make_shared<ReplaceMissionDialogModel>(
        TypedEntities::Price(Balance::ItemQuantity(TypedEntities::ItemId("hardcurrency"), Scripts::Utils::MathUtils::BigDouble(20.0)),
                             std::nullopt, std::nullopt),
        premium, [] {});
    auto& dialog = s.registry.Instantiate<ReplaceMissionDialog>(ReplaceMissionDialog::TemplateName, &s.canvas);
    dialog.Bind(model);
    dialog.Show();
    s.shot.Frames(40);
    const auto picture = s.shot.Capture(App::Testing::Screenshot::Folder() / "replace-mission-dialog.png");
    ASSERT_TRUE(picture->IsLoaded());

    const auto& root = *RectTransform::Of(dialog.Owner());
    EXPECT_TRUE(App::Testing::Near(s.Centre(*picture, s.ui.Get(root, "Panel/Price"), 8.0f), 0x3FA34D, 12));  // hard currency
    // Tests the icon's own switch, which does not depend on its parents being active.
    EXPECT_TRUE(s.ui.Get(root, "Panel/Price/Row/Icon").Owner().ActiveSelf());
    EXPECT_GT(s.LightPixels(*picture, s.ui.Get(root, "Panel/Price/Row/Label")), 100);
    EXPECT_GT(s.LightPixels(*picture, s.ui.Get(root, "Panel/BattlePass/Pitch")), 400);
    EXPECT_TRUE(App::Testing::Near(s.Centre(*picture, s.ui.Get(root, "Panel/BattlePass/Premium"), 8.0f), 0xF2C14E, 12));
    EXPECT_EQ(s.ui.TextOf(s.ui.Get(root, "Panel/Title")), "Replace this quest?");
    // Nothing overlaps: the title and the close button, the pitch and the premium button.
    const auto title = DialogShot::PictureRect(s.ui.Get(root, "Panel/Title"));
    const auto close = DialogShot::PictureRect(s.ui.Get(root, "Panel/Close"));
    // Strictly less: the title's right edge has to end before the close button begins, so even
    // touching fails.
    EXPECT_LT(title.X + title.Width, close.X);
    const auto pitch = DialogShot::PictureRect(s.ui.Get(root, "Panel/BattlePass/Pitch"));
    const auto button = DialogShot::PictureRect(s.ui.Get(root, "Panel/BattlePass/Premium"));
    // Picture rectangles have y growing downwards, so the bottom of the pitch is y plus height and
    // must lie above the button's top.
    EXPECT_LT(pitch.Y + pitch.Height, button.Y);
}

TEST(DailyGiftsBlockViewTest, Screenshot) {
    DialogShot s;
    Support::FakeBattlePassModule module;
    using Status = PlayerState::SpecOps::DailyGiftStatus;
    // Builds a gift of resources; the tests of the three slots differ in slot number, item, amount
    // and status.
    const auto gift = [](int slot, const char* id, double amount, Status status) {
        return std::make_shared<Support::FakeDailyGift>(
            slot, Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, id, Scripts::Utils::MathUtils::BigDouble(amount)},
            status);
    };
    // One gift for each look the test compares: taken, ready to take and locked. The slot numbers
    // match the list positions and the nodes Gift0, Gift1 and Gift2.
    module.dailyGifts.gifts.Set({gift(0, "hardcurrency", 25.0, Status::Taken), gift(1, "softcurrency", 1500.0, Status::CanTake),
                                        gift(2, "primarycurrency", 2.5e6, Status::Locked)});
    // 5 * 3600 + 20 * 60 = 19200 seconds, shown as "5h 20m".
    module.dailyGifts.timeForUpdate.Set(TypedEntities::TimeStamp(5 * 3600 + 20 * 60));
    DailyGiftsBlockData data(module.DailyGifts(), std::make_shared<Support::FakeResearchersModule>(),
                             std::make_shared<Support::FakeRewardViewService>());
    auto& view = s.registry.Instantiate<DailyGiftsBlockView>(DailyGiftsBlockView::TemplateName, &s.canvas);
    // This view is a block of a screen and not a dialog: it is filled by Init, without Bind and
    // Show, and gets 10 frames where the dialogs get 40.
    view.Init(data);
    s.shot.Frames(10);
    const auto picture = s.shot.Capture(App::Testing::Screenshot::Folder() / "daily-gifts-block.png");
    ASSERT_TRUE(picture->IsLoaded());

    const auto& root = *RectTransform::Of(view.Owner());
    // The ready slot is the reference for the loop below: the same point of the same button must
    // be green here and clearly different in the other two.
    EXPECT_TRUE(App::Testing::Near(s.Centre(*picture, s.ui.Get(root, "Gift1/Take"), 8.0f), 0x3FA34D, 12));  // can take
    // Locked and taken slots are dimmed: their button is no longer green and their amount not white.
    for (const char* slot : {"Gift0", "Gift2"}) {
        // For a check that must fail to match, a wider tolerance is stricter: with 40 a button
        // that is dimmed a little still counts as green and fails the test.
        EXPECT_FALSE(App::Testing::Near(s.Centre(*picture, s.ui.Get(root, std::string(slot) + "/Take"), 8.0f), 0x3FA34D, 40)) << slot;
        // Not one light pixel may be left in the amount, while the ready slot's amount below needs
        // more than 60.
        EXPECT_EQ(s.LightPixels(*picture, s.ui.Get(root, std::string(slot) + "/Reward")), 0) << slot;
    }
    EXPECT_GT(s.LightPixels(*picture, s.ui.Get(root, "Gift1/Reward")), 60);
    for (const char* slot : {"Gift0", "Gift1", "Gift2"})
        EXPECT_TRUE(s.ui.Get(root, std::string(slot) + "/RewardIcon").Owner().ActiveInHierarchy()) << slot;
    // ActiveInHierarchy also needs the parents to be active, so the mark is really part of what is
    // drawn.
    EXPECT_TRUE(s.ui.Get(root, "Gift0/Taken").Owner().ActiveInHierarchy());
    EXPECT_TRUE(s.ui.Get(root, "Gift2/Locked").Owner().ActiveInHierarchy());
    EXPECT_EQ(s.ui.TextOf(s.ui.Get(root, "Timer/Label")), "5h 20m");
    // The slots sit side by side without overlapping.
    const auto first = DialogShot::PictureRect(s.ui.Get(root, "Gift0"));
    const auto second = DialogShot::PictureRect(s.ui.Get(root, "Gift1"));
    // Comparing the first two slots shows the spacing between neighbours.
    EXPECT_LT(first.X + first.Width, second.X);
}

}  // namespace
}  // namespace UI::Screens::BattlePass
