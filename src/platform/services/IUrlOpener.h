#pragma once

// IUrlOpener: opens a web address in the system browser. Only an absolute http or https address
// without user info is opened (Net::ParseWebAddress); anything else is refused. Open says which.

#include <string_view>

namespace Platform::Services {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    virtual bool Open(std::string_view address) = 0;
};

}  // namespace Platform::Services
