/*
 * Mirrors the stored settings in reactive switches and opens the legal links. A click goes through
 * Flip, which changes the visible switch first and the store second; a link click goes through
 * OpenLink, which reads the address from a localized text. The three texts are obtained at
 * construction and disposed with the object.
 */
#include "UI/Models/Settings/SettingsData.h"

#include "Localization/ReservedLocales.h"
#include "Settings/GameSettingsData.h"
#include "UI/Text/LocaleKeyExt.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/IDeviceInfo.h"
#include "services/IUrlOpener.h"

namespace UI::Models::Settings {

namespace {

using Localization::ReservedLocales;
using UI::Text::LocaleKeyExt;

}  // namespace

SettingsData::SettingsData(std::shared_ptr<::Settings::GameSettingsData> settings,
                           const std::shared_ptr<Platform::Services::IDeviceInfo>& deviceInfo,
                           std::shared_ptr<Platform::Services::IUrlOpener> urlOpener)
    : _settings(Platform::NotNull(std::move(settings), "settings")),
      _urlOpener(Platform::NotNull(std::move(urlOpener), "urlOpener")) {
    _labelId.Set("ID: " + _settings->UserId());
    _labelVersion.Set(Platform::NotNull(deviceInfo, "deviceInfo")->Version());
    _privacy = LocaleKeyExt::GetLocale(ReservedLocales::Privacy);
    _terms = LocaleKeyExt::GetLocale(ReservedLocales::Terms);
    _language = LocaleKeyExt::GetLocale(ReservedLocales::LanguageKey);
    // The starting values are set directly rather than through Flip, so loading them writes
    // nothing back to the store.
    _music.Set(_settings->MusicEnabled());
    _sfx.Set(_settings->SoundEnabled());
    _vibration.Set(_settings->VibrationEnabled());
    _notifications.Set(_settings->NotificationsEnabled());
}

SettingsData::~SettingsData() {
    // No null checks are made: the constructor assigns all three texts, and a constructor that
    // throws never reaches this destructor.
    _privacy->Dispose();
    _terms->Dispose();
    _language->Dispose();
}

void SettingsData::Flip(Platform::Rx::ReactiveProperty<bool>& toggle, Setter store) {
    // The new value comes from the switch, not from the store. After a failed save the two can
    // differ, and the next click still reverses what the player sees.
    const bool enabled = !toggle.Value();
    toggle.Set(enabled);
    // Only Platform::Error is caught; other exceptions reach the caller, with the switch already
    // changed.
    try {
        ((*_settings).*store)(enabled);
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error(std::string("The settings could not be saved: ") + error.what());
    }
}

// Each handler pairs a switch with its own setter; a mismatched pair would compile, since the
// setters share one signature.
void SettingsData::OnClickMusic() { Flip(_music, &::Settings::GameSettingsData::SetMusicEnabled); }
void SettingsData::OnClickSfx() { Flip(_sfx, &::Settings::GameSettingsData::SetSoundEnabled); }
void SettingsData::OnClickNotifications() {
    Flip(_notifications, &::Settings::GameSettingsData::SetNotificationsEnabled);
}
void SettingsData::OnClickVibration() { Flip(_vibration, &::Settings::GameSettingsData::SetVibrationEnabled); }

void SettingsData::OpenLink(const UI::Text::ILocale& link, const char* name) {
    // The text is read at click time, so a changed locale text takes effect without rebuilding
    // this object. The name serves only the log line.
    if (!_urlOpener->Open(link.Locale().Value()))
        Platform::EngineLog::Warning(std::string("The ") + name + " link holds no web address; it was not opened");
}

void SettingsData::OnClickPrivacyPolicy() { OpenLink(*_privacy, "privacy policy"); }
void SettingsData::OnClickTermsOfUse() { OpenLink(*_terms, "terms of use"); }

}  // namespace UI::Models::Settings
