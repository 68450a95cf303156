#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Industries/IIndustriesStateWrap.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Industries/Industry.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Industries {

// Disposed with the world: Dispose disposes every industry, which releases its conditions. The
// industries stay readable (ids, items, last values) for whatever is torn down after the module.
class IndustryModule final : public IIndustryModule, public Platform::Rx::IDisposable {
public:
    // One industry per balance record, in order; an absent table is empty. Two records with one id
    // are an ArgumentError.
    IndustryModule(std::shared_ptr<const std::vector<Balance::IndustryData>> industries,
                   std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::IConditionModule> conditions,
                   std::shared_ptr<IIndustriesStateWrap> unlockedIndustries,
                   std::shared_ptr<Resource::IResourceModule> resources);
    IndustryModule(const IndustryModule&) = delete;
    IndustryModule& operator=(const IndustryModule&) = delete;

    const std::vector<TypedEntities::ItemId>& Industries() const override { return _ids; }
    IIndustry& GetIndustry(const TypedEntities::ItemId& id) const override;
    // Draws from the engine's random source.
    IIndustry& GetRandomUnlockedIndustry() const override;
    // The first industry that produces the item, or empty.
    IIndustry* GetIndustryForResource(const TypedEntities::ItemId& itemId) const;
    void Dispose() override;

private:
    std::vector<TypedEntities::ItemId> _ids;
    std::vector<std::unique_ptr<Industry>> _industries;  // in balance order
    std::unordered_map<TypedEntities::ItemId, Industry*> _byId;
};

}  // namespace GameLogic::Modules::Industries
