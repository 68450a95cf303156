#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "errors/Error.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

Vector2 ScreenSize() {
    UiSystem* system = UiSystem::TryCurrent();
    return system ? system->ScreenSize() : Canvas::DefaultReferenceResolution;
}

// Screen pixels per UI unit under the root canvas: a blend of the width's and the height's scale,
// taken in powers of two so that matching halfway between a screen twice as wide and one half as
// high gives 1.
float ScaleFactorOf(const Canvas& root) {
    Vector2 screen = ScreenSize();
    Vector2 reference = root.ReferenceResolution();
    double width = std::log2(static_cast<double>(screen.X) / reference.X);
    double height = std::log2(static_cast<double>(screen.Y) / reference.Y);
    return static_cast<float>(std::exp2(width + (height - width) * root.MatchWidthOrHeight()));
}

}  // namespace

Canvas::Canvas() { Node().SetPart(Node()._canvas, this, "a canvas"); }

Canvas::~Canvas() {
    if (RectTransform* rect = TryNode()) rect->ClearPart(rect->_canvas, this);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.X > 0.0f) || !(resolution.Y > 0.0f) || !std::isfinite(resolution.X) || !std::isfinite(resolution.Y))
        throw ArgumentOutOfRangeError("A reference resolution must be positive");
    _referenceResolution = resolution;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
    Refresh();
}

bool Canvas::IsRootCanvas() const { return &Root() == this; }

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const RectTransform* node = Node().Parent(); node; node = node->Parent())
        if (const Canvas* canvas = node->GetCanvas(); canvas && canvas->IsActive()) root = canvas;
    return *root;
}

float Canvas::ScaleFactor() const { return ScaleFactorOf(Root()); }

Vector2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    float scale = ScaleFactor();
    return {screen.X / scale, (ScreenSize().Y - screen.Y) / scale};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
    float scale = ScaleFactor();
    return {canvas.X * scale, ScreenSize().Y - canvas.Y * scale};
}

void Canvas::Refresh() {
    // One walk up the tree: a root canvas is its own root.
    if (IsActive() && &Root() == this) Node().DriveAsCanvas(ScreenSize() / ScaleFactorOf(*this));
}

void Canvas::OnEnable() {
    UiSystem::Current()._canvases.Add(this);
    Refresh();
}

void Canvas::OnDisable() {
    if (UiSystem* system = UiSystem::TryCurrent()) system->_canvases.Remove(this);
}

}  // namespace Platform::Ui
