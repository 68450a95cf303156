#pragma once

// SoundLibrary: audio clips by resource path under "Sounds/" ("Music/main" is
// Sounds/Music/main.wav), read from WAV files (any format SDL reads, one or two channels kept, more
// mixed down to two) into float samples. A sound the content does not ship is generated from its
// path: an effect is a short tone, fading out, whose pitch derives from the path; music (a path
// under "Music/") is a two-second loop of four such notes. The same path gives the same sound on
// every run. Clips are loaded on first use and kept.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"

namespace Platform {
class IResourceFolder;
}

namespace RenderSdl {

class SoundLibrary final {
public:
    static constexpr int GeneratedRate = 48000;

    // `resources` may be empty: every sound is generated.
    explicit SoundLibrary(const Platform::IResourceFolder* resources) : _resources(resources) {}

    // Throws FormatError for a WAV file that SDL cannot read.
    std::shared_ptr<const Platform::Engine::AudioClip> Load(std::string_view path);

    // The sound generated for a path.
    static std::shared_ptr<const Platform::Engine::AudioClip> Generated(std::string_view path);

private:
    const Platform::IResourceFolder* _resources;
    std::map<std::string, std::shared_ptr<const Platform::Engine::AudioClip>, std::less<>> _clips;
};

}  // namespace RenderSdl
