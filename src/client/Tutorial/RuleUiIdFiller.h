#pragma once

// RuleUiIdFiller: gives its marker the id its rule ("card_{0}") makes of run-time arguments, so
// that one element per shown item (a card, a generator) can be addressed. A rule that does not
// take the arguments is logged and leaves the marker as it was.

#include <string>

#include "Tutorial/AbstractUiIdFiller.h"
#include "log/EngineLog.h"
#include "text/Format.h"

namespace Tutorial {

class RuleUiIdFiller final : public AbstractUiIdFiller {
public:
    RuleUiIdFiller(UiIdMarker& marker, std::string rule) : AbstractUiIdFiller(marker), _rule(std::move(rule)) {}

    const std::string& Rule() const { return _rule; }

    template <typename... Args>
    void FillId(const Args&... args) {
        std::string id;
        try {
            id = Platform::Text::Format(_rule, args...);
        } catch (const std::exception& error) {
            Platform::EngineLog::Error("The UI id rule '" + _rule + "' failed: " + error.what());
            return;
        }
        SetMarkerId(id);
    }

private:
    std::string _rule;
};

}  // namespace Tutorial
