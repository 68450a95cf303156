#pragma once

// DrawList: what a renderer draws, in draw order, read from the UI tree without changing it
// (apart from computing cached rectangles and text lines). For each draw root of the UI system
// (root canvases and canvases that override sorting, by sorting order) the nodes follow in
// depth-first order, a node before its children, children in sibling order, so later items are
// on top. Inactive nodes and their subtrees are left out, as are subtrees whose canvas groups
// make them fully transparent, graphics of masks that hide them, and items entirely outside
// their clip (a text that clips its overflow is clipped to its own rectangle too). A renderer
// scales UI space to the window with the item's canvas (ScaleFactor, Size; y up) and reads the
// graphic itself for what it shows (an image's sprite, type, fill and material values; a text's
// lines, runs, font and alignment; an emitter's particles).

#include <array>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"

namespace Platform::Ui {

class Canvas;
class Image;
class ParticleEmitter;
class RectTransform;
class Text;
class UiSystem;

enum class DrawKind { Image, Text, Particles };

struct DrawItem final {
    DrawKind Kind = DrawKind::Image;
    const RectTransform* Node = nullptr;
    const Ui::Canvas* Canvas = nullptr;  // the root canvas that maps it to the screen
    const Ui::Image* Image = nullptr;    // for DrawKind::Image
    const Ui::Text* Text = nullptr;      // for DrawKind::Text
    const ParticleEmitter* Emitter = nullptr;  // for DrawKind::Particles
    // The graphic's colour times its tint, with the alpha of the canvas groups above; for
    // particles, white with that alpha (each particle has its own colour).
    Ui::Color Color;
    // The node's rectangle in its own space and the transform to UI space (for rotated and
    // scaled nodes), its corners (bottom-left, top-left, top-right, bottom-right) and bounds.
    Rect Local;
    Matrix2D World;
    std::array<Vector2, 4> Corners{};
    Rect Bounds;
    // The intersection of the masks above, in UI space.
    bool Clipped = false;
    Rect Clip;
};

// Fills `items` (cleared first; its capacity is kept) for the running UI system.
void BuildDrawList(UiSystem& system, std::vector<DrawItem>& items);

}  // namespace Platform::Ui
