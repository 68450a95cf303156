/*
 * Binds a graphic to its node's single graphic slot, claimed at construction and given back at
 * destruction if the node still exists.
 */
#include "ui/Graphic.h"

namespace Platform::Ui {

Graphic::Graphic(GraphicKind kind, PointerEvents handledEvents) : UiBehaviour(handledEvents), _kind(kind) {
    Node().SetPart(Node()._graphic, this, "a graphic");
}

Graphic::~Graphic() {
    if (RectTransform* rect = TryNode()) rect->ClearPart(rect->_graphic, this);
}

LayoutSizes Graphic::LayoutInput(Axis) const { return {}; }

}  // namespace Platform::Ui
