#pragma once

// Canvas: the root of a drawn UI tree. A root canvas (none above it) maps UI space to the
// screen: its reference resolution (a phone portrait, 1080 x 1920, by default) is scaled to the
// UI system's screen size, matching the width (MatchWidthOrHeight 0), the height (1) or a blend
// in between, and its own node becomes the whole scaled screen with its bottom-left corner at the
// origin of UI space. Root canvases draw in sorting order; a nested canvas draws with its parent
// tree unless it overrides sorting, when it draws on its own at its sorting order.

#include "ui/Geometry.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {

class Canvas final : public UiBehaviour {
public:
    static constexpr Vector2 DefaultReferenceResolution{1080.0f, 1920.0f};

    // Throws InvalidOperationError when the object has a canvas already.
    Canvas();
    ~Canvas() override;

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    // Throws ArgumentOutOfRangeError unless both are positive and finite.
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    bool IsRootCanvas() const;
    // Drawn on its own: a root canvas, or one that overrides sorting.
    bool IsDrawRoot() const { return _overrideSorting || IsRootCanvas(); }
    // The root canvas's: screen pixels per UI unit.
    float ScaleFactor() const;
    // The root canvas's size in UI units.
    Vector2 Size() const;

    // Screen pixels from the view's top-left to UI space (y up), and back.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;

    // Sizes a root canvas's node to the screen (the layout phase does it each frame).
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Root() const;

    Vector2 _referenceResolution = DefaultReferenceResolution;
    float _match = 0.0f;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace Platform::Ui
