#pragma once

// Fitter: sizes a rectangle to what its content asks for, along the axes it is told, before the
// frame is drawn. After layout, when the preferred height (width) of the rectangle differs from
// the one it applied last, it applies it with the current anchors and lays the tree out again,
// so the frame is drawn at the new size. It starts from 0 applied, like a fresh rectangle.

#include "engine/WeakRef.h"
#include "ui/Geometry.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace View::Common {

class Fitter final : public Platform::Ui::UiBehaviour {
public:
    Fitter(Platform::Ui::RectTransform& rectTransform, bool vertical, bool horizontal)
        : _vertical(vertical), _horizontal(horizontal), _rectTransform(&rectTransform) {}

protected:
    void PostLayoutUpdate() override;

private:
    // Applies the preferred size along the axis when it changed; true when it did.
    bool Fit(Platform::Ui::RectTransform& rect, Platform::Ui::Axis axis, float& applied);

    bool _vertical;
    bool _horizontal;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _rectTransform;
    float _height = 0.0f;
    float _width = 0.0f;
};

}  // namespace View::Common
