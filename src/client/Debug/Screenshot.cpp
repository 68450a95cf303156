/*
 * Builds a file name from the current screen size and the stored comment, asks the video driver to
 * write a picture there, and hands back the path only when the driver accepts.
 */
#include "Debug/Screenshot.h"

#include <utility>

#include "engine/Application.h"
#include "engine/IVideoDriver.h"
#include "text/Format.h"

namespace Debug {

Screenshot::Screenshot(std::string comment, std::filesystem::path folder)
    : _comment(std::move(comment)), _folder(std::move(folder)) {}

std::string Screenshot::FileName(int width, int height, std::string_view comment) {
    // The filter works byte by byte: "a/b 1" becomes "a_b_1", and a two-byte UTF-8 letter becomes
    // two underscores.
    std::string safe(comment);
    for (char& c : safe) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return Platform::Text::Format("Screenshot-{0}x{1}-{2}.png", width, height, safe);
}

std::optional<std::filesystem::path> Screenshot::SaveScreenshot() {
    auto& video = App().Video();
    const auto size = video.ScreenSize();
    auto file = _folder / FileName(size.Width, size.Height, _comment);
    if (!video.CaptureScreen(file)) return std::nullopt;
    return file;
}

}  // namespace Debug
