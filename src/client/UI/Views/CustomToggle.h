#pragma once

// CustomToggle: an animated on/off switch (the settings' music and sound). A tap on the handle
// runs OnClick and nothing else: the owner decides and calls SetState. Each frame the switch moves
// towards the state set, by at most (8 + 8 d^4) x the frame's scaled delta, d being the distance
// left, so a full switch takes about 0.11 s, fastest at the start, and a switch set back midway
// turns round from where the handle is. The handle slides across its track; the on image fills
// from the left up to the handle and the off image from the right.

#include <functional>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace UI::Views {

class CustomToggle final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::Image& ImageOn;
        Platform::Ui::Image& ImageOff;
        Platform::Ui::RectTransform& RectHandle;  // anchored at the track's centre
        Platform::Ui::RectTransform& RectParent;
        Platform::Ui::Button& ButtonHandle;
    };

    explicit CustomToggle(Parts parts);

    void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void SetState(bool on) { _needState = on ? 1 : 0; }
    // 0 off .. 1 on, where the handle is.
    float CurrentState() const { return _currentState; }
    int NeedState() const { return _needState; }

    // Builds the switch under `root`: a 200 x 90 track with its handle.
    static CustomToggle& Build(Platform::Ui::RectTransform& root);

protected:
    void Awake() override;
    void Update() override;

private:
    void Place();

    Platform::Engine::WeakRef<Platform::Ui::Image> _imageOn;
    Platform::Engine::WeakRef<Platform::Ui::Image> _imageOff;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _rectHandle;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _rectParent;
    Platform::Engine::WeakRef<Platform::Ui::Button> _buttonHandle;
    Platform::Rx::Subscription _handleClick;
    std::function<void()> _onClick;
    float _currentState = 0.0f;
    int _needState = 0;
};

}  // namespace UI::Views
