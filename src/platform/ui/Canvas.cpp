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

bool Canvas::IsRootCanvas() const {
    for (const RectTransform* node = Node().Parent(); node; node = node->Parent())
        if (const Canvas* canvas = node->GetCanvas(); canvas && canvas->IsActive()) return false;
    return true;
}

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const RectTransform* node = Node().Parent(); node; node = node->Parent())
        if (const Canvas* canvas = node->GetCanvas(); canvas && canvas->IsActive()) root = canvas;
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    Vector2 screen = ScreenSize();
    // A blend of the width's and the height's scale, taken in powers of two so that matching
    // halfway between a screen twice as wide and one half as high gives 1.
    double width = std::log2(static_cast<double>(screen.X) / root._referenceResolution.X);
    double height = std::log2(static_cast<double>(screen.Y) / root._referenceResolution.Y);
    return static_cast<float>(std::exp2(width + (height - width) * root._match));
}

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
    if (IsActive() && IsRootCanvas()) Node().DriveAsCanvas(Size());
}

void Canvas::OnEnable() {
    UiSystem::Current()._canvases.Add(this);
    Refresh();
}

void Canvas::OnDisable() {
    if (UiSystem* system = UiSystem::TryCurrent()) system->_canvases.Remove(this);
}

}  // namespace Platform::Ui
