#include "engine/AudioClip.h"

#include <utility>

#include "errors/Error.h"

namespace Platform::Engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
    if (channels != 1 && channels != 2)
        throw ArgumentOutOfRangeError("The audio clip '" + _name + "' must have one or two channels");
    if (sampleRate <= 0) throw ArgumentOutOfRangeError("The audio clip '" + _name + "' needs a positive sample rate");
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
        throw ArgumentError("The samples of the audio clip '" + _name + "' do not make whole frames");
}

}  // namespace Platform::Engine
