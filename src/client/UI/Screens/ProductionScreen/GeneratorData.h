#pragma once

// GeneratorData: what one generator row binds to: the progress data with the buy button, the
// produce and science controls, the manager card and the locked state. A generator without a
// manager has no card data (CardData() is empty; the row hides its card). The card action is
// called with the generator's id, not the researcher's. Dispose (also in the destructor)
// releases the progress data, the control block and the card data.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Generators/Generator.h"
#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Science/IGeneratorScienceCollector.h"
#include "UI/Screens/ProductionScreen/GeneratorCardData.h"
#include "UI/Screens/ProductionScreen/GeneratorControlBlock.h"
#include "UI/Screens/ProductionScreen/GeneratorProgressData.h"
#include "UI/Screens/ProductionScreen/LockedData.h"
#include "Utils/MessageBus/IMessageBus.h"

namespace UI::Screens::ProductionScreen {

class IGeneratorData : public Platform::Rx::IDisposable {
public:
    virtual const TypedEntities::ItemId& Id() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const = 0;
    virtual const IGeneratorLockedData& LockedData() const = 0;
    virtual IGenerationProgressData& ProgressData() = 0;
    // Empty for a generator without a manager.
    virtual IGeneratorCardData* CardData() = 0;
    virtual IGeneratorControlBlockData& ControlBlockData() = 0;
};

class GeneratorData final : public IGeneratorData {
public:
    using CardAction = std::function<void(const TypedEntities::ItemId&)>;

    // researcher may be empty (no manager); other empty pointers are an ArgumentNullError.
    GeneratorData(TypedEntities::ItemId softItem, std::shared_ptr<GameLogic::Modules::Generators::Generator> generator,
                  std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule,
                  std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher,
                  GameLogic::Modules::Science::IGeneratorScienceCollector& collector,
                  const Platform::Rx::IReadOnlyReactiveProperty<double>& purchaseMultiplier, CardAction onCardClick,
                  GeneratorProgressData::PurchaseCallback purchaseDecorator,
                  std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus);
    GeneratorData(const GeneratorData&) = delete;
    GeneratorData& operator=(const GeneratorData&) = delete;
    ~GeneratorData() override { Dispose(); }

    const TypedEntities::ItemId& Id() const override { return _generator->Id(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return _generator->Status().IsVisible(); }
    const IGeneratorLockedData& LockedData() const override { return _lockedData; }
    IGenerationProgressData& ProgressData() override { return *_progressData; }
    IGeneratorCardData* CardData() override { return _cardData.get(); }
    IGeneratorControlBlockData& ControlBlockData() override { return *_controlBlock; }
    const std::shared_ptr<GameLogic::Modules::Resource::IResourceModule>& ResourceModule() const { return _resourceModule; }
    void Dispose() override;

private:
    std::shared_ptr<GameLogic::Modules::Generators::Generator> _generator;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resourceModule;
    std::unique_ptr<GeneratorProgressData> _progressData;
    std::unique_ptr<GeneratorControlBlock> _controlBlock;
    std::unique_ptr<GeneratorCardData> _cardData;
    ProductionScreen::LockedData _lockedData;
};

}  // namespace UI::Screens::ProductionScreen
