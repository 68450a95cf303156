#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/AudioSource.h"
#include "engine/NullAudioDriver.h"
#include "errors/Error.h"

namespace Platform::Engine {
namespace {

std::shared_ptr<const AudioClip> Clip(const char* name) {
    return std::make_shared<const AudioClip>(name, std::vector<float>{0.0f, 0.5f, -0.5f, 0.0f}, 2, 4);
}

class AudioSourceTest : public ::testing::Test {
protected:
    HeadlessApplication app;
    NullAudioDriver& audio = dynamic_cast<NullAudioDriver&>(app.Audio());
    GameObject& object = GameObject::Create("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysItsClipWithItsSettingsAndFollowsChanges) {
    source.SetClip(Clip("Click"));
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_EQ(audio.Playing().size(), 1u);
    EXPECT_EQ(audio.Playing()[0].Clip->Name(), "Click");
    EXPECT_EQ(audio.Playing()[0].Settings, (AudioVoiceSettings{0.5f, 0.0f, false}));
    source.SetPan(-0.25f);
    source.SetLoop(true);
    EXPECT_EQ(audio.Playing()[0].Settings, (AudioVoiceSettings{0.5f, -0.25f, true}));
    EXPECT_TRUE(source.IsPlaying());

    source.Play();  // restarts: the old voice stops
    ASSERT_EQ(audio.Playing().size(), 1u);
    EXPECT_EQ(audio.StartedCount(), 2u);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(audio.Playing().empty());
}

TEST_F(AudioSourceTest, VolumeAndPanAreClampedAndNaNIsRefused) {
    struct Case {
        float Given, Volume, Pan;
    };
    for (const Case& c : {Case{2.0f, 1.0f, 1.0f}, Case{-3.0f, 0.0f, -1.0f}, Case{0.25f, 0.25f, 0.25f}}) {
        source.SetVolume(c.Given);
        source.SetPan(c.Given);
        EXPECT_EQ(source.Volume(), c.Volume);
        EXPECT_EQ(source.Pan(), c.Pan);
    }
    EXPECT_THROW(source.SetVolume(std::nanf("")), ArgumentOutOfRangeError);
    EXPECT_THROW(source.SetPan(std::nanf("")), ArgumentOutOfRangeError);
    EXPECT_EQ(source.Volume(), 0.25f);
}

TEST_F(AudioSourceTest, StopsWhenDeactivatedOrGivenAnotherClip) {
    source.SetClip(Clip("Theme"));
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(source.Play(), InvalidOperationError);  // inactive
    object.SetActive(true);
    source.Play();
    source.SetClip(Clip("Other"));
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(nullptr);
    EXPECT_THROW(source.Play(), InvalidOperationError);  // no clip
    EXPECT_TRUE(audio.Playing().empty());
}

TEST_F(AudioSourceTest, OnlyALoopingClipPlaysOnPastItsEnd) {
    auto& music = GameObject::Create("Music").AddComponent<AudioSource>();
    music.SetClip(Clip("Theme"));
    music.SetLoop(true);
    music.Play();
    source.SetClip(Clip("Click"));
    source.Play();
    audio.FinishClips();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioClipTest, LengthComesFromFramesAndRateAndBadShapesAreRefused) {
    AudioClip stereo("Stereo", std::vector<float>(8000, 0.0f), 2, 8000);
    EXPECT_EQ(stereo.FrameCount(), 4000u);
    EXPECT_EQ(stereo.LengthSeconds(), 0.5);
    EXPECT_EQ(AudioClip("Empty", {}, 1, 44100).LengthSeconds(), 0.0);
    EXPECT_THROW(AudioClip("Three", std::vector<float>(6), 3, 8000), ArgumentOutOfRangeError);
    EXPECT_THROW(AudioClip("Silent", std::vector<float>(6), 1, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(AudioClip("Torn", std::vector<float>(5), 2, 8000), ArgumentError);
}

}  // namespace
}  // namespace Platform::Engine
