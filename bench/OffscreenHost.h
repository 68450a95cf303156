#pragma once

// The host options of the drawing benchmarks: a 1080 x 1920 window of SDL's software renderer
// under its offscreen driver (no display needed), without sound.

#include <stdlib.h>

#include "SdlApplicationHost.h"

namespace BenchScreens {

inline RenderSdl::SdlHostOptions OffscreenOptions() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RenderSdl::SdlHostOptions options;
    options.Window.Width = 1080;
    options.Window.Height = 1920;
    options.Window.Software = true;
    options.Audio = false;
    return options;
}

}  // namespace BenchScreens
