#pragma once

// LoadingScreen: covers the game while the start-up runs. It shows a progress bar bound to the
// start-up's progress, the app's version, the backend user id (every frame) and a loading tip
// chosen at random from its keys.
//
// The last chosen tip is kept for the whole run (across scene loads), for the first loading
// screen, which shows before the localization store exists: it chooses its tip in the first frame
// in which the store is set. Hiding empties the tip, so each later showing chooses a new one. An
// empty key list shows no tip.

#include <memory>
#include <string>
#include <vector>

#include "Settings/GameSettingsData.h"
#include "TypedEntities/LocaleKey.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "random/IRandomSource.h"
#include "rx/IObservable.h"
#include "ui/Text.h"

namespace UI::Core {

class LoadingScreen final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::Text& Version;
        Platform::Ui::Text& Tooltip;
        Platform::Ui::Text& UserId;
        Views::Elements::ProgressBarView& ProgressBar;
    };
    // What it reads: the version text, the player's settings (for the user id; may be empty until
    // the root services exist) and the draw of the tip (the engine's random source when empty).
    struct Services {
        std::string Version;
        std::shared_ptr<const ::Settings::GameSettingsData> Settings;
        std::shared_ptr<Platform::IRandomSource> Random;
    };

    // The tips: "loading.tip.1" to "loading.tip.8".
    static std::vector<TypedEntities::LocaleKey> DefaultTips();

    LoadingScreen(Parts parts, std::vector<TypedEntities::LocaleKey> tooltips, Services services);

    void SetProgress(const Platform::Rx::IObservable<float>& progress);
    void SetSettings(std::shared_ptr<const ::Settings::GameSettingsData> settings) { _settings = std::move(settings); }

    // The tip chosen last in this run ("" before the first choice).
    static const std::string& TooltipValue() { return _tooltipValue; }
    // Forgets it, as at the start of a run.
    static void ResetTooltipValue() { _tooltipValue.clear(); }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Platform::Engine::Routine ChooseTipOnceLocalized();
    void ChooseTip();
    void ShowTip(const std::string& tip);

    Platform::Engine::WeakRef<Platform::Ui::Text> _version;
    Platform::Engine::WeakRef<Platform::Ui::Text> _tooltip;
    Platform::Engine::WeakRef<Platform::Ui::Text> _userId;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _progressBar;
    std::vector<TypedEntities::LocaleKey> _tooltips;
    std::string _versionText;
    std::shared_ptr<const ::Settings::GameSettingsData> _settings;
    std::shared_ptr<Platform::IRandomSource> _random;

    inline static std::string _tooltipValue;
};

}  // namespace UI::Core
