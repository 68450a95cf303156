/*
 * Keeps the registry of screens and carries out model binding, showing and hiding on them.
 * LoadScreens fills the registry; later calls look a screen up by model type, and sometimes by
 * name, through FindScreen. BindModel also records a weak entry that ShowScreen and FindModel lock
 * when they need the model. Showing and hiding act on the screen first and raise the event
 * afterwards, so handlers see the new state. Other calls are passed on to the companion components
 * of the root.
 */
#include "UI/Core/UIManager.h"

#include <algorithm>
#include <utility>

#include "di/TypeName.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "log/Log.h"
#include "text/Format.h"

namespace UI::Core {

// NetworkError is the one companion that may be null. The others are later used through their weak
// references without a test, so they must live as long as calls can reach the manager.
UIManager::UIManager(const Platform::Ui::TemplateRegistry& templates,
                     std::shared_ptr<Platform::Services::ICrashReportingService> crashReporting, Parts parts)
    : _templates(&templates),
      _crashReporting(std::move(crashReporting)),
      _placeholderPanel(&parts.Placeholder),
      _container(&parts.Container),
      _loadingScreen(&parts.Loading),
      _networkError(parts.NetworkError),
      _twirler(&parts.Twirler),
      _tooltipManager(&parts.Tooltips) {}

// Returns a separate list of pointers, so a loop over it stays valid when a callback changes the
// registry. Destroyed screens are left out, which means the result can be shorter than
// ScreenCount.
std::vector<AbstractScreen*> UIManager::Screens() const {
    std::vector<AbstractScreen*> screens;
    for (const auto& screen : _screens)
        if (auto* live = screen.Get()) screens.push_back(live);
    return screens;
}

// The first match in creation order wins; a null name accepts any screen of the model type.
AbstractScreen* UIManager::FindScreen(std::type_index type, const std::string_view* name) const {
    for (auto* screen : Screens())
        if (screen->ModelType() == type && (!name || screen->Owner().Name() == *name)) return screen;
    return nullptr;
}

void UIManager::Bound(AbstractScreen& screen, const std::shared_ptr<IUIModel>& model) {
    // The manager is set before the screen binds, so code run by the binding can already use it
    // through the model.
    model->SetManager(Platform::Engine::WeakRef<IUIManager>(this, *this));
    screen.BindModel(model);
}

namespace {
void NoScreen(const IUIModel& model) {
    Platform::Log::Error(Platform::Text::Format("No screen for {0} found", Platform::Di::TypeName(typeid(model))));
}
}  // namespace

void UIManager::BindModel(std::type_index type, std::shared_ptr<IUIModel> model) {
    AbstractScreen* screen = FindScreen(type, nullptr);
    if (!screen) return NoScreen(*model);
    Bound(*screen, model);
    _models.push_back(model);
}

void UIManager::ShowScreen(std::type_index type, const std::string_view* name, ModelTest isModel) {
    if (AbstractScreen* screen = FindScreen(type, name)) screen->Show();
    // Stays null when no live recorded model passes the test, and the event is then raised with a
    // null model.
    std::shared_ptr<IUIModel> shown;
    for (const auto& entry : _models) {
        auto model = entry.lock();
        if (model && isModel(*model)) {
            shown = std::move(model);
            break;
        }
    }
    _screenShown.Raise(type, shown);
}

void UIManager::ShowAndBindModel(std::type_index type, std::shared_ptr<IUIModel> model, const std::string_view* name) {
    AbstractScreen* screen = FindScreen(type, name);
    if (!screen) return NoScreen(*model);
    Bound(*screen, model);
    screen->Show();
    _screenShown.Raise(type, model);
}

void UIManager::HideScreens(std::type_index type) {
    for (auto* screen : Screens()) {
        // The list was taken before the loop, and hiding one screen or a handler of its event may
        // destroy a later one, so each is checked again.
        if (screen->IsDestroyed() || screen->ModelType() != type) continue;
        // A hidden screen, or one hiding already, is left alone and raises nothing.
        if (!screen->IsShown() || screen->IsHiding()) continue;
        screen->Hide();
        _screenHidden.Raise(type);
    }
}

void UIManager::ShowPlaceholder() { _placeholderPanel->ShowPlaceholder(); }

bool UIManager::IsScreenShown(std::type_index type) const {
    AbstractScreen* screen = FindScreen(type, nullptr);
    return screen && screen->IsShown();
}

bool UIManager::IsShown(std::string_view windowName) const {
    for (auto* screen : Screens())
        if (screen->Owner().Name() == windowName) return screen->IsShown();
    return false;
}

AbstractScreen* UIManager::FindScreenInstance(std::type_index screenType) const {
    // Compares the exact runtime class: a screen derived from the requested type does not match.
    for (auto* screen : Screens())
        if (std::type_index(typeid(*screen)) == screenType) return screen;
    return nullptr;
}

std::shared_ptr<IUIModel> UIManager::FindModel(std::type_index type) const {
    for (const auto& entry : _models) {
        auto model = entry.lock();
        if (!model) continue;
        const IUIModel& bound = *model;
        if (std::type_index(typeid(bound)) == type) return model;
    }
    return nullptr;
}

bool UIManager::IsShownOnly(const std::vector<std::string>& names) const {
    for (auto* screen : Screens()) {
        const bool named = std::find(names.begin(), names.end(), screen->Owner().Name()) != names.end();
        // Fails in both directions: a named screen that is hidden, or an unnamed one that is
        // shown. With A and B both shown, the list {A} gives false because of B. A name without a
        // screen has no effect, and an empty list asks whether nothing is shown.
        if (named != screen->IsShown()) return false;
    }
    return true;
}

void UIManager::LoadScreens() {
    Breadcrumb("Load screens");
    auto names = _templates->Names(ScreenSet);
    // Sorting makes creation order, and so the first match in FindScreen, independent of the order
    // in which the registry returns the names.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        auto& screen = _templates->Instantiate<AbstractScreen>(name, _container.Get());
        screen.Owner().SetName(name);
        // A layer named by the template replaces the screen's own, and has to be set before
        // ComeToFront places the screen within its layer.
        if (auto layer = _templates->LayerOf(name)) screen.SetLayer(*layer);
        screen.ComeToFront();  // drawn in layer order, in load order within a layer
        _screens.emplace_back(screen);
    }
    Breadcrumb("Load screens done");
    _tooltipManager->Init(*_templates);
    SetActiveAll(true);
    SetActiveAll(false);
}

