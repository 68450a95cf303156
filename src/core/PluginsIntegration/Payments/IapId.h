#pragma once

// PluginsIntegration::Payments::IapId: a store product's id as the in-app purchase service knows it.
// Distinct from TypedEntities::IapId, which keys the balance's purchase data and prices. Equality is
// ordinal; JSON and key forms as every string id (the bare text).

#include <functional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace PluginsIntegration::Payments {

class IapId final : public ::TypedEntities::StringId<IapId> {
public:
    static constexpr std::string_view TypeName = "Payments::IapId";
    using StringId::StringId;

    // The id with the empty text.
    static IapId Empty() { return IapId(""); }

    // The id is null or empty.
    bool IsEmpty() const { return !Value().has_value() || Value()->empty(); }
};

}  // namespace PluginsIntegration::Payments

template <>
struct std::hash<PluginsIntegration::Payments::IapId>
    : ::TypedEntities::StringIdHash<PluginsIntegration::Payments::IapId> {};
