#pragma once

// SoundController: plays the game's short sound effects and one looping music track per world. A
// single scene object "Music", made by Init and kept across scene loads, with this component, ten
// idle effect sources ("SfxSource" children) and, once the first music clip has loaded, the music
// source (a "Music" child).
//
// The player's switches are honoured: no effect starts while sound is off (one already playing
// goes on), and the music plays muted while music is off (each frame its volume is
// MusicMasterVolume while music is on, 0 while off), so switching music on resumes it at once.
//
// Each effect takes its own source from the pool (a new one when the pool is empty, so the pool
// grows when more play at once) and gives it back after the clip's length in real time: audio
// plays in real time whatever the time scale.
//
// The controller is held weakly: once its object is gone (the scene torn down, the application
// ended) PlaySfx and LoadMusic do nothing until Init makes a new one.
//
//     SoundController::Init({settingsData, resources, random});
//     co_await SoundController::LoadMusic(TypedEntities::WorldId::Main());
//     SoundController::PlaySfx(SfxId::ButtonDefault);

#include <cstddef>
#include <memory>
#include <queue>

#include "Settings/GameSettingsData.h"
#include "Sound/SfxId.h"
#include "Sound/SoundSettings.h"
#include "TypedEntities/WorldId.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "random/IRandomSource.h"
#include "resources/IResourceFolder.h"

namespace Sound {

class SoundController final : public Platform::Engine::Component {
public:
    static constexpr std::size_t SFX_POOL_SIZE = 10;
    static constexpr const char* ObjectName = "Music";
    static constexpr const char* SfxSourceName = "SfxSource";
    static constexpr const char* MusicSourceName = "Music";

    // What the controller reads: the player's switches, the resources its clips come from and
    // the random source that picks among an effect's clips.
    struct Services {
        std::shared_ptr<const ::Settings::GameSettingsData> Switches;
        std::shared_ptr<const Platform::IResourceFolder> Resources;
        std::shared_ptr<Platform::IRandomSource> Random;
    };

    // Makes the controller when there is none: the object "Music" (kept across scene loads), the
    // settings read from "Sounds/SoundSettings" and SFX_POOL_SIZE effect sources. With a
    // controller already there it does nothing (the services given are not used). Throws
    // ArgumentNullError for a missing service, InvalidOperationError when no application runs.
    static void Init(Services services);

    // Plays the effect unless the id is None, the settings have no clip for it (an id without
    // an entry is logged), sound is off or there is no controller.
    static void PlaySfx(SfxId id);

    // Loads the world's music clip "Sounds/Music/<world id>" over frames and plays it looped from
    // its start. Before Init it logs "Sound controller not initialized!" and ends; when the world
    // has no clip, the music that plays goes on.
    static Platform::Engine::Routine LoadMusic(TypedEntities::WorldId worldId);

    // The live controller, or empty.
    static SoundController* Instance();

    // Made by Init, which checks the services.
    explicit SoundController(Services services);

    const SoundSettings& Settings() const { return _settings; }
    // Idle effect sources.
    std::size_t PooledSfxCount() const { return _sfxPool.size(); }
    // Empty until the first music clip has loaded.
    Platform::Engine::AudioSource* MusicSource() const { return _music; }

protected:
    void Update() override;

private:
    void Play(SfxId id);
    Platform::Engine::Routine LoadWorldMusic(TypedEntities::WorldId worldId);
    void PlayMusic(std::shared_ptr<const Platform::Engine::AudioClip> clip);
    Platform::Engine::AudioSource& NewSfxSource();
    Platform::Engine::Routine ReturnToPool(Platform::Engine::AudioSource* source, double seconds);
    float MusicVolume() const;

    static Platform::Engine::WeakRef<SoundController> _instance;

    Services _services;
    SoundSettings _settings;
    std::queue<Platform::Engine::AudioSource*> _sfxPool;
    Platform::Engine::AudioSource* _music = nullptr;  // a child's component: lives as long as this one
};

}  // namespace Sound
