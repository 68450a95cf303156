#pragma once

// UiBehaviour: the base of the UI components. It belongs to the node (RectTransform) of its
// object, adding one when the object has none, and may handle pointer events: a derived class
// names the events it handles in the constructor and overrides their handlers. The event system
// delivers an event to the nearest node, from the one under the pointer up, that has an active
// behaviour handling it (see EventSystem).

#include "engine/Component.h"
#include "ui/PointerEventData.h"

namespace Platform::Ui {

class RectTransform;

class UiBehaviour : public Engine::Component {
public:
    // Throws NullReferenceError when the node was destroyed before this component.
    RectTransform& Node() const;
    RectTransform* TryNode() const { return _rect; }

    PointerEvents HandledEvents() const { return _handledEvents; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    explicit UiBehaviour(PointerEvents handledEvents = PointerEvents::None);
    ~UiBehaviour() override;

private:
    friend class RectTransform;

    RectTransform* _rect;
    PointerEvents _handledEvents;
};

}  // namespace Platform::Ui
