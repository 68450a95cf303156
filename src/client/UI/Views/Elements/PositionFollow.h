#pragma once

// PositionFollow: keeps its node's world position on the target's, every frame after layout (the
// target's final place). Without a live target it stays where it is.

#include "engine/WeakRef.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace UI::Views::Elements {

class PositionFollow final : public Platform::Ui::UiBehaviour {
public:
    explicit PositionFollow(Platform::Ui::RectTransform& target) : _target(&target) {}

protected:
    void PostLayoutUpdate() override {
        if (auto* target = _target.Get()) Node().SetWorldPosition(target->WorldPosition());
    }

private:
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _target;
};

}  // namespace UI::Views::Elements
