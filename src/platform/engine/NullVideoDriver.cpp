#include "engine/NullVideoDriver.h"

#include <algorithm>

#include "log/EngineLog.h"

namespace Platform::Engine {

TextSize NullVideoDriver::MeasureText(std::string_view text, std::string_view, float size) const {
    // Characters are code points: every byte that does not continue a UTF-8 sequence.
    auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return {static_cast<float>(characters) * size * 0.5f, size};
}

bool NullVideoDriver::CaptureScreen(const std::filesystem::path& file) {
    EngineLog::Info("No screen to capture for " + file.filename().string() + ": nothing is drawn");
    return false;
}

}  // namespace Platform::Engine
