#pragma once

// StateColorView: each state is a colour of one image (a frame tinted per rarity).

#include <vector>

#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/WeakRef.h"
#include "ui/Color.h"
#include "ui/Image.h"

namespace UI::Views::Elements {

class StateColorView final : public AbstractStateView {
public:
    StateColorView(Platform::Ui::Image& image, std::vector<Platform::Ui::Color> states)
        : _states(std::move(states)), _image(&image) {}

    void SetState(int stateId) override {
        if (IsOutOfRange(stateId, _states.size())) return;
        if (auto* image = _image.Get()) image->SetColor(_states[static_cast<std::size_t>(stateId)]);
    }

private:
    std::vector<Platform::Ui::Color> _states;
    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
};

}  // namespace UI::Views::Elements
