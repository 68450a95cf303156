#pragma once

// UIManager: the screen registry of a running world (see IUIManager), a component of the root
// template "UIRoot" beside its companions: the loading screen, the network-error dialog, the
// twirl transition, the placeholder toast and the tooltip manager.
//
// LoadScreens makes every template of the "Screens" set, in name order, under the screen
// container (each instance named after its template, in the layer its template names or its
// class chooses), indexes the "Tooltips" set, then activates and deactivates every screen so that
// each has woken before it is first bound. The container keeps the screens in layer order
// (screens, dialogs, overlays) and a shown screen comes to the front of its layer; the root's
// tooltips, toasts, twirl, loading screen and network-error dialog are drawn above them all. ClearScreens
// forgets the bound models and destroys the screens. Screens own the models bound to them; the
// manager remembers bound models weakly.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UI/Animations/Twirler.h"
#include "UI/Core/AbstractScreen.h"
#include "UI/Core/IUIManager.h"
#include "UI/Core/INetErrorDialog.h"
#include "UI/Core/LoadingScreen.h"
#include "UI/Core/PlaceholderPanel.h"
#include "UI/Tooltips/TooltipManager.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IObservable.h"
#include "services/ICrashReportingService.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace Logic::Game {
class ItemAmount;
}
namespace Logic::Models::Game::Items {
class ChestItem;
}
namespace UI::Screens::Old {
class RewardViewData;
}

namespace UI::Core {

class UIManager final : public Platform::Engine::Component, public IUIManager {
public:
    static constexpr const char* ScreenSet = "Screens";

    struct Parts {
        Platform::Ui::RectTransform& Container;
        PlaceholderPanel& Placeholder;
        LoadingScreen& Loading;
        Animations::Twirler& Twirler;
        Tooltips::TooltipManager& Tooltips;
        // The network-error dialog; empty until one is built into the root's slot.
        INetErrorDialog* NetworkError = nullptr;
    };

    // The templates outlive the manager. The crash-reporting service (may be empty) receives the
    // breadcrumbs of LoadScreens.
    UIManager(const Platform::Ui::TemplateRegistry& templates,
              std::shared_ptr<Platform::Services::ICrashReportingService> crashReporting, Parts parts);

    ShownEvent& ScreenShown() override { return _screenShown; }
    HiddenEvent& ScreenHidden() override { return _screenHidden; }

    void ShowPlaceholder() override;
    bool IsShown(std::string_view windowName) const override;
    using IUIManager::IsShown;
    bool IsShownOnly(const std::vector<std::string>& names) const override;
    void LoadScreens() override;
    void ClearScreens() override;
    // Without a dialog in the slot: an engine-log error.
    void ShowNetworkError(std::function<void()> onButton) override;
    void Twirl(std::function<void()> onComplete) override;

    void ShowLoading(const Platform::Rx::IObservable<float>& progress);
    void HideLoading();

    std::size_t ScreenCount() const { return _screens.size(); }
    // Activates or deactivates every screen (a start-up hides them all before showing the first).
    void SetActiveAll(bool active);

    // A previous-generation special reward (its item amounts and its chest, or none) as a record of
    // the old reward screen: with a chest, a ChestData listing every item amount; without, an
    // ItemData of the first amount; null for no chest and no amount. Defined in
    // UnpackSpecialReward.cpp.
    static std::shared_ptr<Screens::Old::RewardViewData> UnpackSpecialReward(
        const std::vector<std::shared_ptr<Logic::Game::ItemAmount>>& items,
        const Logic::Models::Game::Items::ChestItem* chest);

protected:
    void BindModel(std::type_index type, std::shared_ptr<IUIModel> model) override;
    void ShowScreen(std::type_index type, const std::string_view* name, ModelTest isModel) override;
    void ShowAndBindModel(std::type_index type, std::shared_ptr<IUIModel> model, const std::string_view* name) override;
    void HideScreens(std::type_index type) override;
    bool IsScreenShown(std::type_index type) const override;
    AbstractScreen* FindScreenInstance(std::type_index screenType) const override;
    std::shared_ptr<IUIModel> FindModel(std::type_index type) const override;
    void ShowTooltipData(Platform::Ui::RectTransform& owner, Tooltips::TailLocation tailLocation,
                         const std::type_info& dataType, std::any data) override;

private:
    AbstractScreen* FindScreen(std::type_index type, const std::string_view* name) const;
    // The live screens, in creation order.
    std::vector<AbstractScreen*> Screens() const;
    void Bound(AbstractScreen& screen, const std::shared_ptr<IUIModel>& model);
    void Breadcrumb(const std::string& message) const;

    const Platform::Ui::TemplateRegistry* _templates;
    std::shared_ptr<Platform::Services::ICrashReportingService> _crashReporting;
    std::vector<Platform::Engine::WeakRef<AbstractScreen>> _screens;
    Platform::Engine::WeakRef<PlaceholderPanel> _placeholderPanel;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
    Platform::Engine::WeakRef<LoadingScreen> _loadingScreen;
    INetErrorDialog* _networkError;
    Platform::Engine::WeakRef<Animations::Twirler> _twirler;
    Platform::Engine::WeakRef<Tooltips::TooltipManager> _tooltipManager;
    std::vector<std::weak_ptr<IUIModel>> _models;
    ShownEvent _screenShown{"ScreenShown"};
    HiddenEvent _screenHidden{"ScreenHidden"};
};

}  // namespace UI::Core
