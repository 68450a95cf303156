#pragma once

// HintArrow: the tutorial's pointer at an element. SetElement lays the hint over the target (its
// pivot, world position and size), shows it on a canvas of the given sorting order and places the
// arrow child by the anchor entry of the direction (the first entry of that direction; none:
// anchor (0, 0), no rotation). It follows the target after layout every frame; with followVisible
// the arrow shows exactly while the target is active. When the target is destroyed the hint hides.

#include <vector>

#include "engine/WeakRef.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace UI::Views::Elements {

enum class HelpArrowDirection : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

struct AnchorData final {
    HelpArrowDirection ArrowDirection = HelpArrowDirection::Top;
    Platform::Ui::Vector2 Anchor;
    float Rotation = 0.0f;  // degrees
};

class HintArrow final : public Platform::Ui::UiBehaviour {
public:
    HintArrow(Platform::Ui::RectTransform& arrow, Platform::Ui::Canvas& canvas, std::vector<AnchorData> anchors)
        : _arrow(&arrow), _canvas(&canvas), _anchors(std::move(anchors)) {}

    void SetElement(Platform::Ui::RectTransform& target, HelpArrowDirection direction, int order, bool followVisible);
    void Hide();

protected:
    void PostLayoutUpdate() override;

private:
    void Refresh();

    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _arrow;
    Platform::Engine::WeakRef<Platform::Ui::Canvas> _canvas;
    std::vector<AnchorData> _anchors;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _targetRT;
    HelpArrowDirection _arrowDirection = HelpArrowDirection::Top;
    bool _followVisible = false;
    bool _hasTarget = false;
};

}  // namespace UI::Views::Elements
