#pragma once

// Screenshot: a developer's command that saves the screen as "Screenshot-{0}x{1}-{2}.png" (the
// screen's width and height in pixels and the comment) in the data folder, through the video
// driver's capture (the picture drawn after the next frame). The comment keeps only letters,
// digits, '-' and '_' (others become '_'), so it cannot leave the folder or spell a path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace Debug {

class Screenshot final : public Platform::Engine::Component {
public:
    Screenshot(std::string comment, std::filesystem::path folder);

    // The file asked for, or none when the driver cannot capture (the null driver only logs).
    std::optional<std::filesystem::path> SaveScreenshot();

    static std::string FileName(int width, int height, std::string_view comment);

private:
    std::string _comment;
    std::filesystem::path _folder;
};

}  // namespace Debug
