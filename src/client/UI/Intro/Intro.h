#pragma once

// Intro: a slide show that can open a scene before the game's screens. At its start it finds the
// scene's screen manager and hides its object, then shows each step in turn: the step's picture
// (under the one shown before, which then fades out and goes), its caption for ShowTime seconds,
// and, for a step that needs a tap, the tap hint until the primary pointer is pressed (a press in
// the frame the wait ends counts). After the last step it hides both texts, shows the screens
// again, fades the last picture out (one step a frame) and destroys its own object. Without steps
// it shows the screens again and ends.
// Fading: over FadeTime seconds, the picture's alpha follows AlphaFade at timer / FadeTime,
// keeping its colour.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Curve.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Engine {
class GameObject;
}

namespace UI::Intro {

class Intro final : public Platform::Engine::Component {
public:
    struct IntroStep {
        Platform::Ui::Image* Frame = nullptr;
        std::string Text;
        bool NeedClick = false;
        float ShowTime = 0.0f;
    };

    struct Parts {
        std::vector<IntroStep> Steps;
        Platform::Ui::Curve AlphaFade;
        float FadeTime = 0.5f;
        Platform::Ui::Text& LblMessage;
        Platform::Ui::Text& LblClick;
    };

    explicit Intro(Parts parts);

protected:
    void Start() override;
    void OnDestroy() override { _pointer.Dispose(); }

private:
    struct Step {
        Platform::Engine::WeakRef<Platform::Ui::Image> Frame;
        std::string Text;
        bool NeedClick = false;
        float ShowTime = 0.0f;
    };

    Platform::Engine::Routine Run();
    Platform::Engine::Routine FadeOut(Platform::Engine::WeakRef<Platform::Ui::Image> frame);
    bool PressedThisFrame() const;
    void ShowLabels(bool message, bool click);

    std::vector<Step> _steps;
    Platform::Ui::Curve _alphaFade;
    float _fadeTime;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblMessage;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblClick;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _uiManager;
    Platform::Engine::WeakRef<Platform::Ui::Image> _currentFrame;
    Platform::Rx::Subscription _pointer;
    std::int64_t _pressFrame = -1;
};

// The scene's screen manager's object, or none.
Platform::Engine::GameObject* FindScreenManager();

}  // namespace UI::Intro
