/*
 * Creates a fresh player state from the balance held by one provider and stores it in the other,
 * so a balance must be set first, for example by BalanceLoader.
 */
#include "GameLogic/Common/StateLoader.h"

#include <utility>

#include "GameLogic/StateFactory.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Common {

StateLoader::StateLoader(std::shared_ptr<IBalanceProvider> balanceProvider, std::shared_ptr<IStateProvider> stateProvider)
    : _balanceProvider(Platform::NotNull(std::move(balanceProvider), "balanceProvider")),
      _stateProvider(Platform::NotNull(std::move(stateProvider), "stateProvider")) {}

void StateLoader::Load(const Platform::IClock& clock) {
    const auto balance = _balanceProvider->GetBalance();
    // Checked before the dereference below; on this throw the state provider keeps its earlier
    // state.
    if (!balance) throw Platform::InvalidOperationError("No balance to make a new state of");
    _stateProvider->SetState(std::make_shared<PlayerState::State>(StateFactory::CreateNewState(*balance, clock)));
}

}  // namespace GameLogic::Common
