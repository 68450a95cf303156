#pragma once

// IIApsLocalization: the store's localized price text of each in-app product, kept under the
// product id. A price never set reads "" until SetIapLocale sets it (the purchase adapter does so
// once the store reports itself initialised); the texts expand no nested keys.

#include <memory>
#include <string>

#include "TypedEntities/IapId.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IIApsLocalization {
public:
    virtual ~IIApsLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetIapLocale(const TypedEntities::IapId& iap) = 0;
    virtual void SetIapLocale(const TypedEntities::IapId& iap, const std::string& locale) = 0;
};

}  // namespace Localization
