#pragma once

// SoundSettings: the sound data of the game, read from the JSON resource "Sounds/SoundSettings":
//
//     { "MusicMasterVolume": 0.7, "SfxMasterVolume": 1.0,
//       "Music": ["main"],
//       "Sfxs": [{ "Id": "Trade", "Clip": ["Sounds/Sfx/trade"], "Volume": 0.8 }] }
//
// Each effect has one or more clips (resource paths of WAV files) and a volume; the music of a
// world is the clip "Sounds/Music/<world id>". A clip whose file does not ship is a generated tone
// (AudioClip::GenerateTone), made when it is first played: for every effect clip, and for the
// music of the worlds that "Music" lists. A world not listed and without a file has no music. An
// effect keeps its first MaxClipsPerSfx clips; more are logged once and dropped.
//
// Sound is not worth a failed start-up: a missing or unreadable resource gives the defaults (music
// 0.7, effects 1.0, no effects, no music) with one error log line, and a second entry for one id
// is logged and ignored (the first holds). Absent members keep their defaults (an entry's Volume
// is 1).

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Sound/SfxId.h"
#include "TypedEntities/WorldId.h"
#include "engine/AudioClip.h"
#include "random/IRandomSource.h"
#include "resources/IResourceFolder.h"

namespace Sound {

class SoundSettings final {
public:
    static constexpr const char* ResourcePath = "Sounds/SoundSettings";
    static constexpr const char* MusicFolder = "Sounds/Music/";
    static constexpr std::size_t MaxClipsPerSfx = 16;

    struct SfxInfo {
        SfxId Id = SfxId::None;
        std::vector<std::string> Clip;  // resource paths
        float Volume = 1.0f;
    };

    // What GetSfxData gives: the clip to play (empty: none) and its volume.
    struct SfxData {
        std::shared_ptr<const Platform::Engine::AudioClip> Clip;
        float Volume = 0.0f;
    };

    // The defaults: no effects, no music.
    SoundSettings() = default;

    // Reads "Sounds/SoundSettings"; never throws for its content (see above).
    static SoundSettings Load(const Platform::IResourceFolder& resources);
    // Reads the text and the clips it names; throws FormatError for text that does not read.
    static SoundSettings FromJson(std::string_view text, const Platform::IResourceFolder& resources);

    // The WAV file at the resource path, or empty when it does not ship. A file that cannot be read
    // (or a path outside the folder) is logged and treated as not shipped.
    static std::shared_ptr<const Platform::Engine::AudioClip> TryLoadClip(const Platform::IResourceFolder& resources,
                                                                         const std::string& path);
    // The clip of one of the effects' paths: the shipped file, else the tone (made on the first
    // call, then kept). Empty for a path no effect lists.
    std::shared_ptr<const Platform::Engine::AudioClip> SfxClip(const std::string& path) const;
    // The music clip of a world: its file, else a generated tone when the world is listed, else empty.
    std::shared_ptr<const Platform::Engine::AudioClip> LoadMusic(const Platform::IResourceFolder& resources,
                                                                const TypedEntities::WorldId& worldId) const;

    float MusicMasterVolume() const { return _musicMasterVolume; }
    float SfxMasterVolume() const { return _sfxMasterVolume; }
    // The entries in file order, without ignored duplicates.
    const std::vector<SfxInfo>& Sfxs() const { return _sfxs; }
    // The worlds whose music clip is generated when its file does not ship.
    const std::vector<TypedEntities::WorldId>& Music() const { return _music; }

    // With an entry for `id`: its clip number r mod n, r drawn from [0, 1000) (no clip and no draw
    // when it has none) at its Volume times SfxMasterVolume. Without one: the error log line
    // "No sfx info for {0}" (the id's name) and no clip at volume 0.
    SfxData GetSfxData(SfxId id, Platform::IRandomSource& random) const;

private:
    float _musicMasterVolume = 0.7f;
    float _sfxMasterVolume = 1.0f;
    std::vector<SfxInfo> _sfxs;
    std::map<SfxId, std::size_t> _sfxInfos;  // index into _sfxs
    // The effects' clips by path: the shipped files from the start, tones once played.
    mutable std::map<std::string, std::shared_ptr<const Platform::Engine::AudioClip>, std::less<>> _clips;
    std::vector<TypedEntities::WorldId> _music;
};

}  // namespace Sound
