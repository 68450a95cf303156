#pragma once

// SdlLibrary: SDL, SDL_ttf and SDL_image started for as long as it lives (one at a time). The
// video and event subsystems always start; audio when asked, and a machine without a sound
// device still starts (the audio driver then plays silently). SdlFailure(what) is the Error
// that every SDL call of this layer throws when it fails: "what: SDL's own message".

#include <string>

#include "errors/Error.h"

namespace RenderSdl {

Platform::Error SdlFailure(const std::string& what);

class SdlLibrary final {
public:
    // Throws Error when SDL cannot start its video (no display and no offscreen driver, ...).
    explicit SdlLibrary(bool audio = true);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool HasAudio() const { return _audio; }

private:
    bool _audio = false;
};

}  // namespace RenderSdl
