#pragma once

// IStoreLocalization: store item texts, "store." + id + ".name" and ".desc". Each builder makes the
// key and returns a new live text of it.

#include <memory>
#include <string>

#include "TypedEntities/StoreItemId.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IStoreLocalization {
public:
    virtual ~IStoreLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetStoreItemName(const TypedEntities::StoreItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetStoreItemDescription(const TypedEntities::StoreItemId& id) = 0;
};

}  // namespace Localization
