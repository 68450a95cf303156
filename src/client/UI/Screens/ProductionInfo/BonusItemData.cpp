/*
 * Turns each value of a source property into the number for one fixed stat type and pushes it into
 * _value, so watchers of Value() follow the source.
 */
#include "UI/Screens/ProductionInfo/BonusItemData.h"

#include "UI/Extensions/ModTypeExt.h"

namespace UI::Screens::ProductionInfo {

using UI::Extensions::ModTypeExt;

BonusItemData::BonusItemData(
    Balance::ResearcherModeType type,
    const Platform::Rx::IReadOnlyReactiveProperty<GameLogic::Modules::Generators::Stats::ProductionStats>& stats)
    : _type(type) {
    _disposableList += stats.Subscribe([this](const GameLogic::Modules::Generators::Stats::ProductionStats& value) {
        _value.Set(ModTypeExt::GetGeneratorStatValue(_type, value));
    });
}

BonusItemData::BonusItemData(
    Balance::ResearcherModeType type,
    const Platform::Rx::IReadOnlyReactiveProperty<GameLogic::Modules::Researchers::ResearcherBuff>& buff)
    : _type(type) {
    // Capturing this is sound because the object cannot be copied and its destructor drops the
    // subscription.
    _disposableList += buff.Subscribe([this](const GameLogic::Modules::Researchers::ResearcherBuff& value) {
        if (auto stat = ModTypeExt::TryGetModTypeValue(_type, value)) _value.Set(*stat);
    });
}

}  // namespace UI::Screens::ProductionInfo
