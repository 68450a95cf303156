#pragma once

// StateSpriteView: each state is a sprite of one image. A state without a sprite (an empty id)
// makes the image invisible (its colour with alpha 0) and keeps the sprite; one with a sprite
// shows it in the image's own colour, remembered when the component wakes (white before).

#include <string>
#include <vector>

#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/WeakRef.h"
#include "ui/Color.h"
#include "ui/Image.h"

namespace UI::Views::Elements {

class StateSpriteView final : public AbstractStateView {
public:
    StateSpriteView(Platform::Ui::Image& image, std::vector<std::string> states)
        : _states(std::move(states)), _image(&image) {}

    void SetState(int stateId) override;

protected:
    void Awake() override;

private:
    std::vector<std::string> _states;
    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
    Platform::Ui::Color _color = Platform::Ui::Color::White();
};

}  // namespace UI::Views::Elements
