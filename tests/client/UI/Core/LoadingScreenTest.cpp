/*
 * Tests the loading screen through the manager: the version, the user id, the progress bar and
 * above all the choice of a tip. A tip needs a localization store, which may arrive after the
 * screen is shown; the screen then draws a random number, takes it modulo the number of keys and
 * looks up the text. The chosen text is also kept in a static value that outlives the screen, so a
 * later showing without a store can use it again. Scripted random numbers make each choice
 * predictable.
 */
#include "UI/Core/LoadingScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "Localization/LocalizationFacade.h"
#include "UI/Core/UIManager.h"
#include "UI/Core/UIRoot.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "random/ScriptedRandomSource.h"
#include "rx/ReactiveProperty.h"
#include "services/FakeKeyValueStore.h"
#include "support/TableLocalesProvider.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace UI::Core {
namespace {

class LoadingScreenTest : public testing::Test {
protected:
    LoadingScreenTest() {
        // The remembered tip is static and would pass from one test to the next, so it is cleared
        // both before the screen is made and when the fixture goes.
        LoadingScreen::ResetTooltipValue();
        UIRoot::Register(registry, {nullptr, {"1.4.0", settings, random}, {}});
        manager = &registry.Instantiate<UIManager>(UIRoot::Name, nullptr);
    }
    ~LoadingScreenTest() override { LoadingScreen::ResetTooltipValue(); }

    std::string Tip() const { return ui.TextOf("UIRoot/Loading/Tip"); }
    bool TipShown() const { return ui.IsActive("UIRoot/Loading/Tip"); }
    float Fill() const { return ui.FillOf("UIRoot/Loading/Progress/Fill"); }

    // Each test starts without a store; those that need one set it through the facade.
    Localization::ScopedLocalizationFacade noStore{nullptr};
    std::shared_ptr<Settings::GameSettingsData> settings =
        std::make_shared<Settings::GameSettingsData>(std::make_shared<Platform::Services::FakeKeyValueStore>());
    std::shared_ptr<Platform::ScriptedRandomSource> random = std::make_shared<Platform::ScriptedRandomSource>();
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::TemplateRegistry registry;
    UIManager* manager = nullptr;
    Platform::Rx::ReactiveProperty<float> progress{0.0f};
    std::shared_ptr<Localization::Localization> store =
        Support::LoadedStore({{"loading.tip.2", "Trade often."}, {"loading.tip.3", "Rank up."}});
};

TEST_F(LoadingScreenTest, TheFirstTipComesInTheFirstFrameWithAStoreAndAWorldSwitchChoosesAnew) {
    manager->ShowLoading(progress);
    EXPECT_EQ(ui.TextOf("UIRoot/Loading/Version"), "1.4.0");
    EXPECT_FALSE(TipShown());
    // Waiting without a store chooses nothing, however many frames pass, so no random number is
    // needed yet.
    ui.Frames(3);
    EXPECT_FALSE(TipShown());

    random->Push({1001 % 1000});  // 1 mod 8: the second key
    Localization::LocalizationFacade::SetLocalization(store);
    // The screen is not shown again here: it notices the new store by itself in its next frame.
    ui.Frame();
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(Tip(), "Trade often.");
    EXPECT_EQ(LoadingScreen::TooltipValue(), "Trade often.");

    manager->HideLoading();
    EXPECT_EQ(Tip(), "");
    random->Push({10});  // 10 mod 8: the third key
    // With the store in place the tip is there as soon as the screen is shown, with no frame in
    // between. Hiding has emptied the label, so the text can't be a leftover.
    manager->ShowLoading(progress);
    EXPECT_EQ(Tip(), "Rank up.");
    // 7 mod 8 picks the eighth key. The store has texts for the second and third only, so the
    // lookup gives its fallback text.
    random->Push({7});  // a key without a text
    manager->HideLoading();
    manager->ShowLoading(progress);
    EXPECT_EQ(Tip(), "no_locale");
}

TEST_F(LoadingScreenTest, WithoutAStoreTheLastTipOfTheRunIsShownAgain) {
    Localization::LocalizationFacade::SetLocalization(store);
    random->Push({1});
    manager->ShowLoading(progress);
    EXPECT_EQ(Tip(), "Trade often.");
    manager->HideLoading();

    Localization::LocalizationFacade::SetLocalization(nullptr);  // a restart of the start-up
    // The label was emptied by the hide, so this text comes from the static value. The only number
    // pushed went to the first showing, and none is left for a second draw.
    manager->ShowLoading(progress);
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(Tip(), "Trade often.");
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(LoadingScreenTest, TheUserIdFollowsTheSignIn) {
    manager->ShowLoading(progress);
    ui.Frame();
    EXPECT_EQ(ui.TextOf("UIRoot/Loading/UserId"), "");
    // The screen shares this settings object, so an id that is set while the screen is already up
    // still reaches the label.
    settings->SetUserId("u-1234");
    ui.Frame();
    EXPECT_EQ(ui.TextOf("UIRoot/Loading/UserId"), "u-1234");
}

TEST_F(LoadingScreenTest, TheBarFollowsTheProgressUntilTheScreenIsHidden) {
    manager->ShowLoading(progress);
    for (float value : {0.0f, 0.4f, 1.0f}) {
        progress.Set(value);
        EXPECT_FLOAT_EQ(Fill(), value);
    }
    manager->HideLoading();
    // Hiding ends the link to the progress value, so the bar stays at the last value it was given,
    // 1.0, though the property goes on changing.
    progress.Set(0.2f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(LoadingScreenTest, AnEmptyTipListShowsNoTip) {
    Localization::LocalizationFacade::SetLocalization(store);
    // A store and a number are both at hand, so the empty key list is the only reason for showing
    // no tip. The screen must stop before it draws, since a number modulo a list size of zero has
    // no result.
    random->Push({5});
    auto& root = Platform::Ui::RectTransform::Create("Bare");
    auto& text = Platform::Ui::RectTransform::Create("T", &root).Add<Platform::Ui::Text>();
    auto& bar = Platform::Ui::RectTransform::Create("B", &root).Add<Views::Elements::ProgressBarView>(
        Platform::Ui::RectTransform::Create("F", &root).Add<Platform::Ui::Image>());
    // Built by hand, without the UI root: one text serves all three labels and the settings are
    // null, because only the tip matters here.
    root.Add<LoadingScreen>(LoadingScreen::Parts{text, text, text, bar}, std::vector<TypedEntities::LocaleKey>{},
                            LoadingScreen::Services{"1", nullptr, random});
    ui.Frame();
    EXPECT_FALSE(text.Owner().ActiveSelf());
    EXPECT_EQ(LoadingScreen::TooltipValue(), "");
    EXPECT_EQ(random->Remaining(), 1u);  // nothing drawn
}

}  // namespace
}  // namespace UI::Core
