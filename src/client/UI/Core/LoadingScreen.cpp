/*
 * Fills the loading view's labels, binds its progress bar and settles when a tip can be drawn.
 * OnEnable drops the bar's old binding, so SetProgress has to follow activation. A new tip passes
 * from ChooseTip, which stores its text in a static value shared by the instances, to ShowTip,
 * which activates the label and writes it. While localization is not set, OnEnable shows the
 * stored tip again or starts a routine that waits before choosing.
 */
#include "UI/Core/LoadingScreen.h"

#include <string>
#include <utility>

#include "Localization/LocalizationFacade.h"
#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "random/EngineRandomSource.h"

namespace UI::Core {

namespace {
constexpr int TipCount = 8;
}

std::vector<TypedEntities::LocaleKey> LoadingScreen::DefaultTips() {
    std::vector<TypedEntities::LocaleKey> keys;
    for (int i = 1; i <= TipCount; ++i) {
        std::string key = "loading.tip.";
        key += std::to_string(i);
        keys.emplace_back(key);
    }
    return keys;
}

LoadingScreen::LoadingScreen(Parts parts, std::vector<TypedEntities::LocaleKey> tooltips, Services services)
    : _version(&parts.Version),
      _tooltip(&parts.Tooltip),
      _userId(&parts.UserId),
      _progressBar(&parts.ProgressBar),
      _tooltips(std::move(tooltips)),
      _versionText(std::move(services.Version)),
      _settings(std::move(services.Settings)),
      _random(services.Random ? std::move(services.Random) : std::make_shared<Platform::EngineRandomSource>()) {}

void LoadingScreen::SetProgress(const Platform::Rx::IObservable<float>& progress) {
    if (auto* bar = _progressBar.Get()) bar->Init(progress);
}

void LoadingScreen::OnEnable() {
    if (auto* bar = _progressBar.Get()) bar->Dispose();
    if (auto* version = _version.Get()) version->SetString(_versionText);
    auto* tooltip = _tooltip.Get();
    if (!tooltip) return;
    // With no stored tip the label's object stays inactive until ShowTip activates it, so no empty
    // label shows during the wait.
    if (_tooltipValue.empty()) tooltip->Owner().SetActive(false);
    if (!Localization::LocalizationFacade::IsSet()) {
        if (!_tooltipValue.empty())
            ShowTip(_tooltipValue);
        else
            StartRoutine(ChooseTipOnceLocalized());
        return;
    }
    // A label that still has text keeps it; OnDisable empties the label, which lets the next
    // enabling get past this line to a new draw.
    if (!tooltip->String().empty()) return;
    ChooseTip();
}

void LoadingScreen::Start() {
    if (!_tooltipValue.empty())
        if (auto* tooltip = _tooltip.Get()) tooltip->SetString(_tooltipValue);
}

void LoadingScreen::Update() {
    // Read anew in each update because SetSettings may supply the settings late; until then the
    // label is blank.
    if (auto* userId = _userId.Get()) userId->SetString(_settings ? _settings->UserId() : std::string());
}

void LoadingScreen::OnDisable() {
    if (auto* tooltip = _tooltip.Get()) tooltip->SetString("");
    if (auto* bar = _progressBar.Get()) bar->Dispose();
}

Platform::Engine::Routine LoadingScreen::ChooseTipOnceLocalized() {
    co_await Platform::Engine::WaitUntil([] { return Localization::LocalizationFacade::IsSet(); });
    ChooseTip();
}

void LoadingScreen::ChooseTip() {
    if (_tooltips.empty()) return;
    const int draw = _random->Range(0, 1000);
    // The remainder maps the draw to an index: with eight keys a draw of 13 gives 13 % 8 = 5, the
    // sixth key. The empty check above keeps the divisor from being zero.
    const auto& key = _tooltips[static_cast<std::size_t>(draw) % _tooltips.size()];
    _tooltipValue = Localization::LocalizationFacade::Common().GetRawLocale(key);
    ShowTip(_tooltipValue);
}

void LoadingScreen::ShowTip(const std::string& tip) {
    auto* tooltip = _tooltip.Get();
    if (!tooltip) return;
    tooltip->Owner().SetActive(true);
    tooltip->SetString(tip);
}

}  // namespace UI::Core
