/*
 * Derives ownership from the researcher's level, so level 0 gives false and level 1 gives true.
 */
#include "UI/Screens/ProductionScreen/GeneratorCardData.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

GeneratorCardData::GeneratorCardData(std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher,
                                     CardAction onCard)
    : _researcher(Platform::NotNull(std::move(researcher), "researcher")), _onCard(std::move(onCard)) {
    // The callback writes to this object, so the subscription sits in the list that Dispose
    // releases.
    _disposableList += _researcher->Level().Subscribe(
        [this](const TypedEntities::Level& level) { _isOwned.Set(level >= TypedEntities::Level::One()); });
}

}  // namespace UI::Screens::ProductionScreen
