#pragma once

// ProductionScreen: the production tab, template "ProductionScreen" of the "Screens" set, bound
// once per world to the ProductionScreenModel. Top to bottom: the buy-amount and boost panel
// (WallBlock), the industry tabs, the generator list (GeneratorsView, 20 pooled rows) with the
// air-drop marker crossing over it (CaravanAnimation; a tap opens the air-drop dialog) and, while
// the selected industry is locked, its unlock panel (icon, price, button: state 0 affordable, 1
// not), then the rank progress and the mission rows.
//
// The mission panel follows the model's status: Active shows the rows and the rank progress;
// Completed shows the "more missions" flag; Locked the "locked" flag only. The air drop's state
// is applied after the status and wins: the rows show exactly while no drop waits and the status
// is Active (so a screen bound while Completed shows no rows, only the flag).
//
// Each industry's list position is stored when the selection changes and handed to
// GeneratorsView::SetScroll, which only stops the list's movement.

#include <map>
#include <memory>
#include <vector>

#include "UI/Core/SimpleScreen.h"
#include "UI/Screens/ProductionScreen/CaravanAnimation.h"
#include "UI/Screens/ProductionScreen/GeneratorsView.h"
#include "UI/Screens/ProductionScreen/IndustryTabs.h"
#include "UI/Screens/ProductionScreen/MissionsView.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/ProductionScreen/RankProgressView.h"
#include "UI/Screens/ProductionScreen/WallBlock.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

class ProductionScreen final : public Core::SimpleScreen<ProductionScreenModel> {
public:
    static constexpr const char* TemplateName = "ProductionScreen";
    // _unlockState: 0 the unlock is affordable, 1 it is not.
    static constexpr int CanUnlockState = 0;
    static constexpr int CannotUnlockState = 1;

    struct Parts {
        GeneratorsView& Generators;
        MissionsView& Missions;
        WallBlock& UpperPanel;
        RankProgressView& RankProgress;
        IndustryTabs& Tabs;
        CaravanAnimation& Caravan;
        Platform::Ui::Button& CaravanPanel;
        Platform::Engine::GameObject& UnlockPanel;
        Platform::Ui::Image& UnlockIcon;
        Platform::Ui::Text& UnlockPrice;
        Platform::Ui::Button& BtnUnlock;
        Views::Elements::AbstractStateView& UnlockState;
        Platform::Engine::GameObject& MoreMissionsFlag;
        Platform::Engine::GameObject& LockedMissionsFlag;
        std::vector<Platform::Engine::GameObject*> LockedMissionsObjectsHide;
        Platform::Ui::ScrollRect& ScrollRect;
    };

    explicit ProductionScreen(const Parts& parts);

    void Bind(std::shared_ptr<ProductionScreenModel> model) override;

    // The template; its rows come from "GeneratorView" of the same registry, which must outlive
    // the screen.
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    void OnMissionsStatus(MissionsPanelStatus status);
    void OnSelectedIndustry(int index);
    void SetMissionsShown(bool shown);

    Platform::Engine::WeakRef<GeneratorsView> _generators;
    Platform::Engine::WeakRef<MissionsView> _missionsView;
    Platform::Engine::WeakRef<WallBlock> _upperPanel;
    Platform::Engine::WeakRef<RankProgressView> _rankProgressView;
    Platform::Engine::WeakRef<IndustryTabs> _industryTabs;
    Platform::Engine::WeakRef<CaravanAnimation> _caravanAnimation;
    Platform::Engine::WeakRef<Platform::Ui::Button> _caravanPanel;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _unlockPanel;
    Platform::Engine::WeakRef<Platform::Ui::Image> _unlockIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _unlockPrice;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnUnlock;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _unlockState;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _moreMissionsFlag;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _lockedMissionsFlag;
    std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>> _lockedMissionsObjectsHide;
    Platform::Engine::WeakRef<Platform::Ui::ScrollRect> _scrollRect;
    std::map<int, float> _industryScroll;
    int _selectedIndustryIndex = 0;
    std::shared_ptr<ProductionScreenModel> _model;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
