/*
 * Assembles the parts of one generator row around a shared generator and passes them their
 * dependencies. The progress data and control block always exist after construction, while the
 * card data depends on a researcher being given. The collector and the purchase multiplier come in
 * as references, so their owner must keep them alive while the row data is in use.
 */
#include "UI/Screens/ProductionScreen/GeneratorData.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

// Members initialise in declaration order, so both pointers are checked and stored before the
// parts are built from them; the parameters themselves are already moved from by then.
GeneratorData::GeneratorData(TypedEntities::ItemId softItem, std::shared_ptr<GameLogic::Modules::Generators::Generator> generator,
                             std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule,
                             std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher,
                             GameLogic::Modules::Science::IGeneratorScienceCollector& collector,
                             const Platform::Rx::IReadOnlyReactiveProperty<double>& purchaseMultiplier,
                             CardAction onCardClick, GeneratorProgressData::PurchaseCallback purchaseDecorator,
                             std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _generator(Platform::NotNull(std::move(generator), "generator")),
      _resourceModule(Platform::NotNull(std::move(resourceModule), "resourceModule")),
      _progressData(std::make_unique<GeneratorProgressData>(_generator, _resourceModule, purchaseMultiplier,
                                                            std::move(purchaseDecorator), std::move(messageBus))),
      _controlBlock(std::make_unique<GeneratorControlBlock>(std::move(softItem), _generator, collector)),
      _lockedData(_generator) {
    if (researcher) {
        // The wrapper ignores the researcher id it receives and passes on the generator id, copied
        // into the lambda.
        _cardData = std::make_unique<GeneratorCardData>(
            std::move(researcher), [id = _generator->Id(), onCardClick = std::move(onCardClick)](const TypedEntities::ItemId&) {
                if (onCardClick) onCardClick(id);
            });
    }
}

void GeneratorData::Dispose() {
    _progressData->Dispose();
    _controlBlock->Dispose();
    // Empty for a generator without a manager, unlike the two parts above.
    if (_cardData) _cardData->Dispose();
}

}  // namespace UI::Screens::ProductionScreen
