#pragma once

// InputFake: a stand-in button on an overlay that passes its presses on to another object, so
// that an overlay above a screen can let one of the screen's buttons be used through it.
// SetInputFake(target, arrowDirection, complete) takes the target's button, shows the fake's own
// object, keeps `complete`, and collects every press, release and click handler of the target
// object (each UI behaviour on it that handles that event), in component order. A press, release
// or click on the fake reaches each handler of its kind in that order; after a click `complete`
// runs (when given) and the fake's object is hidden. `arrowDirection` is not used.
// A target destroyed meanwhile receives nothing.

#include <functional>
#include <vector>

#include "engine/WeakRef.h"
#include "ui/Button.h"
#include "ui/UiBehaviour.h"

namespace Platform::Engine {
class GameObject;
}

namespace Debug {

class InputFake final : public Platform::Ui::UiBehaviour {
public:
    InputFake();

    void SetInputFake(Platform::Engine::GameObject& target, int arrowDirection, std::function<void()> complete);

    // The target's button (empty when it has none or it is gone).
    Platform::Ui::Button* TargetButton() const { return _targetBtn.Get(); }

    void OnPointerDown(const Platform::Ui::PointerEventData& data) override;
    void OnPointerUp(const Platform::Ui::PointerEventData& data) override;
    void OnPointerClick(const Platform::Ui::PointerEventData& data) override;

private:
    using Handlers = std::vector<Platform::Engine::WeakRef<Platform::Ui::UiBehaviour>>;

    Platform::Engine::WeakRef<Platform::Ui::Button> _targetBtn;
    Handlers _pointerDown;
    Handlers _pointerUp;
    Handlers _pointerClick;
    std::function<void()> _complete;
};

}  // namespace Debug
