/*
 * Tests playback through audio sources and the building of clips, without a sound device. The
 * source tests look at the voices that a null driver records, so settings, restarts and stops are
 * checked from the driver's side as well as the source's. The clip tests assemble WAV files byte
 * by byte, then check the decoded samples or the kind of error. Generated tones and loading from a
 * resource folder are covered at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/AudioSource.h"
#include "engine/NullAudioDriver.h"
#include "errors/Error.h"
#include "resources/ResourceFolder.h"
#include "services/TempFolder.h"

namespace Platform::Engine {
namespace {

// Four samples in 2 channels are 2 frames, which at a rate of 4 last half a second. The samples
// matter little here; the source tests tell clips apart by name.
std::shared_ptr<const AudioClip> Clip(const char* name) {
    return std::make_shared<const AudioClip>(name, std::vector<float>{0.0f, 0.5f, -0.5f, 0.0f}, 2, 4);
}

// The members depend on their order: the application has to exist before its driver is fetched,
// and the object before its component. The cast to a reference throws if the application runs some
// other driver, so a wrong setup fails at once.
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
    // The fields are volume, pan and loop, in that order.
    EXPECT_EQ(audio.Playing()[0].Settings, (AudioVoiceSettings{0.5f, 0.0f, false}));
    source.SetPan(-0.25f);
    source.SetLoop(true);
    // The voice is already running, so the new pan and loop must reach it without another Play.
    EXPECT_EQ(audio.Playing()[0].Settings, (AudioVoiceSettings{0.5f, -0.25f, true}));
    EXPECT_TRUE(source.IsPlaying());

    source.Play();  // restarts: the old voice stops
    ASSERT_EQ(audio.Playing().size(), 1u);
    // One voice is playing but two were started, which shows that the second Play replaced the
    // first voice instead of adding to it.
    EXPECT_EQ(audio.StartedCount(), 2u);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(audio.Playing().empty());
}

TEST_F(AudioSourceTest, VolumeAndPanAreClampedAndNaNIsRefused) {
    struct Case {
        float Given, Volume, Pan;
    };
    // The same number goes to both setters to show their different ranges: volume is held to 0..1
    // and pan to -1..1, so -3 becomes 0 for one and -1 for the other.
    for (const Case& c : {Case{2.0f, 1.0f, 1.0f}, Case{-3.0f, 0.0f, -1.0f}, Case{0.25f, 0.25f, 0.25f}}) {
        source.SetVolume(c.Given);
        source.SetPan(c.Given);
        EXPECT_EQ(source.Volume(), c.Volume);
        EXPECT_EQ(source.Pan(), c.Pan);
    }
    // NaN compares false with both limits, so ordinary clamping would let it through; it is
    // refused instead, and the volume set before stays at 0.25.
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
    // Changing the clip stops the voice, since it would otherwise go on playing a clip the source
    // no longer has.
    source.SetClip(Clip("Other"));
    EXPECT_FALSE(source.IsPlaying());
    // Setting no clip is allowed in itself; the error comes when Play is called.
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
    // Both sources share one driver, so this single call reaches both voices: the click ends and
    // the looping music goes on.
    audio.FinishClips();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioClipTest, LengthComesFromFramesAndRateAndBadShapesAreRefused) {
    // 8000 samples in 2 channels are 4000 frames, and 4000 frames at 8000 per second last 0.5
    // seconds.
    AudioClip stereo("Stereo", std::vector<float>(8000, 0.0f), 2, 8000);
    EXPECT_EQ(stereo.FrameCount(), 4000u);
    EXPECT_EQ(stereo.LengthSeconds(), 0.5);
    EXPECT_EQ(AudioClip("Empty", {}, 1, 44100).LengthSeconds(), 0.0);
    // Three channels are refused, as is a rate of 0, for which no length could be worked out. Five
    // samples do not divide into frames of 2. An empty clip, by contrast, is valid and lasts 0
    // seconds.
    EXPECT_THROW(AudioClip("Three", std::vector<float>(6), 3, 8000), ArgumentOutOfRangeError);
    EXPECT_THROW(AudioClip("Silent", std::vector<float>(6), 1, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(AudioClip("Torn", std::vector<float>(5), 2, 8000), ArgumentError);
}

// A WAV file: a format chunk with these fields, then a data chunk of `data`.
std::vector<std::uint8_t> Wav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                              const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes;
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine: 8000
    // is 0x1F40, so with size 2 it becomes 40 1F.
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto tag4 = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    // Bytes in one frame over all channels: 2 channels of 16 bits give 2 * 16 / 8 = 4.
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    tag4("RIFF");
    put(static_cast<std::uint32_t>(4 + 8 + 16 + 8 + data.size()), 4);
    tag4("WAVE");
    tag4("LIST");  // a chunk the reader skips
    // The length counts the single content byte and not the padding after it. A reader that
    // forgets the padding lands one byte off and misses the format chunk.
    put(1, 4);
    bytes.push_back(0);
    bytes.push_back(0);  // padding to an even size
    tag4("fmt ");
    put(16, 4);
    put(tag, 2);
    put(channels, 2);
    put(rate, 4);
    // Bytes per second: 8000 frames of 4 bytes give 32000.
    put(rate * block, 4);
    put(block, 2);
    put(bits, 2);
    tag4("data");
    put(static_cast<std::uint32_t>(data.size()), 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// Integer samples are scaled by the size of their negative range, so the lowest value becomes
// exactly -1 and the highest stays just below 1, as in 127/128 and 32767/32768.
TEST(AudioClipTest, ReadsWavSamplesOfEveryWidth) {
    struct Case {
        std::uint16_t Tag, Channels, Bits;
        std::vector<std::uint8_t> Data;
        std::vector<float> Samples;
    };
    const Case cases[] = {
        {1, 1, 8, {0x80, 0xFF, 0x00}, {0.0f, 127.0f / 128, -1.0f}},
        {1, 2, 16, {0x00, 0x40, 0x00, 0x80, 0xFF, 0x7F, 0x00, 0x00, 0x01}, {0.5f, -1.0f, 32767.0f / 32768, 0.0f}},  // partial frame dropped
        {1, 1, 24, {0x00, 0x00, 0xC0}, {-0.5f}},
        {1, 1, 32, {0x00, 0x00, 0x00, 0x40}, {0.5f}},
        {3, 2, 32, {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0xC0, 0x7F, 0x00, 0x00, 0x80, 0xBE},
         {0.5f, 1.0f, 0.0f, -0.25f}},  // 2.0 clamped, NaN silent
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::FromWav("Sounds/Click", Wav(c.Tag, c.Channels, 8000, c.Bits, c.Data));
        EXPECT_EQ(clip->Name(), "Sounds/Click");
        EXPECT_EQ(clip->Channels(), c.Channels);
        EXPECT_EQ(clip->SampleRate(), 8000);
        // The width is added to the message because all rows run through the same line.
        EXPECT_EQ(clip->Samples(), c.Samples) << c.Bits << " bits";
    }
}

TEST(AudioClipTest, RefusesWhatIsNoReadableWav) {
    // Valid as it stands, at 56 bytes: 12 of file header, 10 of skipped chunk, 24 of format chunk
    // and 10 of data chunk. The damaged cases are cut from it.
    auto good = Wav(1, 1, 8000, 16, {0, 0});
    auto truncated = good;
    truncated.resize(truncated.size() - 1);  // the data chunk runs past the end
    auto noData = good;
    // Ten bytes are the data chunk's 8-byte header and its 2 bytes of samples, so the file now
    // ends cleanly after the format chunk.
    noData.resize(noData.size() - 10);
    // The 11-byte case stops one byte short of the 12-byte file header. The built files at the end
    // are whole but carry a tag, width, channel count or rate that is refused.
    const std::vector<std::uint8_t> cases[] = {
        {},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 11),
        truncated,
        noData,
        Wav(2, 1, 8000, 16, {0, 0}),         // ADPCM
        Wav(3, 1, 8000, 64, {0, 0, 0, 0, 0, 0, 0, 0}),  // double floats
        Wav(1, 3, 8000, 16, {0, 0, 0, 0, 0, 0}),
        Wav(1, 1, 0, 16, {0, 0}),
    };
    for (const auto& bytes : cases) {
        try {
            AudioClip::FromWav("Sounds/Bad", bytes);
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        } catch (const FormatError& error) {
            // rfind with position 0 tests for a prefix: it gives 0 when the message starts with
            // this text. The reason that follows is left open and printed if the check fails.
            EXPECT_EQ(std::string(error.what()).rfind("The audio clip 'Sounds/Bad' is not a WAV file that can be read: ", 0), 0u)
                << error.what();
        }
    }
}

TEST(AudioClipTest, AGeneratedToneFollowsItsNameOnly) {
    auto tone = AudioClip::GenerateTone("Sounds/Sfx/trade");
    EXPECT_EQ(tone->Name(), "Sounds/Sfx/trade");
    EXPECT_EQ(tone->Channels(), 1);
    EXPECT_EQ(tone->SampleRate(), AudioClip::ToneSampleRate);
    // The length is a whole number of tenths of a second, between 0.2 and 1.0 seconds.
    EXPECT_EQ(tone->FrameCount() % (AudioClip::ToneSampleRate / 10), 0u);
    EXPECT_GE(tone->LengthSeconds(), 0.2);
    EXPECT_LE(tone->LengthSeconds(), 1.0);
    // Generating the tone again gives the same samples, so a name keeps its sound and nothing
    // random takes part.
    EXPECT_EQ(AudioClip::GenerateTone("Sounds/Sfx/trade")->Samples(), tone->Samples());
    EXPECT_EQ(tone->Samples().front(), 0.0f);  // faded in and out
    EXPECT_EQ(tone->Samples().back(), 0.0f);
    float loudest = 0.0f;
    // The absolute value is used so that a negative peak counts as well.
    for (float sample : tone->Samples()) loudest = std::max(loudest, std::abs(sample));
    EXPECT_NEAR(loudest, 0.3f, 0.01f);

    // Different names give different tones (of these, at least one differs in length or pitch).
    EXPECT_NE(AudioClip::GenerateTone("Sounds/Music/main")->Samples(), tone->Samples());
}

TEST(AudioClipTest, LoadsAShippedWavByItsResourcePath) {
    Services::Testing::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Sounds");
    auto bytes = Wav(1, 1, 8000, 16, {0x00, 0x40});
    // Building the string from a pair of iterators keeps the zero bytes of the file, where a C
    // string would end at the first one.
    Services::Testing::TempFolder::Put(folder.Path() / "Sounds" / "click.wav", std::string(bytes.begin(), bytes.end()));
    Services::Testing::TempFolder::Put(folder.Path() / "Sounds" / "broken.wav", "not a wav");
    ResourceFolder resources(folder.Path());

    auto clip = AudioClip::Load(resources, "Sounds/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Sounds/click");
    EXPECT_EQ(clip->Samples(), std::vector<float>{0.5f});
    // A missing file gives null, so callers can choose another sound. A file that is there but
    // cannot be read throws, and so does a path that climbs out of the folder.
    EXPECT_EQ(AudioClip::Load(resources, "Sounds/missing"), nullptr);
    EXPECT_THROW(AudioClip::Load(resources, "Sounds/broken"), FormatError);
    EXPECT_THROW(AudioClip::Load(resources, "../Sounds/click"), ArgumentError);
}

}  // namespace
}  // namespace Platform::Engine
