/*
 * Folds the collector's waiting reward and the generator's status into one control state. Every
 * subscription ends in RefreshState, which reads the current values again instead of using the one
 * delivered, so the order of notifications does not matter.
 */
#include "UI/Screens/ProductionScreen/GeneratorControlBlock.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

GeneratorControlBlock::GeneratorControlBlock(TypedEntities::ItemId softItem,
                                             std::shared_ptr<GameLogic::Modules::Generators::Generator> generator,
                                             GameLogic::Modules::Science::IGeneratorScienceCollector& collector)
    : _softItem(std::move(softItem)), _generator(Platform::NotNull(std::move(generator), "generator")), _collector(&collector) {
    // Set once from the balance data; nothing here updates it later.
    _productionTime.Set(_generator->Data().BaseCompletionTime);
    _disposableList += _collector->AmountToCollect().Subscribe([this](const std::optional<Balance::ItemQuantity>& reward) {
        _scienceToCollect.Set(reward ? std::optional<BigDouble>(reward->Qty()) : std::nullopt);
        RefreshState();
    });
    const auto& status = _generator->Status();
    _disposableList += status.Stats().Subscribe([this](const auto&) { RefreshState(); });
    _disposableList += status.EndTime().Subscribe([this](const auto&) { RefreshState(); });
    RefreshState();
}

void GeneratorControlBlock::RefreshState() {
    // The order of the tests is the priority: a waiting reward together with an end time gives
    // Science, and once the reward is gone the same end time gives Produce.
    if (_collector->AmountToCollect().Value().has_value()) {
        _state.Set(ControlState::Science);
    } else if (_generator->Status().EndTime().Value().has_value()) {
        _state.Set(ControlState::Produce);
    } else {
        _state.Set(ControlState::Normal);
    }
}

void GeneratorControlBlock::StartProduce() {
    if (!_generator->IsAutomated()) _generator->StartGeneration();
}

}  // namespace UI::Screens::ProductionScreen
