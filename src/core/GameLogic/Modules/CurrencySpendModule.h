#pragma once

// Spends the soft or the hard currency of the balance; any other id is an ArgumentError
// "Expected one of Ids: [hard, soft]". When too little is held nothing is spent and the result names
// the shortfall.

#include <memory>

#include "Balance/MiscData.h"
#include "GameLogic/Modules/ICurrencySpendModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"

namespace GameLogic::Modules {

class CurrencySpendModule final : public ICurrencySpendModule {
public:
    // Empty arguments are an ArgumentNullError.
    CurrencySpendModule(std::shared_ptr<const Balance::MiscData> miscData,
                        std::shared_ptr<Resource::IResourceModule> resourceModule);

    SpendResult TrySpend(const Balance::ItemQuantity& currency) override;

private:
    std::shared_ptr<const Balance::MiscData> _miscData;
    std::shared_ptr<Resource::IResourceModule> _resourceModule;
};

}  // namespace GameLogic::Modules
