#pragma once

// AspectFixer: screens narrower than 9:16 scale the canvas by its width, others by its height.
// When it starts and every frame the canvas matches height (1) when the screen's width / height
// is above 0.5625, else width (0).

#include "engine/WeakRef.h"
#include "ui/Canvas.h"
#include "ui/UiBehaviour.h"

namespace UI::Views::Elements {

class AspectFixer final : public Platform::Ui::UiBehaviour {
public:
    static constexpr float PortraitAspect = 9.0f / 16.0f;

    explicit AspectFixer(Platform::Ui::Canvas& canvasScaler) : _canvasScaler(&canvasScaler) {}

protected:
    void Start() override { Fix(); }
    void Update() override { Fix(); }

private:
    void Fix();

    Platform::Engine::WeakRef<Platform::Ui::Canvas> _canvasScaler;
};

}  // namespace UI::Views::Elements
