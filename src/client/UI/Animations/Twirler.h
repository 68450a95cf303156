#pragma once

// Twirler: the full-screen twirl transition. PlayTwirl shows the twirl image and moves its
// material value "_Power" to `_twirlPower` and back (two passes of `_iterationTime`, 0.3 s by
// default, eased in-cubic); at the end it calls the callbacks, then resets the power to 0 and
// hides. A PlayTwirl while one runs adds its callback to the running twirl: the callbacks run in
// the order given, each once, when it ends (a failing one is logged and the next still runs).

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Ease.h"
#include "ui/Image.h"
#include "ui/Tween.h"

namespace UI::Animations {

class Twirler final : public Platform::Engine::Component {
public:
    static constexpr const char* PowerValue = "_Power";

    Twirler(Platform::Ui::Image& image, float twirlPower, float iterationTime = 0.3f,
            Platform::Ui::Ease ease = Platform::Ui::Ease::InCubic)
        : _image(&image), _twirlPower(twirlPower), _iterationTime(iterationTime), _ease(ease) {}

    void PlayTwirl(std::function<void()> onComplete);
    // Stops the twirl where it is and sets the power to 0; callbacks still waiting are dropped.
    void ResetTwirl();
    void TestTwirl() { PlayTwirl({}); }
    bool IsPlaying() const { return _tween.IsActive(); }

private:
    void Completed();

    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
    float _twirlPower;
    float _iterationTime;
    Platform::Ui::Ease _ease;
    Platform::Ui::Tween _tween;
    std::vector<std::function<void()>> _callbacks;
};

}  // namespace UI::Animations
