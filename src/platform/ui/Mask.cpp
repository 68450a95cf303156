/*
 * Puts the mask in its node's mask slot for the component's lifetime.
 */
#include "ui/Mask.h"

#include "ui/RectTransform.h"

namespace Platform::Ui {

Mask::Mask() { Node().SetPart(Node()._mask, this, "a mask"); }

Mask::~Mask() {
    if (RectTransform* rect = TryNode()) rect->ClearPart(rect->_mask, this);
}

}  // namespace Platform::Ui
