#pragma once

// AudioClip: a sound in memory, played by AudioSource components through the audio driver:
// interleaved float samples in [-1, 1], one or two channels, a sample rate. Clips are shared
// between sources and the driver as std::shared_ptr<const AudioClip>.

#include <cstddef>
#include <string>
#include <vector>

namespace Platform::Engine {

class AudioClip final {
public:
    // Throws ArgumentOutOfRangeError for a channel count other than 1 or 2 or a rate that is not
    // positive, ArgumentError when the samples do not make whole frames (one sample per channel).
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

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
