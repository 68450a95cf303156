#pragma once

// Button: a control that raises Clicked when tapped (pressed and released over it without a
// drag taking the press away), Pressed when the pointer goes down on it and Released when that
// press ends (released, or taken by a drag). Not interactable, it raises nothing. A Clicked
// handler that throws is logged with the button's path (see Rx::Event::RaiseFrom).

#include "rx/Event.h"
#include "ui/Selectable.h"

namespace Platform::Ui {

class Button final : public Selectable {
public:
    Button() : Selectable(PointerEvents::Click) {}

    Rx::Event<>& Clicked() { return _clicked; }
    Rx::Event<>& Pressed() { return _pressedEvent; }
    Rx::Event<>& Released() { return _released; }

protected:
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;

private:
    Rx::Event<> _clicked{"Clicked"};
    Rx::Event<> _pressedEvent{"Pressed"};
    Rx::Event<> _released{"Released"};
    bool _raisedPress = false;
};

}  // namespace Platform::Ui
