#pragma once

// IGachaLocalization: chest texts, "chest." + id + ".name" and ".desc". Each builder makes the key
// and returns a new live text of it.

#include <memory>
#include <string>

#include "TypedEntities/ItemId.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IGachaLocalization {
public:
    virtual ~IGachaLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetChestName(const TypedEntities::ItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetChestDescription(const TypedEntities::ItemId& id) = 0;
};

}  // namespace Localization
