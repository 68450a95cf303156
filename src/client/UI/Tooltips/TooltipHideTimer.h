#pragma once

// TooltipHideTimer: hides its tooltip `_shotTime` seconds of game time (10 by default) after the
// component was enabled; each enabling starts the wait again.

#include "UI/Tooltips/TooltipView.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/WeakRef.h"

namespace UI::Tooltips {

class TooltipHideTimer final : public Platform::Engine::Component {
public:
    explicit TooltipHideTimer(TooltipView& tooltip, float shotTime = 10.0f) : _tooltip(&tooltip), _shotTime(shotTime) {}

protected:
    void OnEnable() override;

private:
    Platform::Engine::WeakRef<TooltipView> _tooltip;
    float _shotTime;
    Platform::Engine::RoutineHandle _routine;
};

}  // namespace UI::Tooltips
