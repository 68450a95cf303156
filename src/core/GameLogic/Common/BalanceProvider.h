/*
 * Keeps one balance in memory behind a shared pointer; setting another replaces it, while callers
 * that fetched the earlier one still hold that object.
 */
#pragma once

#include <memory>
#include <utility>

#include "GameLogic/Common/IBalanceProvider.h"

namespace GameLogic::Common {

// One held balance.
class BalanceProvider final : public IBalanceProvider {
public:
    std::shared_ptr<Balance::GameBalance> GetBalance() const override { return _balance; }
    void SetBalance(std::shared_ptr<Balance::GameBalance> balance) override { _balance = std::move(balance); }

private:
    std::shared_ptr<Balance::GameBalance> _balance;
};

}  // namespace GameLogic::Common
