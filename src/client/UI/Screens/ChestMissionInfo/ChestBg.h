#pragma once

// ChestBg: a chest background whose picture fades: every frame the image's material value
// "_FadeProgress" is the fade. An image's material values are its own, so setting the fade
// touches no other image. No code calls SetFade; the template's animations may.

#include "engine/WeakRef.h"
#include "ui/Image.h"
#include "ui/UiBehaviour.h"

namespace UI::Screens::ChestMissionInfo {

class ChestBg final : public Platform::Ui::UiBehaviour {
public:
    static constexpr const char* FadeProgress = "_FadeProgress";

    explicit ChestBg(Platform::Ui::Image& image) : _image(&image) {}

    void SetFade(float fade);
    float Fade() const { return _fade; }

protected:
    void Update() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
    float _fade = 0.0f;
};

}  // namespace UI::Screens::ChestMissionInfo
