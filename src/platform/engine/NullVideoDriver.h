#pragma once

// The video driver of headless runs: draws nothing and counts the frames it was asked to draw.
// Text is measured as if every character were half as wide as the font size, and a line as
// high as the font size, so that layout gives the same sizes on every machine.

#include "engine/IVideoDriver.h"

namespace Platform::Engine {

class NullVideoDriver final : public IVideoDriver {
public:
    void DrawFrame(Application&) override { ++_framesDrawn; }
    TextSize MeasureText(std::string_view text, std::string_view font, float size) const override;
    // Draws nothing, so it has nothing to capture: the request is logged and refused.
    bool CaptureScreen(const std::filesystem::path& file) override;
    long FramesDrawn() const { return _framesDrawn; }

private:
    long _framesDrawn = 0;
};

}  // namespace Platform::Engine
