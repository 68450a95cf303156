#pragma once

// GeneratorControlBlockView: the produce and science controls of a generator row. A produce tap
// starts a cycle (an automated generator ignores it), hides the produce button for the
// generator's cycle time before speed buffs and plays the add shield; a science tap collects the
// waiting reward and plays the science shield. The state view shows Normal, Produce or Science.
// Dispose (also on destroy) stops the hiding timer and shows the button again, so a pooled row
// bound to another generator shows its button; it leaves both buttons without listeners.

#include "UI/Screens/ProductionScreen/GeneratorControlBlock.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

class GeneratorControlBlockView final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::Image& GeneratorIcon;
        Views::Elements::AbstractStateView& StateView;
        Platform::Ui::Button& Produce;
        Platform::Ui::Button& CollectScience;
        Views::Elements::ProgressBarView& ScienceProgress;
        Platform::Ui::Text& ResourceCount;
        Platform::Ui::Image& ScienceIcon;
        Platform::Ui::Text& ScienceAmount;
        Platform::Engine::GameObject& ScienceNotification;
        Platform::Ui::RectTransform& ShieldEffectContainer;
    };

    explicit GeneratorControlBlockView(const Parts& parts);

    void Init(IGeneratorControlBlockData& data);
    void Dispose();
    // The hiding timer runs.
    bool IsProduceHidden() const { return _timer.IsRunning(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::Routine HideProduce(float seconds);
    void ShowProduce(bool shown);

    Platform::Engine::WeakRef<Platform::Ui::Image> _generatorIcon;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _stateView;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnProduce;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnCollectScience;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _scienceProgressbar;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblResourceCount;
    Platform::Engine::WeakRef<Platform::Ui::Image> _scienceIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _scienceAmount;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _scienceNotification;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _shieldEffectContainer;

    IGeneratorControlBlockData* _data = nullptr;
    Platform::Engine::RoutineHandle _timer;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
