#pragma once

#include <memory>

#include "Balance/GameBalance.h"

namespace GameLogic::Common {

// Holds the balance that a tool or test runs on.
class IBalanceProvider {
public:
    virtual ~IBalanceProvider() = default;
    // Empty until one is set.
    virtual std::shared_ptr<Balance::GameBalance> GetBalance() const = 0;
    virtual void SetBalance(std::shared_ptr<Balance::GameBalance> balance) = 0;
};

}  // namespace GameLogic::Common