void UIManager::SetActiveAll(bool active) {
    for (auto* screen : Screens()) screen->Owner().SetActive(active);
}

void UIManager::ClearScreens() {
    _models.clear();
    // The pointers are copied before the registry is emptied, or there would be nothing left to
    // destroy. Code that runs during the deactivation then finds no screens or models here.
    auto screens = Screens();
    _screens.clear();
    for (auto* screen : screens) {
        // Hidden at once, so that nothing of the old world takes a tap before the end of the frame.
        screen->Owner().SetActive(false);
        screen->Owner().Destroy();
    }
}

void UIManager::ShowNetworkError(std::function<void()> onButton) {
    if (!_networkError) {
        Platform::EngineLog::Error("No network error dialog to show");
        return;
    }
    _networkError->Show(std::move(onButton));
}

void UIManager::Twirl(std::function<void()> onComplete) { _twirler->PlayTwirl(std::move(onComplete)); }

void UIManager::ShowTooltipData(Platform::Ui::RectTransform& owner, Tooltips::TailLocation tailLocation,
                                const std::type_info& dataType, std::any data) {
    _tooltipManager->ShowData(owner, tailLocation, dataType, data);
}

void UIManager::ShowLoading(const Platform::Rx::IObservable<float>& progress) {
    // Activated first: enabling drops the bar's binding.
    _loadingScreen->Owner().SetActive(true);
    _loadingScreen->SetProgress(progress);
}

void UIManager::HideLoading() { _loadingScreen->Owner().SetActive(false); }

void UIManager::Breadcrumb(const std::string& message) const {
    // Without a crash-reporting service the breadcrumb is dropped silently.
    if (_crashReporting) _crashReporting->Log(message);
}

}  // namespace UI::Core
