#pragma once

// Random identifiers: a version-4 UUID from std::random_device, written as 36 lower-case
// characters ("1b4e28ba-2fa1-4d2e-883f-0016d3cca427"). The device id and the desktop player id
// are made this way.

#include <string>
#include <string_view>

namespace Platform::Services {

std::string NewUuid();
// Eight, four, four, four and twelve hex digits (either case) joined by '-'.
bool IsUuid(std::string_view text);

}  // namespace Platform::Services
