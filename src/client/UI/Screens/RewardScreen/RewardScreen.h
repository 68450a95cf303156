#pragma once

// RewardScreen: the screen of RewardScreenModel, the template "RewardScreen" of the "Screens" set
// (the overlay layer: it covers the game and its dialogs while it presents).
//
// Show plays the background in, then asks the model for its first item; every item the model
// makes current starts the visual state made for its exact class (Init, SetData, StartState). An
// item without a state, or one whose state fails to start, is logged and finished, so the next
// item follows instead of the screen staying up. Hide (the manager's, at the model's end) plays
// the background out and deactivates the screen.
//
// Bind: the previous model's subscription is released. A model bound while another one presents
// is merged into the running one (RewardScreenModel::Merge): its items follow, its close action
// runs after the running one's, and the background is not played again.
//
// Double tap: two primary presses within SpeedupDelta seconds of real time set the engine's time
// scale to SpeedupValue; it returns to 1 in the first frame more than SpeedupDelta after the last
// press, and when the screen is deactivated or destroyed. The first press after the screen
// appears never speeds up on its own.

#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "UI/Core/BaseScreen.h"
#include "UI/Screens/RewardScreen/AbstractRewardStateView.h"
#include "UI/Screens/RewardScreen/BaseVisualState.h"
#include "UI/Screens/RewardScreen/RewardScreenModel.h"
#include "engine/InputEvents.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::RewardScreen {

class RewardScreen final : public Core::BaseScreen<RewardScreenModel> {
public:
    static constexpr const char* TemplateName = "RewardScreen";
    static constexpr float DefaultSpeedupDelta = 0.5f;
    static constexpr float DefaultSpeedupValue = 2.0f;

    struct Parts {
        AbstractRewardStateView& Background;
        std::vector<BaseVisualState*> States;
        float SpeedupDelta = DefaultSpeedupDelta;
        float SpeedupValue = DefaultSpeedupValue;
    };

    // Throws InvalidOperationError for two states of one item class.
    explicit RewardScreen(Parts parts);

    bool IsShown() const override { return _isShown; }
    bool IsHiding() const override { return _isHiding; }
    void Show() override;
    void Hide() override;
    void Bind(std::shared_ptr<RewardScreenModel> model) override;

    const std::shared_ptr<RewardScreenModel>& Model() const { return _model; }

    // The template (RewardScreenTemplate.cpp): background, the four states, six rank-up preview
    // slots and nine summary cells, in the dialog layer of the "Screens" set.
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnItem(const RewardScreenModel::Item& item);
    void OnPointer(const Platform::Engine::PointerEvent& event);
    void ResetSpeed();

    Platform::Engine::WeakRef<AbstractRewardStateView> _bgState;
    std::map<std::type_index, Platform::Engine::WeakRef<BaseVisualState>> _statesMap;
    float _speedupDelta;
    float _speedupValue;
    std::shared_ptr<RewardScreenModel> _model;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _pointer;
    std::optional<double> _lastTap;
    bool _spedUp = false;
    bool _isShown = false;
    bool _isHiding = false;
};

}  // namespace UI::Screens::RewardScreen
