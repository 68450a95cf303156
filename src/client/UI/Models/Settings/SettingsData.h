#pragma once

// SettingsData: the settings dialog's switches and texts. The four switches start from the stored
// settings (read once, when the data is made) and each flip writes the new value back at once; a
// store that cannot save is logged and the switch keeps its new value for this run. LabelId is
// "ID: " and the user id as it was when the data was made; LabelVersion the app's version. The
// links hand the current text of "settings.privacy.url" or "settings.terms.url" to the opener,
// which opens only web addresses (a refused one is logged, naming the link).

#include <memory>
#include <string>

#include "UI/Text/ILocale.h"
#include "rx/ReactiveProperty.h"

namespace Settings {
class GameSettingsData;
}
namespace Platform::Services {
class IDeviceInfo;
class IUrlOpener;
}  // namespace Platform::Services

namespace UI::Models::Settings {

class ISettingsData {
public:
    virtual ~ISettingsData() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& ToggleMusic() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& ToggleSfx() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& ToggleNotifications() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& ToggleVibration() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& LabelId() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& LabelVersion() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Language() const = 0;
    virtual void OnClickMusic() = 0;
    virtual void OnClickSfx() = 0;
    virtual void OnClickNotifications() = 0;
    virtual void OnClickVibration() = 0;
    virtual void OnClickPrivacyPolicy() = 0;
    virtual void OnClickTermsOfUse() = 0;
};

class SettingsData final : public ISettingsData {
public:
    // Throws ArgumentNullError for an empty service.
    SettingsData(std::shared_ptr<::Settings::GameSettingsData> settings,
                 const std::shared_ptr<Platform::Services::IDeviceInfo>& deviceInfo,
                 std::shared_ptr<Platform::Services::IUrlOpener> urlOpener);
    ~SettingsData() override;
    SettingsData(const SettingsData&) = delete;
    SettingsData& operator=(const SettingsData&) = delete;

    const Platform::Rx::IReadOnlyReactiveProperty<bool>& ToggleMusic() const override { return _music; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& ToggleSfx() const override { return _sfx; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& ToggleNotifications() const override { return _notifications; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& ToggleVibration() const override { return _vibration; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& LabelId() const override { return _labelId; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& LabelVersion() const override { return _labelVersion; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Language() const override { return _language->Locale(); }
    void OnClickMusic() override;
    void OnClickSfx() override;
    void OnClickNotifications() override;
    void OnClickVibration() override;
    void OnClickPrivacyPolicy() override;
    void OnClickTermsOfUse() override;

private:
    using Setter = void (::Settings::GameSettingsData::*)(bool);
    void Flip(Platform::Rx::ReactiveProperty<bool>& toggle, Setter store);
    void OpenLink(const UI::Text::ILocale& link, const char* name);

    std::shared_ptr<::Settings::GameSettingsData> _settings;
    std::shared_ptr<Platform::Services::IUrlOpener> _urlOpener;
    Platform::Rx::ReactiveProperty<bool> _music{false};
    Platform::Rx::ReactiveProperty<bool> _sfx{false};
    Platform::Rx::ReactiveProperty<bool> _notifications{false};
    Platform::Rx::ReactiveProperty<bool> _vibration{false};
    Platform::Rx::ReactiveProperty<std::string> _labelId;
    Platform::Rx::ReactiveProperty<std::string> _labelVersion;
    std::shared_ptr<UI::Text::ILocale> _privacy;
    std::shared_ptr<UI::Text::ILocale> _terms;
    std::shared_ptr<UI::Text::ILocale> _language;
};

}  // namespace UI::Models::Settings
