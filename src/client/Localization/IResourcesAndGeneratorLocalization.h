#pragma once

// IResourcesAndGeneratorLocalization: industry names ("industry." + id + ".name") and item texts
// ("item." + id + ".name", ".desc", ".action", ".actioning"). Each builder makes the key and
// returns a new live text of it.

#include <memory>
#include <string>

#include "TypedEntities/ItemId.h"

namespace UI::Text {
class ILocale;
}

namespace Localization {

class IResourcesAndGeneratorLocalization {
public:
    virtual ~IResourcesAndGeneratorLocalization() = default;

    virtual std::shared_ptr<UI::Text::ILocale> GetIndustryName(const TypedEntities::ItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetResourceName(const TypedEntities::ItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetResourceDescription(const TypedEntities::ItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetResourceAction(const TypedEntities::ItemId& id) = 0;
    virtual std::shared_ptr<UI::Text::ILocale> GetResourceActioning(const TypedEntities::ItemId& id) = 0;
};

}  // namespace Localization
