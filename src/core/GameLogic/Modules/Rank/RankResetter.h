#pragma once

// The main world's rank-up reset. On every rank change after it was made, in this order: each
// resource of the balance marked Resettable back to its StartingQty (balance order), the
// generators, the trades, the science objectives, then the missions module's Reset. Nothing else
// is touched: other resources, unlocked industries, researchers, features and the common state
// stay as they are.
//
// The missions module subscribes to the rank before the reset does (the reset is made after it),
// so the new rank's missions are in place when the reset runs and their counting conditions see it.

#include <memory>
#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Rank {

class RankResetter final : public Platform::Rx::IDisposable {
public:
    // An absent resource table resets no resource; an absent science collector or missions module
    // (a world that has none bound) is left out of the reset.
    RankResetter(std::shared_ptr<IRankModule> rankModule, std::shared_ptr<Science::IScienceCollectModule> scienceCollector,
                 std::shared_ptr<Resource::IResourceModule> resources,
                 std::shared_ptr<Generators::GeneratorsModule> generators, std::shared_ptr<Trade::ITradeModule> tradeModule,
                 std::shared_ptr<Missions::IMissionsModule> missionsModule,
                 std::shared_ptr<const std::vector<Balance::ResourceData>> resourcesBalance);
    RankResetter(const RankResetter&) = delete;
    RankResetter& operator=(const RankResetter&) = delete;
    ~RankResetter() override;

    // Stops reacting to rank changes.
    void Dispose() override;

private:
    void Reset();

    std::shared_ptr<IRankModule> _rankModule;
    std::shared_ptr<Resource::IResourceModule> _resources;
    std::shared_ptr<const std::vector<Balance::ResourceData>> _resourcesBalance;
    std::shared_ptr<Generators::GeneratorsModule> _generators;
    std::shared_ptr<Trade::ITradeModule> _tradeModule;
    std::shared_ptr<Science::IScienceCollectModule> _scienceCollector;
    std::shared_ptr<Missions::IMissionsModule> _missionsModule;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Rank
