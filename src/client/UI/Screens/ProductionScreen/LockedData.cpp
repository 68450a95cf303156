/*
 * Copies the unlock target once and reads everything else through the generator it holds.
 */
#include "UI/Screens/ProductionScreen/LockedData.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

LockedData::LockedData(std::shared_ptr<const GameLogic::Modules::Generators::Generator> generator)
    : _generator(Platform::NotNull(std::move(generator), "generator")) {
    const auto& condition = _generator->Status().UnlockCondition();
    // A generator without an unlock condition requires zero.
    _requireAmount = condition ? condition->Target() : BigDouble::Zero;
}

}  // namespace UI::Screens::ProductionScreen
