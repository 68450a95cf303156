#pragma once

// CustomSlider: a tap on the area sets the value to where it landed across the area (0 at its
// left edge, 1 at its right); every frame the fill shows value / (max - min). Equal bounds or an
// area without width leave the fill at 0. Dragging does nothing.

#include "engine/WeakRef.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace UI::Views::Elements {

class CustomSlider final : public Platform::Ui::UiBehaviour {
public:
    CustomSlider(Platform::Ui::Image& fill, Platform::Ui::RectTransform& area, Platform::Ui::RectTransform& handle,
                 float minValue = 0.0f, float maxValue = 1.0f);

    float Value() const { return _value; }
    void OnPointerDown(const Platform::Ui::PointerEventData& data) override;

protected:
    void Update() override;

private:
    float _minValue;
    float _maxValue;
    Platform::Engine::WeakRef<Platform::Ui::Image> _fill;
    float _value = 0.0f;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _area;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _handle;
};

}  // namespace UI::Views::Elements
