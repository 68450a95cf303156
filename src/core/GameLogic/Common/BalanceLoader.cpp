/*
 * Builds a new balance from the resources and puts it in the shared provider, from which
 * StateLoader later reads it.
 */
#include "GameLogic/Common/BalanceLoader.h"

#include <utility>

#include "Balance/TestBalanceCreator.h"
#include "errors/NotNull.h"

namespace GameLogic::Common {

BalanceLoader::BalanceLoader(std::shared_ptr<IBalanceProvider> balanceProvider)
    : _balanceProvider(Platform::NotNull(std::move(balanceProvider), "balanceProvider")) {}

void BalanceLoader::Load(const Platform::IResourceFolder& resources) {
    // The balance is complete before SetBalance runs, so a throw while building leaves the
    // provider untouched.
    _balanceProvider->SetBalance(
        std::make_shared<Balance::GameBalance>(Balance::TestBalanceCreator::CreateTestBalance(resources)));
}

}  // namespace GameLogic::Common
