/*
 * Checks how the mixer turns clips into stereo samples, and how the SDL driver feeds them to a
 * device or does without one. Mixer tests play short clips of known values, mix a chosen number of
 * frames and compare single samples, so time passes only as frames are mixed. The driver tests
 * pass time through Pump instead. Voices are known by the handle Play returns, which may still be
 * used after the voice has ended.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "AudioMixer.h"
#include "SdlAudioDriver.h"
#include "errors/Error.h"
#include "resources/ResourceFolder.h"
#include "support/SdlTestSupport.h"

namespace RenderSdl {
namespace {

using Platform::Engine::AudioClip;
using Platform::Engine::AudioVoiceSettings;

// At this rate one frame lasts a millisecond, and clips of the same rate play without resampling.
constexpr int Rate = 1000;

std::shared_ptr<const AudioClip> Constant(float value, std::size_t frames, int rate = Rate, int channels = 1) {
    return std::make_shared<const AudioClip>("clip", std::vector<float>(frames * static_cast<std::size_t>(channels), value), channels, rate);
}

// The output is interleaved stereo: frame i has its left sample at 2 * i and its right one at 2 *
// i + 1. The fill value lies outside the clamped range of -1 to 1, so a sample left unwritten
// stands out.
std::vector<float> Mix(AudioMixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2, -9.0f);  // every sample must be written
    mixer.Mix(out);
    return out;
}

TEST(AudioMixerTest, AnEffectPlaysAtItsVolumeAndPanThenEnds) {
    struct Case {
        float Volume, Pan, Left, Right;
    };
    // Pan weakens only the side it turns away from. With a clip value of 0.5 and pan 0.5, left is
    // 0.5 * (1 - 0.5) = 0.25 and right stays at 0.5; centred, both sides keep the full volume.
    for (Case c : {Case{0.5f, 0.0f, 0.25f, 0.25f}, Case{1.0f, -1.0f, 0.5f, 0.0f}, Case{1.0f, 1.0f, 0.0f, 0.5f}, Case{1.0f, 0.5f, 0.25f, 0.5f}}) {
        SCOPED_TRACE(c.Pan);
        AudioMixer mixer(Rate);
        auto voice = mixer.Play(Constant(0.5f, 100), {c.Volume, c.Pan, false});
        auto out = Mix(mixer, 150);
        EXPECT_FLOAT_EQ(out[0], c.Left);
        EXPECT_FLOAT_EQ(out[1], c.Right);
        // Frame 99 is the clip's last, and silence must start exactly at frame 100.
        EXPECT_FLOAT_EQ(out[2 * 99], c.Left);
        EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);
        EXPECT_FLOAT_EQ(out[2 * 149 + 1], 0.0f);
        EXPECT_FALSE(mixer.IsPlaying(voice));
        EXPECT_EQ(mixer.VoiceCount(), 0u);
    }
}

TEST(AudioMixerTest, MuteSilencesTheOutputWhileVoicesPlayOn) {
    AudioMixer mixer(Rate);
    auto effect = mixer.Play(Constant(0.5f, 100), {});
    auto music = mixer.Play(Constant(0.25f, 30), {1.0f, 0.0f, true});
    mixer.SetMuted(true);
    auto out = Mix(mixer, 60);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    EXPECT_TRUE(mixer.IsPlaying(effect));
    // The 60 muted frames and these 40 make up the effect's 100.
    Mix(mixer, 40);
    EXPECT_FALSE(mixer.IsPlaying(effect)) << "its time ran while muted";
    EXPECT_TRUE(mixer.IsPlaying(music));
    mixer.SetMuted(false);
    mixer.SetMasterVolume(0.5f);
    out = Mix(mixer, 10);
    // 0.25 from the clip times the master volume of 0.5.
    EXPECT_FLOAT_EQ(out[0], 0.125f) << "the loop goes on at the master volume";
}

TEST(AudioMixerTest, LoopsWrapAndVoicesChangeAndStop) {
    AudioMixer mixer(Rate);
    std::vector<float> ramp{0.0f, 0.1f, 0.2f, 0.3f};
    auto voice = mixer.Play(std::make_shared<const AudioClip>("ramp", ramp, 1, Rate), {1.0f, 0.0f, true});
    auto out = Mix(mixer, 6);
    // The clip has four frames, so frame 4 of the output is its first again. Six frames in, the
    // voice stands at 0.2, where the next mix goes on.
    EXPECT_FLOAT_EQ(out[2 * 4], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 5], 0.1f);
    mixer.Change(voice, {0.5f, 0.0f, true});
    out = Mix(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 0.1f);  // 0.2 at half volume
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.Change(voice, {});  // an ended voice is ignored
    mixer.Stop(voice);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.0f);
}

TEST(AudioMixerTest, ClipsAtOtherRatesAreResampledAndTheSumIsClamped) {
    AudioMixer mixer(Rate);
    std::vector<float> steps{0.0f, 0.4f};
    auto slow = mixer.Play(std::make_shared<const AudioClip>("half rate", steps, 1, Rate / 2), {});
    // Each output frame moves half a clip frame, at 0, 0.5, 1 and 1.5. The second is midway
    // between 0 and 0.4, hence 0.2.
    auto out = Mix(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 0.2f) << "between the two frames";
    EXPECT_FLOAT_EQ(out[4], 0.4f);
    EXPECT_FALSE(mixer.IsPlaying(slow)) << "two frames at half the rate last four";

    std::vector<float> stereo{0.9f, -0.9f};
    mixer.Play(std::make_shared<const AudioClip>("loud", stereo, 2, Rate), {});
    mixer.Play(std::make_shared<const AudioClip>("loud", stereo, 2, Rate), {});
    // The two voices add up to 1.8 and -1.8 before clamping.
    out = Mix(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -1.0f);
    EXPECT_THROW(mixer.Play(nullptr, {}), Platform::ArgumentNullError);
    EXPECT_THROW(AudioMixer(0), Platform::ArgumentOutOfRangeError);
}

TEST(AudioMixerTest, DriverWithoutADeviceEndsVoicesOnTheFramesTime) {
    SdlAudioDriver driver(false);
    // The clip lasts 0.1 seconds: still playing after 0.05, over after 0.11.
    auto voice = driver.Play(Constant(0.5f, SdlAudioDriver::Rate / 10, SdlAudioDriver::Rate), {});
    driver.Pump(0.05);
    EXPECT_TRUE(driver.IsPlaying(voice));
    driver.Pump(0.06);
    EXPECT_FALSE(driver.IsPlaying(voice));
}

TEST(AudioMixerTest, DriverKeepsTheDevicesQueueAFewFramesAhead) {
    Testing::UseHeadlessSdl();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    {
        SdlAudioDriver driver;
        ASSERT_TRUE(driver.HasDevice());
        driver.Play(Constant(0.5f, SdlAudioDriver::Rate, SdlAudioDriver::Rate), {});
        driver.Pump(1.0 / 60);
        // The first Pump fills the queue to its target; the second only replaces what was played.
        EXPECT_NEAR(driver.QueuedSeconds(), SdlAudioDriver::QueueSeconds, 0.02);
        driver.Pump(1.0 / 60);
        EXPECT_LE(driver.QueuedSeconds(), SdlAudioDriver::QueueSeconds + 1e-9) << "topped up, not added to";
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace RenderSdl
