/*
 * Links a behaviour and its RectTransform by raw pointers both ways: the constructor adds it to
 * the node's list and the destructor takes it out, unless the node went first and left the pointer
 * null.
 */
#include "ui/UiBehaviour.h"

#include <vector>

#include "errors/Error.h"
#include "ui/RectTransform.h"

namespace Platform::Ui {

UiBehaviour::UiBehaviour(PointerEvents handledEvents)
    : _rect(RectTransform::Of(Owner())), _handledEvents(handledEvents) {
    if (!_rect) _rect = &Owner().AddComponent<RectTransform>();
    _rect->_behaviours.push_back(this);
}

UiBehaviour::~UiBehaviour() {
    if (_rect) std::erase(_rect->_behaviours, this);
}

RectTransform& UiBehaviour::Node() const {
    if (!_rect) throw NullReferenceError("The RectTransform of '" + Owner().Name() + "' has been destroyed");
    return *_rect;
}

}  // namespace Platform::Ui
