/*
 * Runs SoundController inside a headless application and checks what reaches a recording audio
 * driver: which clips start, at what volume, and when effect sources go back to the pool. Init
 * hands over the player's switches, a resource folder in memory and a scripted random source;
 * after that the static PlaySfx and LoadMusic act on the one instance. Time moves only when a test
 * steps a frame, so results that arrive over frames, such as a loaded track or a returned source,
 * are checked after a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Sound/SoundController.h"
#include "Utils/CoroutineRunner.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/NullAudioDriver.h"
#include "log/Log.h"
#include "random/ScriptedRandomSource.h"
#include "services/FakeKeyValueStore.h"
#include "support/MemoryResourceFolder.h"

namespace Sound {
namespace {

using Platform::LogLevel;
using Platform::LogLine;
using Platform::Engine::AudioClip;
using Platform::Engine::GameObject;
using Platform::Engine::HeadlessApplication;
using Platform::Engine::NullAudioDriver;
using TypedEntities::WorldId;

// Trade names no volume and counts as 1.0, so it plays at 1.0 * 0.8 = 0.8, while ButtonDefault
// plays at 0.5 * 0.8 = 0.4. LowerTabs has an entry without clips and ProductionBuy has no entry at
// all, which PlaySfx treats differently: only the second is logged.
constexpr const char* TestSettings = R"({"MusicMasterVolume": 0.6, "SfxMasterVolume": 0.8, "Music": ["main"],
    "Sfxs": [{"Id": "ButtonDefault", "Clip": ["Sounds/Sfx/a", "Sounds/Sfx/b", "Sounds/Sfx/c"], "Volume": 0.5},
             {"Id": "Trade", "Clip": ["Sounds/Sfx/coin"]},
             {"Id": "LowerTabs", "Clip": []}]})";
constexpr double Frame = 0.1;

// A running game for the controller: the recording null audio driver, frames stepped by hand,
// the player's switches in memory and a scripted random source. The controller ends with the
// application.
class SoundControllerTest : public ::testing::Test {
protected:
    SoundControllerTest() {
        // The settings have to be in the folder before a test calls Init.
        resources->Add("Sounds/SoundSettings.json", TestSettings);
        app.Frame(Frame);
    }

    void Init() { SoundController::Init({switches, resources, random}); }
    // Instance is null once the application has ended, so call this only while a controller
    // exists.
    SoundController& Controller() { return *SoundController::Instance(); }
    // Plays the effect, drawing `r` for its clip.
    void Play(SfxId id, int r = 0) {
        // The draw is queued first because the clip is picked inside PlaySfx.
        random->Push({static_cast<double>(r)});
        SoundController::PlaySfx(id);
    }
    // Starts the load and then steps one frame, because the clip is not there yet when the
    // coroutine runner returns. Afterwards a track that was found is playing.
    void LoadMusic(const char* world) {
        Utils::CoroutineRunner::Run(SoundController::LoadMusic(WorldId(world)));
        app.Frame(Frame);
    }
    std::size_t RootsNamed(const std::string& name) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < app.RootCount(); ++i) count += app.Root(i).Name() == name;
        return count;
    }
    // The frames of `Frame` seconds in which a clip of this length plays.
    static int FramesOf(const std::string& clip) {
        // Rounds to the nearest whole frame: a clip of 0.32 s gives lround(3.2) = 3. It measures
        // the generated tone, so it holds only for clips that have no file in the test's folder.
        return static_cast<int>(std::lround(AudioClip::GenerateTone(clip)->LengthSeconds() / Frame));
    }

    HeadlessApplication app;
    // Refers into app, so it must be declared after it. A driver of another type makes the cast
    // throw before the test body runs.
    NullAudioDriver& audio = dynamic_cast<NullAudioDriver&>(app.Audio());
    std::shared_ptr<Support::MemoryResourceFolder> resources = std::make_shared<Support::MemoryResourceFolder>();
    std::shared_ptr<Platform::Services::FakeKeyValueStore> store = std::make_shared<Platform::Services::FakeKeyValueStore>();
    // Built from store, so it has to be declared after it.
    std::shared_ptr<Settings::GameSettingsData> switches = std::make_shared<Settings::GameSettingsData>(store);
    std::shared_ptr<Platform::ScriptedRandomSource> random = std::make_shared<Platform::ScriptedRandomSource>();
};

TEST_F(SoundControllerTest, InitMakesOneMusicObjectWithTenIdleSourcesThatOutlivesSceneLoads) {
    app.Scenes().RegisterScene("Game", [](Platform::Engine::Application&) { GameObject::Create("Screen"); });
    Init();
    Init();  // a second Init keeps the first controller
    EXPECT_EQ(RootsNamed("Music"), 1u);
    EXPECT_EQ(Controller().PooledSfxCount(), SoundController::SFX_POOL_SIZE);
    GameObject& object = Controller().Owner();
    ASSERT_EQ(object.ChildCount(), SoundController::SFX_POOL_SIZE);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) EXPECT_EQ(object.Child(i).Name(), "SfxSource");

    app.Scenes().LoadScene("Game");
    app.Frame(Frame);
    EXPECT_EQ(RootsNamed("Music"), 1u);
    // The reference was taken before the scene load, so this shows that the very same object
    // survived and not a replacement with the same name.
    EXPECT_EQ(SoundController::Instance(), object.GetComponent<SoundController>());
}

TEST_F(SoundControllerTest, TwelveEffectsAtOnceReturnToThePoolAfterTheirClipInRealTime) {
    const int frames = FramesOf("Sounds/Sfx/coin");
    Init();
    // The same counts are expected at normal speed, at double speed and with time stopped: sources
    // come back after real seconds, so they also return while the game is paused.
    for (double scale : {1.0, 2.0, 0.0}) {
        app.SetTimeScale(scale);
        // The driver's count runs on over the rounds, so each round measures from its own start.
        const std::size_t started = audio.StartedCount();
        // Two more than the pool holds at first. The first round takes ten sources and makes two;
        // these join the pool, so the later rounds find all twelve there.
        for (int i = 0; i < 12; ++i) Play(SfxId::Trade);
        EXPECT_EQ(audio.StartedCount() - started, 12u) << scale;
        EXPECT_EQ(Controller().PooledSfxCount(), 0u);
        EXPECT_EQ(Controller().Owner().ChildCount(), 12u);  // ten pooled, two new
        for (const auto& voice : audio.Playing()) {
            EXPECT_EQ(voice.Clip->Name(), "Sounds/Sfx/coin");
            EXPECT_EQ(voice.Settings, (Platform::Engine::AudioVoiceSettings{0.8f, 0.0f, false}));
        }

        // Stopping one frame short pins down the exact moment of return: with a clip of three
        // frames, all sources are still out after two and back after the third.
        app.Frames(frames - 1, Frame);
        EXPECT_EQ(Controller().PooledSfxCount(), 0u) << "scale " << scale;
        app.Frame(Frame);
        EXPECT_EQ(Controller().PooledSfxCount(), 12u) << "scale " << scale;
        // A source in the pool must not hold on to the clip it played last.
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(Controller().Owner().Child(i).GetComponent<Platform::Engine::AudioSource>()->Clip(), nullptr);
        audio.FinishClips();
    }
    EXPECT_EQ(Controller().Owner().ChildCount(), 12u);  // the grown pool is reused
}

TEST_F(SoundControllerTest, AnEffectPicksItsClipByTheDrawModuloItsClipCount) {
    Init();
    // With three clips the index is the draw modulo 3: 4 gives 1 (b), 998 = 3 * 332 + 2 gives 2
    // (c), and 300 gives 0 (a).
    const std::pair<int, const char*> draws[] = {{0, "a"}, {4, "b"}, {998, "c"}, {2, "c"}, {300, "a"}};
    for (const auto& [r, clip] : draws) Play(SfxId::ButtonDefault, r);
    // Stops the test here on a wrong count, since the loop indexes the voices by draw. They are
    // listed in the order they were started.
    ASSERT_EQ(audio.Playing().size(), std::size(draws));
    for (std::size_t i = 0; i < std::size(draws); ++i) {
        EXPECT_EQ(audio.Playing()[i].Clip->Name(), std::string("Sounds/Sfx/") + draws[i].second) << draws[i].first;
        EXPECT_FLOAT_EQ(audio.Playing()[i].Settings.Volume, 0.5f * 0.8f);
    }
    // Each effect used up exactly one number.
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(SoundControllerTest, SoundOffStartsNoEffectAndLetsAPlayingOneEnd) {
    Init();
    Play(SfxId::Trade);
    switches->SetSoundEnabled(false);
    // Both draws so far are 0 and Trade has a single clip, so it makes no difference whether this
    // one is used up or left for the next effect.
    Play(SfxId::Trade);
    EXPECT_EQ(audio.StartedCount(), 1u);
    EXPECT_EQ(audio.Playing().size(), 1u);
    // Only the effect started before the switch holds a source; no frame has passed that could
    // return it.
    EXPECT_EQ(Controller().PooledSfxCount(), SoundController::SFX_POOL_SIZE - 1);
    switches->SetSoundEnabled(true);
    Play(SfxId::Trade);
    EXPECT_EQ(audio.Playing().size(), 2u);
}

TEST_F(SoundControllerTest, EffectsWithoutAClipPlayNothingAndOnlyAnUnknownIdIsLogged) {
    Init();
    // Set up after Init, so that only lines from the PlaySfx calls are compared.
    Platform::ScopedLogCapture log;
    // PlaySfx is called directly here, without queuing a draw, because none of these ids has a
    // clip to pick.
    SoundController::PlaySfx(SfxId::None);
    SoundController::PlaySfx(SfxId::LowerTabs);  // an entry without clips
    SoundController::PlaySfx(SfxId::ProductionBuy);
    // A value without a name is logged by its number.
    SoundController::PlaySfx(static_cast<SfxId>(42));
    EXPECT_EQ(audio.StartedCount(), 0u);
    EXPECT_EQ(Controller().PooledSfxCount(), SoundController::SFX_POOL_SIZE);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, "No sfx info for ProductionBye"},
                                                 {LogLevel::Error, "No sfx info for 42"}}));
}

TEST_F(SoundControllerTest, MusicLoopsAtTheMasterVolumeAndIsMutedWithoutRestartingWhileMusicIsOff) {
    Init();
    // Leaves out the frame that the LoadMusic helper steps, to look at the state before the clip
    // has arrived.
    Utils::CoroutineRunner::Run(SoundController::LoadMusic(WorldId::Main()));
    EXPECT_EQ(audio.StartedCount(), 0u);  // the clip arrives over frames
    app.Frame(Frame);
    ASSERT_NE(Controller().MusicSource(), nullptr);
    EXPECT_EQ(Controller().MusicSource()->Owner().Name(), "Music");
    EXPECT_EQ(Controller().MusicSource()->Owner().Parent(), &Controller().Owner());
    ASSERT_EQ(audio.Playing().size(), 1u);
    // Kept to tell a muted voice from a restarted one: a restart would give a new voice and raise
    // the started count to 2.
    const auto voice = audio.Playing()[0].Id;
    EXPECT_EQ(audio.Playing()[0].Clip->Name(), "Sounds/Music/main");
    EXPECT_EQ(audio.Playing()[0].Settings, (Platform::Engine::AudioVoiceSettings{0.6f, 0.0f, true}));

    // Turning music off sets the running voice's volume to 0 instead of stopping it, and the
    // change is looked for after a frame.
    switches->SetMusicEnabled(false);
    app.Frame(Frame);
    EXPECT_EQ(audio.Playing()[0].Settings.Volume, 0.0f);
    switches->SetMusicEnabled(true);
    app.Frame(Frame);
    EXPECT_EQ(audio.Playing()[0].Settings.Volume, 0.6f);
    EXPECT_EQ(audio.Playing()[0].Id, voice);
    EXPECT_EQ(audio.StartedCount(), 1u);
}

TEST_F(SoundControllerTest, MusicStartedWhileMusicIsOffStartsSilent) {
    // The switch is set before Init, so the controller never sees music enabled.
    switches->SetMusicEnabled(false);
    Init();
    LoadMusic("main");
    ASSERT_EQ(audio.Playing().size(), 1u);
    EXPECT_EQ(audio.Playing()[0].Settings.Volume, 0.0f);  // from its first frame
}

TEST_F(SoundControllerTest, AWorldWithoutMusicKeepsThePlayingTrack) {
    Init();
    LoadMusic("main");
    LoadMusic("orchard_fair");  // neither a file nor listed
    ASSERT_EQ(audio.Playing().size(), 1u);
    EXPECT_EQ(audio.Playing()[0].Clip->Name(), "Sounds/Music/main");
    // Still 1: the second load neither stopped nor restarted the track.
    EXPECT_EQ(audio.StartedCount(), 1u);

    resources->Add("Sounds/Music/orchard_fair.wav", "RIFF");  // shipped but unreadable: logged, still no music
    Platform::ScopedLogCapture log;
    LoadMusic("orchard_fair");
    EXPECT_EQ(audio.Playing()[0].Clip->Name(), "Sounds/Music/main");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SoundControllerTest, WithoutAControllerNothingPlaysAndLoadMusicSaysSo) {
    Platform::ScopedLogCapture log;
    SoundController::PlaySfx(SfxId::Trade);
    LoadMusic("main");
    EXPECT_EQ(RootsNamed("Music"), 0u);

    Init();
    LoadMusic("main");
    // The controller goes with its object, and the following frame completes the removal. From
    // then on the static calls behave as they did before the first Init.
    Controller().Owner().Destroy();  // the scene torn down
    app.Frame(Frame);
    SoundController::PlaySfx(SfxId::Trade);
    LoadMusic("main");
    EXPECT_EQ(RootsNamed("Music"), 0u);
    EXPECT_TRUE(audio.Playing().empty());
    // One line for each of the two LoadMusic calls made without a controller. PlaySfx stays silent
    // in that state, and the load between the two Init-less stretches logs nothing.
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, "Sound controller not initialized!"},
                                                 {LogLevel::Error, "Sound controller not initialized!"}}));

    // A new controller can be made after the earlier one was destroyed.
    Init();
    app.Shutdown();
    SoundController::PlaySfx(SfxId::Trade);  // after the application has ended
    EXPECT_EQ(SoundController::Instance(), nullptr);
}

}  // namespace
}  // namespace Sound
