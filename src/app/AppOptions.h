#pragma once

// AppOptions: the game's command line, checked before anything starts:
//   --data-dir DIR        the player's data folder (default $XDG_DATA_HOME/brindlemoor)
//   --resources DIR       the game's resources folder (default: found beside the program)
//   --headless            no window and no sound; frames are paced at 60 a second
//   --screenshot FILE     run --frames N frames (default 60), write the last one as PNG, end
//   --frames N
// Each option with a value also takes the form --option=VALUE. Anything else, a missing value,
// or --screenshot with --headless is an OptionError naming the option.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace App {

class OptionError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AppOptions final {
    bool Headless = false;
    std::optional<std::filesystem::path> Screenshot;

    // Throws OptionError.
    static AppOptions Parse(int argc, const char* const* argv);
};

}  // namespace App
