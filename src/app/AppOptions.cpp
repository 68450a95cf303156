/*
 * Walks the command line once, refusing unknown names and missing values. Parse keeps just the
 * headless flag and the screenshot path; the other options' values are checked for presence and
 * dropped, because GameApp::Main passes the same argv on to the code that finds the folders and
 * sets up the window.
 */
#include "AppOptions.h"

#include <array>
#include <string_view>

namespace App {

namespace {

constexpr std::array<std::string_view, 4> WithValue = {"--data-dir", "--resources", "--screenshot", "--frames"};

}  // namespace

AppOptions AppOptions::Parse(int argc, const char* const* argv) {
    AppOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--headless") {
            options.Headless = true;
            continue;
        }
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        bool known = false;
        for (auto option : WithValue) known = known || option == name;
        if (!known) throw OptionError("unknown option " + std::string(name));
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < argc) {
            // Moves i onto the value, so the loop steps past it: for "--frames 10" the "10" is not
            // read as an option.
            value = argv[++i];
        }
        if (value.empty()) throw OptionError(std::string(name) + " needs a value");
        if (name == "--screenshot") options.Screenshot = std::filesystem::path(value);
    }
    if (options.Headless && options.Screenshot) throw OptionError("--screenshot needs a window; it does not go with --headless");
    return options;
}

}  // namespace App
