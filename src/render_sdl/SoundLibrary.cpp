/*
 * Supplies float audio clips by path, from a cache, from a decoded WAV or from a synthesised tone.
 * Load looks in the cache first, then asks the resources for bytes; no bytes leads to Generated,
 * while bytes that do not decode throw. Generated hashes the path and turns bits of the hash into
 * pitches, so it needs no stored state. Either kind of clip enters the cache only once it is
 * complete.
 */
#include "SoundLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "StableHash.h"
#include "errors/Error.h"
#include "resources/IResourceFolder.h"

namespace RenderSdl {

using Platform::Engine::AudioClip;

namespace {

// A note of the pentatonic scale above A3, `step` steps up.
double NoteFrequency(std::uint32_t step) {
    // Step modulo 5 picks the scale degree and the next factor of 3 the octave, so any hash value
    // is accepted. Step 7 gives degree 2 (4 semitones) and one octave: 16 semitones, about 554 Hz.
    // The highest result is 33 semitones up, about 1480 Hz.
    static constexpr int Semitones[5] = {0, 2, 4, 7, 9};
    int semitone = Semitones[step % 5] + 12 * static_cast<int>((step / 5) % 3);
    return 220.0 * std::pow(2.0, semitone / 12.0);
}

// A sine note with a quick attack and an exponential fade, added into `samples` from `start`.
void AddNote(std::vector<float>& samples, std::size_t start, std::size_t length, double frequency, float volume) {
    constexpr double Pi = 3.14159265358979323846;
    for (std::size_t i = 0; i < length && start + i < samples.size(); ++i) {
        double t = static_cast<double>(i) / SoundLibrary::GeneratedRate;
        // The attack rises from 0 to full over 5 ms, 240 samples, so the note starts without a
        // click. The fade is scaled to the note's own length: it reaches exp(-3), about 0.05,
        // halfway and exp(-6), about 0.0025, at the end.
        double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 6.0 / (static_cast<double>(length) / SoundLibrary::GeneratedRate));
        samples[start + i] += static_cast<float>(std::sin(2.0 * Pi * frequency * t) * envelope) * volume;
    }
}

Platform::FormatError WavError(std::string_view path) {
    std::string message = "The sound ";
    message += path;
    message += " is not a WAV file SDL can read: ";
    // SDL_GetError gives the latest error, so this has to be built before another SDL call can
    // replace it.
    message += SDL_GetError();
    return Platform::FormatError(message);
}

}  // namespace

std::shared_ptr<const AudioClip> SoundLibrary::Generated(std::string_view path) {
    std::uint32_t hash = StableHash(path);
    bool music = path.rfind("Music/", 0) == 0;
    constexpr int Rate = GeneratedRate;
    std::vector<float> samples(static_cast<std::size_t>(music ? Rate * 2 : Rate / 4), 0.0f);
    if (music) {
        // Four notes of half a second start at samples 0, 24000, 48000 and 72000 and fill the
        // 96000 exactly. Each takes the hash shifted 3 bits further, plus its index: hash 100
        // gives steps 100, 13, 3 and 3.
        for (std::uint32_t note = 0; note < 4; ++note)
            AddNote(samples, note * static_cast<std::size_t>(Rate / 2), Rate / 2, NoteFrequency((hash >> (note * 3)) + note), 0.25f);
    } else {
        AddNote(samples, 0, samples.size(), NoteFrequency(hash) * 2.0, 0.5f);
    }
    return std::make_shared<const AudioClip>(std::string(path), std::move(samples), 1, Rate);
}

std::shared_ptr<const AudioClip> SoundLibrary::Load(std::string_view path) {
    if (auto found = _clips.find(path); found != _clips.end()) return found->second;
    std::string file = "Sounds/";
    file += path;
    file += ".wav";
    auto bytes = _resources ? _resources->LoadBytes(file) : std::nullopt;
    std::shared_ptr<const AudioClip> clip;
    if (!bytes) {
        clip = Generated(path);
    } else {
        SDL_AudioSpec wav{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        // The stream reads `bytes` in place, so they must outlive this call; the 1 makes SDL close
        // the stream, on failure too.
        if (!stream || !SDL_LoadWAV_RW(stream, 1, &wav, &data, &length)) throw WavError(file);
        int channels = wav.channels >= 2 ? 2 : 1;
        SDL_AudioCVT convert;
        // The rate is the same on both sides: only the sample format and the channel count change.
        if (SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, static_cast<Uint8>(channels), wav.freq) < 0) {
            SDL_FreeWAV(data);
            throw WavError(file);
        }
        // SDL converts in place, so the buffer must have room for the largest intermediate form,
        // len_mult times the input; 8-bit samples, for one, grow fourfold as floats.
        std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
        std::memcpy(buffer.data(), data, length);
        SDL_FreeWAV(data);
        convert.buf = buffer.data();
        convert.len = static_cast<int>(length);
        if (convert.needed && SDL_ConvertAudio(&convert) != 0) throw WavError(file);
        std::size_t bytesOut = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
        std::vector<float> samples(bytesOut / sizeof(float));
        std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
        // Drops an incomplete last frame: 7 samples in two channels become 6.
        samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
        clip = std::make_shared<const AudioClip>(std::string(path), std::move(samples), channels, wav.freq);
    }
    // Reached only on success, so a path whose WAV threw is tried again on the next call.
    _clips.emplace(std::string(path), clip);
    return clip;
}

}  // namespace RenderSdl
