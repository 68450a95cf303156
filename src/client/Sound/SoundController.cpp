#include "Sound/SoundController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "errors/NotNull.h"
#include "log/Log.h"

namespace Sound {

using Platform::Engine::AudioSource;
using Platform::Engine::GameObject;
using Platform::Engine::Routine;

Platform::Engine::WeakRef<SoundController> SoundController::_instance;

SoundController* SoundController::Instance() {
    // A controller whose object is being torn down is no longer there for new sounds.
    SoundController* controller = _instance.Get();
    return controller != nullptr && controller->IsActive() ? controller : nullptr;
}

SoundController::SoundController(Services services) : _services(std::move(services)) {}

void SoundController::Init(Services services) {
    if (Instance() != nullptr) return;
    // Checked before anything is made, so that a refused Init leaves no object behind.
    Platform::NotNull(services.Switches, "Switches");
    Platform::NotNull(services.Resources, "Resources");
    Platform::NotNull(services.Random, "Random");
    auto& object = GameObject::Create(ObjectName);
    auto& controller = object.AddComponent<SoundController>(std::move(services));
    _instance = &controller;
    controller._settings = SoundSettings::Load(*controller._services.Resources);
    for (std::size_t i = 0; i < SFX_POOL_SIZE; ++i) controller._sfxPool.push(&controller.NewSfxSource());
    object.DontDestroyOnLoad();
}

void SoundController::PlaySfx(SfxId id) {
    if (id == SfxId::None) return;  // buttons without an effect carry None
    if (SoundController* controller = Instance()) controller->Play(id);
}

void SoundController::Play(SfxId id) {
    auto [clip, volume] = _settings.GetSfxData(id, *_services.Random);
    if (!clip || !_services.Switches->SoundEnabled()) return;
    AudioSource* source;
    if (_sfxPool.empty()) {
        source = &NewSfxSource();
    } else {
        source = _sfxPool.front();
        _sfxPool.pop();
    }
    const double length = clip->LengthSeconds();
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->Play();
    StartRoutine(ReturnToPool(source, length));
}

Routine SoundController::ReturnToPool(AudioSource* source, double seconds) {
    co_await Platform::Engine::WaitForRealSeconds(seconds);
    source->SetClip(nullptr);
    _sfxPool.push(source);
}

AudioSource& SoundController::NewSfxSource() {
    auto& source = GameObject::Create(SfxSourceName, &Owner()).AddComponent<AudioSource>();
    source.SetLoop(false);
    source.SetPan(0.0f);
    return source;
}

// clang 14 refuses coroutines that are not non-static member functions in the libraries built for
// fuzzing (UBSan with coverage: "Cannot represent a difference across sections"), so LoadMusic
// hands out member routines: the controller's, or that of this stateless reporter.
namespace {
struct NotInitializedReport final {
    Routine Run() const {
        Platform::Log::Error("Sound controller not initialized!");
        co_return;
    }
};
}  // namespace

Routine SoundController::LoadMusic(TypedEntities::WorldId worldId) {
    if (SoundController* controller = Instance()) return controller->LoadWorldMusic(std::move(worldId));
    static constexpr NotInitializedReport report;
    return report.Run();
}

Routine SoundController::LoadWorldMusic(TypedEntities::WorldId worldId) {
    // The clip arrives in a later frame, as from an asynchronous load. This controller may be gone
    // by then, so the live one is looked up again.
    co_await Platform::Engine::WaitForNextFrame();
    SoundController* controller = Instance();
    if (controller == nullptr) co_return;
    if (auto clip = controller->_settings.LoadMusic(*controller->_services.Resources, worldId))
        controller->PlayMusic(std::move(clip));
}

void SoundController::PlayMusic(std::shared_ptr<const Platform::Engine::AudioClip> clip) {
    if (_music == nullptr) {
        _music = &GameObject::Create(MusicSourceName, &Owner()).AddComponent<AudioSource>();
        _music->SetPan(0.0f);
        _music->SetLoop(true);
        _music->SetVolume(MusicVolume());
    }
    _music->SetClip(std::move(clip));
    _music->Play();
}

void SoundController::Update() {
    // Only a change reaches the driver.
    if (_music != nullptr && _music->Volume() != MusicVolume()) _music->SetVolume(MusicVolume());
}

float SoundController::MusicVolume() const {
    return _services.Switches->MusicEnabled() ? _settings.MusicMasterVolume() : 0.0f;
}

}  // namespace Sound
