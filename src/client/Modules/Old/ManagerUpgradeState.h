#pragma once

// ManagerUpgradeState: the old reward screen's panel for a researcher's upgrade. Init takes the
// record (the researcher's target and stat icons, the value shown from OldValue); Show runs one
// sequence on frames: fade in along the fade curve over FadeTime, count the value from OldValue up
// to NewValue over CountUpTime, show NewValue in the updated colour, show the continue button and
// wait for its press, fade out, then IsDone and the panel goes inactive.

#include <memory>

#include "UI/Screens/Old/RewardViewData.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Color.h"
#include "ui/Curve.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Modules::Old {

class ManagerUpgradeState final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::CanvasGroup& CanvasGroup;
        Platform::Ui::Image& TargetIcon;
        Platform::Ui::Text& LblValue;
        Platform::Ui::Image& StatIcon;
        Platform::Ui::Text& LblStatName;
        Platform::Ui::Text& LblName;
        Platform::Ui::Button& BtnContinue;
        Platform::Ui::Curve FadeCurve = Platform::Ui::Curve::Between(0.0f, 1.0f);  // over 0..1
        float FadeTime = 0.3f;
        float CountUpTime = 1.0f;
        Platform::Ui::Color DefaultColor = Platform::Ui::Color::White();
        Platform::Ui::Color UpdatedColor = Platform::Ui::Color::White();
    };

    explicit ManagerUpgradeState(Parts parts);

    void Init(std::shared_ptr<const UI::Screens::Old::ManagerUpData> data);
    void Show();
    bool IsDone() const { return _isDone; }

private:
    Platform::Engine::Routine Run();
    Platform::Engine::Routine Fade(bool in);
    void ShowValue(const Scripts::Utils::MathUtils::BigDouble& value);
    void ShowContinue(bool shown);

    Platform::Engine::WeakRef<Platform::Ui::CanvasGroup> _canvasGroup;
    Platform::Ui::Curve _fadeCurve;
    float _fadeTime;
    float _countUpTime;
    Platform::Ui::Color _defaultColor;
    Platform::Ui::Color _updatedColor;
    Platform::Engine::WeakRef<Platform::Ui::Image> _targetIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblValue;
    Platform::Engine::WeakRef<Platform::Ui::Image> _statIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblStatName;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnContinue;
    bool _isDone = false;
    bool _continue = false;
    std::shared_ptr<const UI::Screens::Old::ManagerUpData> _data;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace Modules::Old
