#pragma once

// AudioClip: a sound in memory, played by AudioSource components through the audio driver:
// interleaved float samples in [-1, 1], one or two channels, a sample rate. Clips are shared
// between sources and the driver as std::shared_ptr<const AudioClip>.
//
// Clips come from WAV resources (Load, FromWav) or, for a sound whose file the game does not
// ship, from GenerateTone: a short sine made from the clip's name, the same on every run and for
// every player of it (the sound controller and the SDL mixer), so headless runs and tests see a
// clip of a known length.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class IResourceFolder;
}

namespace Platform::Engine {

class AudioClip final {
public:
    // Throws ArgumentOutOfRangeError for a channel count other than 1 or 2 or a rate that is not
    // positive, ArgumentError when the samples do not make whole frames (one sample per channel).
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    // The sample rate of generated tones.
    static constexpr int ToneSampleRate = 44100;

    // A mono sine named `name`, between 0.2 and 1.0 s long in steps of 0.1 s (whole frames at
    // ToneSampleRate), pitched between 220 Hz and two octaves above in semitones, with 10 ms
    // fades at both ends so that it starts and ends without a click. Length and pitch derive from
    // the name alone.
    static std::shared_ptr<const AudioClip> GenerateTone(std::string name);

    // A RIFF WAVE file: PCM of 8, 16, 24 or 32 bits, or 32-bit float, one or two channels. Float
    // samples are clamped to [-1, 1] (a non-finite one is 0); a last partial frame is dropped.
    // Anything else is a FormatError naming the clip.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);

    // The WAV clip at the resource path (any extension, see IResourceFolder::LoadBytes), named by
    // the path; empty when no such file ships. FormatError for a file that is not a readable WAV,
    // ArgumentError for a path that could leave the resources folder.
    static std::shared_ptr<const AudioClip> Load(const IResourceFolder& resources, std::string_view path);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    // Sample frames: one sample for each channel.
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double LengthSeconds() const { return static_cast<double>(FrameCount()) / _sampleRate; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
};

}  // namespace Platform::Engine
