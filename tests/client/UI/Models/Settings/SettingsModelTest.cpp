/*
 * Tests the settings model against a fake key-value store, link opener and screen manager. A
 * switch click passes through the settings object into the store, a link click looks up its
 * address in the current texts and hands it to the opener, and the other buttons only leave calls
 * with the screen manager. The fixture builds these in dependency order, with music stored as off
 * and the user id set before the model exists.
 */
#include "UI/Models/Settings/SettingsModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Cheats/CheatScreenModel.h"
#include "Localization/LocalizationFacade.h"
#include "Settings/GameSettingsData.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "services/FakeDeviceInfo.h"
#include "services/FakeKeyValueStore.h"
#include "services/FakeUrlOpener.h"
#include "support/FakeUIManager.h"
#include "support/TableLocalesProvider.h"

namespace UI::Models::Settings {
namespace {

using Call = Support::FakeUIManager::Call;
using ::Settings::GameSettingsData;

class SettingsModelTest : public testing::Test {
protected:
    SettingsModelTest() { model->SetManager(ui.Self()); }

    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    // Kept as a member of its own so that a test can swap the table behind the facade. There is no
    // row for the terms link, which the link test relies on.
    std::shared_ptr<Localization::Localization> texts =
        Support::LoadedStore({{"settings.privacy.url", "https://example.com/privacy"}, {"language.key", "English"}});
    Localization::ScopedLocalizationFacade facade{texts};
    // The lambda writes the music entry before the settings object below is made over this store,
    // so the settings start from a stored value.
    std::shared_ptr<Platform::Services::FakeKeyValueStore> store = [] {
        auto stored = std::make_shared<Platform::Services::FakeKeyValueStore>();
        stored->SetInt(GameSettingsData::MUSIC_KEY, 0);  // music off, the rest never written (on)
        return stored;
    }();
    // Uses the store declared above, so the order of these members matters. The user id is set
    // here because the label keeps the id it finds when the data is made.
    std::shared_ptr<GameSettingsData> settings = [this] {
        auto made = std::make_shared<GameSettingsData>(store);
        made->SetUserId("player-7");
        return made;
    }();
    std::shared_ptr<Platform::Services::FakeUrlOpener> opener = std::make_shared<Platform::Services::FakeUrlOpener>();
    std::shared_ptr<SettingsModel> model =
        std::make_shared<SettingsModel>(settings, std::make_shared<Platform::Services::FakeDeviceInfo>(), opener);
};

TEST_F(SettingsModelTest, TheSwitchesStartStoredAndEachFlipWritesTheStore) {
    auto& data = model->Data();
    EXPECT_FALSE(data.ToggleMusic().Value());
    EXPECT_TRUE(data.ToggleSfx().Value());
    EXPECT_TRUE(data.ToggleNotifications().Value());
    EXPECT_TRUE(data.ToggleVibration().Value());

    // Saves are counted as a difference, so those made while the fixture was built do not disturb
    // the result.
    const auto savesBefore = store->SaveCount();
    data.OnClickMusic();
    EXPECT_TRUE(data.ToggleMusic().Value());
    EXPECT_TRUE(settings->MusicEnabled());
    // The fallback of -1 is neither on nor off, so a key that was never written cannot pass for a
    // stored value.
    EXPECT_EQ(store->GetInt(GameSettingsData::MUSIC_KEY, -1), 1);
    data.OnClickMusic();  // twice: back to the stored value, written again
    EXPECT_FALSE(data.ToggleMusic().Value());
    EXPECT_EQ(store->GetInt(GameSettingsData::MUSIC_KEY, -1), 0);
    EXPECT_EQ(store->SaveCount() - savesBefore, 2U);

    data.OnClickSfx();
    data.OnClickNotifications();
    data.OnClickVibration();
    EXPECT_FALSE(settings->SoundEnabled());
    EXPECT_FALSE(settings->NotificationsEnabled());
    EXPECT_FALSE(settings->VibrationEnabled());
    // This key was absent from the store at the start, so the 0 must come from the flip above.
    EXPECT_EQ(store->GetInt(GameSettingsData::VIBRATION_KEY, -1), 0);

    // A store that cannot save: the switch still flips for this run, and the failure is logged.
    Platform::ScopedEngineLogCapture log;
    // Vibration is off by now, so the next click turns it on. Both the switch and the settings
    // must show that although the save fails.
    store->SetFailSaves(true);
    data.OnClickVibration();
    EXPECT_TRUE(data.ToggleVibration().Value());
    EXPECT_TRUE(settings->VibrationEnabled());
    EXPECT_TRUE(log.Contains("The settings could not be saved"));
}

TEST_F(SettingsModelTest, TheLabelsAreTakenWhenTheDataIsMade) {
    auto& data = model->Data();
    settings->SetUserId("player-8");  // a later sign-in does not change the label
    EXPECT_EQ(data.LabelId().Value(), "ID: player-7");
    EXPECT_EQ(data.LabelVersion().Value(), "1.2.3");
    EXPECT_EQ(data.Language().Value(), "English");
}

TEST_F(SettingsModelTest, TheLanguageButtonAndCheatsOnlyAskTheScreenManager) {
    model->SelectLanguage();
    model->Cheats();
    model->Close();
    model->Close();
    EXPECT_EQ(ui.Calls, (std::vector<Call>{{"ShowPlaceholder"},
                                           {"Show", typeid(Cheats::CheatScreenModel)},
                                           {"Hide", typeid(SettingsModel)},
                                           {"Hide", typeid(SettingsModel)}}));
    // The language button only showed the placeholder, so the label is unchanged.
    EXPECT_EQ(model->Data().Language().Value(), "English");
}

TEST_F(SettingsModelTest, TheLinksOpenWhatTheCurrentTextsHold) {
    // Opened before the first click, so that it also catches the message about the refused terms
    // link.
    Platform::ScopedEngineLogCapture log;
    auto& data = model->Data();
    data.OnClickPrivacyPolicy();
    data.OnClickTermsOfUse();  // no row: "_settings.terms.url_", refused
    Localization::LocaleTable table{{TypedEntities::LocaleKey("settings.privacy.url"), "https://example.org/p"},
                                    {TypedEntities::LocaleKey("settings.terms.url"), "javascript:alert(1)"}};
    // Changes the texts behind a model that already exists. The second pair of clicks must see the
    // new table, which shows that addresses are looked up at the click and not kept from
    // construction.
    texts->SetLocalizationData(table);
    data.OnClickPrivacyPolicy();
    data.OnClickTermsOfUse();
    // Asked holds the four requests in click order, Opened only those that went through. The model
    // passes the text on unfiltered, and the opener turns down both the missing row's text and the
    // "javascript:" one.
    EXPECT_EQ(opener->Asked, (std::vector<std::string>{"https://example.com/privacy", "_settings.terms.url_",
                                                       "https://example.org/p", "javascript:alert(1)"}));
    EXPECT_EQ(opener->Opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.org/p"}));
    EXPECT_TRUE(log.Contains("terms of use link"));
}

}  // namespace
}  // namespace UI::Models::Settings
