/*
 * Scans the arguments after the program name for one folder option in either spelling and skips
 * the rest.
 */
#include "services/CommandLine.h"

#include <string>

#include "errors/Error.h"

namespace Platform {

std::optional<std::filesystem::path> FolderOption(int argc, const char* const* argv, std::string_view option) {
    std::optional<std::filesystem::path> folder;
    // With "--data-dir", an argument such as "--data-directory=x" matches neither form and is
    // skipped.
    const std::string withValue = std::string(option) + "=";
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        std::string_view value;
        if (argument == option) {
            if (i + 1 >= argc) throw ArgumentError("Missing folder after " + std::string(option));
            // The next argument is consumed whatever it looks like: "--data-dir --data-dir=x"
            // yields the folder "--data-dir=x".
            value = argv[++i];
        } else if (argument.starts_with(withValue)) {
            value = argument.substr(withValue.size());
        } else {
            continue;
        }
        if (value.empty()) throw ArgumentError("Missing folder after " + std::string(option));
        folder = std::filesystem::path(value);  // a later option overrides an earlier one
    }
    return folder;
}

}  // namespace Platform
