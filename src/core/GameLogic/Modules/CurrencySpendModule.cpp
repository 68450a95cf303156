/*
 * Pays a price in one of the two currencies that the balance's misc data names, comparing the held
 * amount with the price and taking it from the resource module only when it covers the price in
 * full.
 */
#include "GameLogic/Modules/CurrencySpendModule.h"

#include "errors/Error.h"
#include "text/Format.h"

namespace GameLogic::Modules {

CurrencySpendModule::CurrencySpendModule(std::shared_ptr<const Balance::MiscData> miscData,
                                         std::shared_ptr<Resource::IResourceModule> resourceModule)
    : _miscData(std::move(miscData)), _resourceModule(std::move(resourceModule)) {
    if (!_miscData) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'miscData')");
    if (!_resourceModule) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'resourceModule')");
}

SpendResult CurrencySpendModule::TrySpend(const Balance::ItemQuantity& currency) {
    if (currency.Resource() != _miscData->HardCurrencyId && currency.Resource() != _miscData->SoftCurrencyId) {
        throw Platform::ArgumentError(Platform::Text::Format("Expected one of Ids: [{0}, {1}]",
                                                             _miscData->HardCurrencyId.Value().value_or(""),
                                                             _miscData->SoftCurrencyId.Value().value_or("")));
    }
    const auto held = _resourceModule->GetFlatAmount(currency.Resource());
    // The result names what is still lacking, not the price: with 30 held and a price of 50 it is
    // {false, 20}. Holding exactly the price is enough, since only a smaller amount stops here.
    if (held < currency.Qty()) return {false, Balance::ItemQuantity{currency.Resource(), currency.Qty() - held}};
    _resourceModule->TrySpend(currency.Resource(), currency.Qty());
    return {true, std::nullopt};
}

}  // namespace GameLogic::Modules
