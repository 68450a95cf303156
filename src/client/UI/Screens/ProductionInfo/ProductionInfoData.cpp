/*
 * Assembles the dialog's data for one generator in its constructor: statistic rows, price rows
 * and, given a researcher, the card data and manager block. Each disposable part is also put in
 * one shared list as it is made, so Dispose releases them together while the vectors and pointers
 * keep the objects readable.
 */
#include "UI/Screens/ProductionInfo/ProductionInfoData.h"

#include "UI/Screens/ProductionScreen/GeneratorPriceTooltipData.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace UI::Screens::ProductionInfo {

namespace {
// Disposing through the list releases a row's subscriptions; the row itself stays readable.
template <typename T>
Platform::Rx::Subscription DisposeOf(std::shared_ptr<T> disposable) {
    return Platform::Rx::Subscription([kept = std::move(disposable)] { kept->Dispose(); });
}
}  // namespace

ProductionInfoData::ProductionInfoData(std::shared_ptr<const Generator> generator,
                                       const Models::Managers::ICardDataFactory* cardDataFactory,
                                       const std::shared_ptr<GameLogic::Modules::Resource::IResourceModule>& resourceModule,
                                       std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher,
                                       ManagerInfoData::UpgradeAction upgrade)
    : _generator(Platform::NotNull(std::move(generator), "generator")) {
    // Called in the body because CreateBonuses adds to _disposableList, which is declared last and
    // would not exist yet in the initializer list.
    _bonuses = CreateBonuses(*_generator);
    _price = ProductionScreen::GeneratorPriceTooltipData::CreateRows(*_generator, Platform::NotNull(resourceModule, "resourceModule"));
    for (const auto& row : _price) _disposableList += DisposeOf(row);
    if (!researcher) return;
    if (!cardDataFactory) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'cardDataFactory')");
    // The card data must be made before the researcher is moved into the manager data below, which
    // also shares the card.
    _cardData = cardDataFactory->Create(researcher);
    _disposableList += DisposeOf(_cardData);
    // Held by its concrete type until its disposal is registered, because _managerData has the
    // type of the view's interface.
    auto managerData = std::make_shared<ManagerInfoData>(std::move(researcher), _generator->Id(), _cardData, std::move(upgrade));
    _disposableList += DisposeOf(managerData);
    _managerData = std::move(managerData);
}

std::vector<std::shared_ptr<IBonusItemData>> ProductionInfoData::CreateBonuses(const Generator& generator) {
    std::vector<std::shared_ptr<IBonusItemData>> bonuses;
    for (auto type : BonusTypes) {
        auto row = std::make_shared<BonusItemData>(type, generator.Status().Stats());
        _disposableList += DisposeOf(row);
        bonuses.push_back(std::move(row));
    }
    return bonuses;
}

void ProductionInfoData::Dispose() { _disposableList.Dispose(); }

}  // namespace UI::Screens::ProductionInfo
