/*
 * Offers the balance and the save to the container, first as whole records and then field by
 * field. It has to run before the battle pass and caravan installers, which look up their config
 * while installing.
 */
#include "GameLogic/Modules/Installers/DataInstaller.h"

namespace GameLogic::Modules::Installers {

void DataInstaller::InstallBalance(Platform::Di::Container& container, const std::shared_ptr<Balance::GameBalance>& balance) {
    container.BindInstance<Balance::GameBalance>(balance);
    InstallAllFields(container, balance);
}

// The state, its Common record and the world's record must all be present, because their fields
// are reached through these pointers without a check.
void DataInstaller::InstallState(Platform::Di::Container& container, const std::shared_ptr<PlayerState::State>& state,
                                 const std::shared_ptr<PlayerState::WorldState>& worldState) {
    container.BindInstance<PlayerState::State>(state);
    container.BindInstance<PlayerState::WorldState>(worldState);
    container.BindInstance<PlayerState::CommonState>(state->Common);
    InstallAllFields(container, state->Common);
    InstallAllFields(container, worldState);
}

}  // namespace GameLogic::Modules::Installers
