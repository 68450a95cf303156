#pragma once

#include <memory>

#include "GameLogic/Common/IBalanceProvider.h"
#include "GameLogic/Common/IStateProvider.h"
#include "time/IClock.h"

namespace GameLogic::Common {

// Makes a new player state of the provider's balance (StateFactory::CreateNewState) and hands it
// to the state provider.
class StateLoader final {
public:
    // An empty provider is an ArgumentNullError.
    StateLoader(std::shared_ptr<IBalanceProvider> balanceProvider, std::shared_ptr<IStateProvider> stateProvider);

    // Without a balance in the provider an InvalidOperationError.
    void Load(const Platform::IClock& clock);

private:
    std::shared_ptr<IBalanceProvider> _balanceProvider;
    std::shared_ptr<IStateProvider> _stateProvider;
};

}  // namespace GameLogic::Common
