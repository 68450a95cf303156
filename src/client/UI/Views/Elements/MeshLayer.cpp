/*
 * Hands the sorting layer and order to the renderer as floats, once at start; a missing renderer
 * is skipped.
 */
#include "UI/Views/Elements/MeshLayer.h"

namespace UI::Views::Elements {

void MeshLayer::Start() {
    auto* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->SetMaterialValue(LayerValue, static_cast<float>(_layer.Value));
    renderer->SetMaterialValue(OrderValue, static_cast<float>(_order));
}

}  // namespace UI::Views::Elements
