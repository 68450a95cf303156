#pragma once

#include <memory>

#include "GameLogic/Common/IBalanceProvider.h"
#include "resources/IResourceFolder.h"

namespace GameLogic::Common {

// Reads the resource "TestBalance" (TestBalanceCreator) and hands it to the balance provider.
class BalanceLoader final {
public:
    // An empty provider is an ArgumentNullError.
    explicit BalanceLoader(std::shared_ptr<IBalanceProvider> balanceProvider);

    // Fails as TestBalanceCreator does; the provider then keeps what it had.
    void Load(const Platform::IResourceFolder& resources);

private:
    std::shared_ptr<IBalanceProvider> _balanceProvider;
};

}  // namespace GameLogic::Common
