#pragma once

// CaravanAnimation: the air-drop marker crossing the production screen while a drop waits. The
// marker starts at its own anchored origin and moves left as the drop's time runs out: progress 1
// at the start, 0 one marker width past the left edge of the area (its own rectangle). Showing
// sets the animator's bool "Shown"; re-enabled while shown, it plays "Active" again.
//
// Hiding hides the marker at once and, 2 s later, once more (an animated hide may have shown it
// again meanwhile). Showing again cancels that pending second hide: a drop shown again within the
// 2 s stays shown, so that it can be opened. The pending hide ends with the component.

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Subscription.h"
#include "ui/Animator.h"
#include "ui/Geometry.h"
#include "ui/RectTransform.h"

namespace UI::Screens::ProductionScreen {

class CaravanAnimation final : public Platform::Engine::Component {
public:
    static constexpr const char* ShownParameter = "Shown";
    static constexpr const char* ActiveState = "Active";
    static constexpr double SecondHideSeconds = 2.0;

    // `self` empty: the rectangle of the component's own object.
    CaravanAnimation(Platform::Ui::RectTransform& caravan, Platform::Ui::Animator& animator, Platform::Ui::RectTransform* self = nullptr);

    void ShowCaravanAnimation(const Platform::Rx::IReadOnlyReactiveProperty<float>& progress);
    void HideCaravanAnimation();
    bool IsCaravanShown() const { return _isCaravanShown; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Ui::RectTransform* Self();

    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _caravan;
    Platform::Engine::WeakRef<Platform::Ui::Animator> _animator;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _self;
    Platform::Ui::Vector2 _startPosition;
    Platform::Ui::Vector2 _endPosition;
    Platform::Rx::Subscription _progress;
    Platform::Rx::Subscription _secondHide;
    bool _isCaravanShown = false;
};

}  // namespace UI::Screens::ProductionScreen
