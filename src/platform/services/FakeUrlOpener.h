#pragma once

// FakeUrlOpener: records every address it is asked to open and opens, by the same check as the
// desktop opener, none of them.

#include <string>
#include <string_view>
#include <vector>

#include "services/IUrlOpener.h"
#include "services/UrlOpener.h"

namespace Platform::Services {

class FakeUrlOpener final : public IUrlOpener {
public:
    bool Open(std::string_view address) override {
        Asked.emplace_back(address);
        const bool openable = UrlOpener::IsOpenable(address);
        if (openable) Opened.emplace_back(address);
        return openable;
    }

    std::vector<std::string> Asked;
    std::vector<std::string> Opened;
};

}  // namespace Platform::Services
