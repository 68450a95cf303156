#pragma once

// IConditionLocalization: condition texts, "condition." + type in lower case. Each builder makes
// the key and returns a new live text of it.

#include <memory>
#include <string>

#include "Balance/ConditionData.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IConditionLocalization {
public:
    virtual ~IConditionLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetConditionLocale(Balance::ConditionType condition) = 0;
};

}  // namespace Localization
