#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ResearcherData.h"
#include "GameLogic/Modules/Gacha/GachaStats.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Researchers/Researcher.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "GameLogic/Modules/Trade/TradeStats.h"
#include "PlayerState/Researchers/ResearcherStorage.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Researchers {

// Builds every researcher of the balance and keeps each one's contribution in the world's
// statistics: whenever a researcher's level becomes L > 0, its buff of level L is patched, with
// the researcher's id as source, into every target it lists — production statistics, chest
// statistics by table or trade statistics, as its mode gives. A later level replaces the earlier
// patch; levels never go down, so nothing is withdrawn. A target that a processor does not hold
// is skipped there with a warning.
class ResearchersModule final : public IResearchersModule {
public:
    using ProductionProcessor = Stats::IStatsProcessor<TypedEntities::ItemId, Generators::Stats::ProductionStats>;
    using GachaProcessor = Stats::IStatsProcessor<TypedEntities::ItemId, Gacha::GachaStatsRef>;
    using TradeProcessor = Stats::IStatsProcessor<TypedEntities::ItemId, Trade::TradeStats>;

    // Absent tables are empty. A researcher without a saved record or without rank data of its
    // rarity is a KeyNotFoundError; without MiscData (the soft currency) an InvalidOperationError
    // when there is any researcher; the researchers' own failures pass through.
    ResearchersModule(std::shared_ptr<const std::vector<Balance::ResearcherData>> researchers,
                      std::shared_ptr<const std::vector<Balance::ResearcherRankData>> rankData,
                      std::shared_ptr<PlayerState::Researchers::ResearcherStorage> storage,
                      std::shared_ptr<Resource::IResourceModule> resources, std::shared_ptr<Rank::IRankModule> rankModule,
                      std::shared_ptr<const Balance::MiscData> miscData, std::shared_ptr<ProductionProcessor> production,
                      std::shared_ptr<GachaProcessor> gacha, std::shared_ptr<TradeProcessor> trade);
    ResearchersModule(const ResearchersModule&) = delete;
    ResearchersModule& operator=(const ResearchersModule&) = delete;
    ~ResearchersModule() override;

    std::shared_ptr<IResearcher> GetResearcherForItem(const TypedEntities::ItemId& item) const override;
    std::shared_ptr<IResearcher> GetResearcher(const TypedEntities::ItemId& id) const override;
    bool TryGetResearcher(const TypedEntities::ItemId& id, std::shared_ptr<IResearcher>& researcher) const override;
    const std::vector<std::shared_ptr<IResearcher>>& Researchers() const override { return _list; }

    // The id of the first record, in balance order, of mode GenManagerAndSpeedMult that targets
    // `item`; ItemId::Invalid when there is none.
    TypedEntities::ItemId GetResearcherForGenerator(const TypedEntities::ItemId& item) const;

private:
    void Patch(const Researcher& researcher, TypedEntities::Level level);

    // What the subscriptions use comes first, so that it is destroyed after them.
    std::shared_ptr<const std::vector<Balance::ResearcherData>> _balance;
    std::shared_ptr<ProductionProcessor> _production;
    std::shared_ptr<GachaProcessor> _gacha;
    std::shared_ptr<TradeProcessor> _trade;
    std::map<TypedEntities::ItemId, std::shared_ptr<Researcher>> _researchers;
    std::vector<std::shared_ptr<IResearcher>> _list;  // balance order
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Researchers
