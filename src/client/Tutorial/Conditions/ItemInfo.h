#pragma once

// ItemInfo: one item of a HaveItems condition: the amount held (IResourceModule::GetFlatAmount)
// compared with Amount. Compare codes: GEqual 0, Greater 1, Equal 2 (the tolerant equality of big
// numbers), Less 3, LEqual 4; any other code compares false.

#include <memory>

#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Tutorial/Conditions/CompareCode.h"
#include "TypedEntities/ItemId.h"

namespace Tutorial {
struct TutorialContext;
}

namespace Tutorial::Conditions {

class ItemInfo final {
public:
    ::TypedEntities::ItemId ItemId;
    Scripts::Utils::MathUtils::BigDouble Amount;

    void Init(const TutorialContext& ctx);
    void SetResources(std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources) {
        _resources = std::move(resources);
    }
    bool Compare(CompareCode cmp) const;

private:
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resources;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::ItemInfo> {
    using T = Tutorial::Conditions::ItemInfo;
    static constexpr auto List = std::make_tuple(Field("ItemId", &T::ItemId), Field("Amount", &T::Amount));
};
