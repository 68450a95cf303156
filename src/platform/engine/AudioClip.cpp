/*
 * Builds clips of float samples in two ways: decoding WAV bytes, or synthesising a sine from a
 * hash of the name. The WAV path walks the chunks until it has both a format and a data chunk,
 * validates the format, and only then decodes, because the byte helpers check no bounds
 * themselves. Both paths end in the constructor, which checks the shape of the samples but not
 * their range, so each path keeps its values within [-1, 1].
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "errors/Error.h"
#include "resources/IResourceFolder.h"
#include "text/StableHash.h"

namespace Platform::Engine {

namespace {

constexpr std::uint16_t WavPcm = 1;
constexpr std::uint16_t WavFloat = 3;
constexpr std::uint16_t WavExtensible = 0xFFFE;
constexpr std::uint32_t MaxWavSampleRate = 1'000'000;

// The caller guarantees that at + size lies within bytes and that size is at most 4, the width of
// the result. The bytes 0x44 0xAC give 0xAC44, which is 44100.
std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

// Reads tag.size() bytes from at without a bounds check, so callers first make sure that many
// remain.
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char expected, std::uint8_t byte) { return static_cast<unsigned char>(expected) == byte; });
}

[[noreturn]] void RefuseWav(const std::string& name, std::string_view why) {
    std::string message = "The audio clip '";
    message += name;
    message += "' is not a WAV file that can be read: ";
    message += why;
    throw FormatError(message);
}

struct WavFormat {
    std::uint16_t Tag = 0;
    int Channels = 0;
    std::uint32_t SampleRate = 0;
    std::size_t BlockAlign = 0;
    int Bits = 0;
};

// Relies on FromWav having accepted the tag and bit depth: any other depth could make the shift
// below invalid or read past the sample.
float DecodeSample(std::span<const std::uint8_t> bytes, std::size_t at, const WavFormat& format) {
    const std::size_t size = static_cast<std::size_t>(format.Bits / 8);
    const std::uint32_t raw = ReadLittleEndian(bytes, at, size);
    if (format.Tag == WavFloat) {
        float value = std::bit_cast<float>(raw);
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    // Silence is 128, so 0 gives -1, 128 gives 0 and 255 gives about 0.992.
    if (format.Bits == 8) return (static_cast<float>(raw) - 128.0f) / 128.0f;  // 8-bit WAV is unsigned
    // Wider PCM is signed: move the sample's sign bit to bit 31, then scale.
    const auto shifted = static_cast<std::int32_t>(raw << (32 - format.Bits));
    // A 16-bit 0x4000 becomes 0x40000000 and gives 0.5, while 0x8000 lands on the sign bit and
    // gives -1. Dividing as double keeps all 32 bits until the final rounding to float.
    return static_cast<float>(static_cast<double>(shifted) / 2147483648.0);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
    // Must precede the modulo below, which would divide by zero for a channel count of 0. An empty
    // sample list passes all the checks and makes a clip of no frames.
    if (channels != 1 && channels != 2)
        throw ArgumentOutOfRangeError("The audio clip '" + _name + "' must have one or two channels");
    if (sampleRate <= 0) throw ArgumentOutOfRangeError("The audio clip '" + _name + "' needs a positive sample rate");
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
        throw ArgumentError("The samples of the audio clip '" + _name + "' do not make whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::GenerateTone(std::string name) {
    const std::uint32_t hash = Text::StableHash(name);
    const int semitone = static_cast<int>(hash % 24);
    // Semitone 0 is 220 Hz and semitone 12 doubles it to 440 Hz.
    const double pitch = 220.0 * std::exp2(semitone / 12.0);
    // Taken from higher bits of the hash than the low byte, so that length does not simply follow
    // pitch. The remainder 0 to 8 gives 2 to 10 tenths, that is 8820 to 44100 frames.
    const std::size_t tenths = 2 + (hash >> 8) % 9;  // 0.2 to 1.0 s
    const std::size_t frames = tenths * (ToneSampleRate / 10);
    const std::size_t fade = ToneSampleRate / 100;  // 10 ms
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // The distance to the nearer end, capped at 441 frames, gives the gain: 0 at the first and
        // last frame, 1 from frame 441 on. Even the shortest tone is far longer than both fades,
        // so they never overlap.
        const double envelope = static_cast<double>(std::min({i, frames - 1 - i, fade})) / static_cast<double>(fade);
        const double phase = 2.0 * std::numbers::pi * pitch * static_cast<double>(i) / ToneSampleRate;
        samples[i] = static_cast<float>(0.3 * envelope * std::sin(phase));
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), 1, ToneSampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) RefuseWav(name, "no RIFF WAVE header");
    std::optional<WavFormat> format;
    std::optional<std::span<const std::uint8_t>> data;
    // Each pass needs a whole 8-byte chunk header. The two chunks may come in either order, others
    // are skipped, and nothing after the second one found is examined.
    for (std::size_t at = 12; at + 8 <= bytes.size() && !(format && data);) {
        const std::size_t size = ReadLittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Subtracting from the file size cannot wrap, since the loop condition ensures that body
        // is within the file.
        if (size > bytes.size() - body) RefuseWav(name, "a chunk runs past the end of the file");
        if (HasTag(bytes, at, "fmt ")) {
            if (size < 16) RefuseWav(name, "the format chunk is too short");
            WavFormat read;
            read.Tag = static_cast<std::uint16_t>(ReadLittleEndian(bytes, body, 2));
            // The sub-format's first two bytes sit at offset 24, hence the minimum of 26. A
            // shorter extensible chunk keeps its tag and is refused below.
            if (read.Tag == WavExtensible && size >= 26)
                read.Tag = static_cast<std::uint16_t>(ReadLittleEndian(bytes, body + 24, 2));  // the sub-format
            read.Channels = static_cast<int>(ReadLittleEndian(bytes, body + 2, 2));
            read.SampleRate = ReadLittleEndian(bytes, body + 4, 4);
            read.BlockAlign = ReadLittleEndian(bytes, body + 12, 2);
            read.Bits = static_cast<int>(ReadLittleEndian(bytes, body + 14, 2));
            format = read;
        } else if (HasTag(bytes, at, "data")) {
            data = bytes.subspan(body, size);
        }
        // A 5-byte chunk with its body at 20 puts the next header at 26. If the final pad byte is
        // absent, at passes the end and the loop stops.
        at = body + size + (size % 2);  // chunks are padded to an even size
    }
    if (!format) RefuseWav(name, "no format chunk");
    if (!data) RefuseWav(name, "no data chunk");
    const bool pcm = format->Tag == WavPcm && (format->Bits == 8 || format->Bits == 16 || format->Bits == 24 || format->Bits == 32);
    const bool floats = format->Tag == WavFloat && format->Bits == 32;
    if (!pcm && !floats) RefuseWav(name, "only 8, 16, 24 or 32-bit PCM and 32-bit float samples are read");
    if (format->Channels != 1 && format->Channels != 2) RefuseWav(name, "only one or two channels are read");
    // The upper limit also keeps the later conversion to int lossless.
    if (format->SampleRate == 0 || format->SampleRate > MaxWavSampleRate) RefuseWav(name, "the sample rate is out of range");
    const std::size_t sampleBytes = static_cast<std::size_t>(format->Bits / 8);
    // 16-bit stereo needs 2 * 2 = 4. This also rules out a zero block size, which the division
    // below depends on.
    if (format->BlockAlign != sampleBytes * static_cast<std::size_t>(format->Channels))
        RefuseWav(name, "the block size does not match the channels and sample size");

    // Ten bytes of 16-bit stereo give 10 / 4 = 2 frames, so 4 samples are decoded and the last 2
    // bytes ignored.
    const std::size_t frames = data->size() / format->BlockAlign;
    std::vector<float> samples(frames * static_cast<std::size_t>(format->Channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = DecodeSample(*data, i * sampleBytes, *format);
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), format->Channels,
                                             static_cast<int>(format->SampleRate));
}

std::shared_ptr<const AudioClip> AudioClip::Load(const IResourceFolder& resources, std::string_view path) {
    auto bytes = resources.LoadBytes(path);
    if (!bytes) return nullptr;
    return FromWav(std::string(path), *bytes);
}

}  // namespace Platform::Engine
