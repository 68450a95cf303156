/*
 * Gathers what a tab shows when it is built: the unlock cost is copied, while the resource amount
 * is a pointer to the module's own property and so stays current. After that the only value worked
 * out here is the notification count, refreshed whenever a collector's amount changes.
 */
#include "UI/Screens/ProductionScreen/IndustryTabData.h"

#include "errors/Error.h"
#include "log/EngineLog.h"

namespace UI::Screens::ProductionScreen {

IndustryTabData::IndustryTabData(GameLogic::Modules::Science::IScienceCollectModule& scienceCollectModule,
                                 const std::vector<std::shared_ptr<GameLogic::Modules::Generators::Generator>>& generators,
                                 const GameLogic::Modules::Resource::IResourceModule& resourceModule,
                                 GameLogic::Modules::Industries::IIndustry& industry, std::function<void()> onSelect)
    : _industry(&industry), _onSelect(std::move(onSelect)), _resourceAmount(&_noAmount) {
    // The pointer already refers to the zero property, so a failed lookup still leaves
    // ResourceAmount something valid to return.
    try {
        _resourceAmount = &resourceModule.GetResource(industry.ProducingItem());
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error("The industry " + industry.Id().ToString() + " shows no amount: " + error.what());
    }
    const auto& cost = industry.UnlockCost();
    if (!cost.Resource().ToString().empty()) _unlockItem = cost.Resource();
    _unlockPrice = cost.Qty();
    for (const auto& generator : generators) _collectors.push_back(&scienceCollectModule.GetGeneratorCollector(generator->Id()));
    // Subscribing starts only once the list is full, because Recount walks all of it.
    for (auto* collector : _collectors)
        _disposableList += collector->AmountToCollect().Subscribe([this](const auto&) { Recount(); });
}

// Counts afresh instead of adjusting the old number: amounts of 5, none and 2 give 2.
void IndustryTabData::Recount() {
    int waiting = 0;
    for (const auto* collector : _collectors)
        if (collector->AmountToCollect().Value().has_value()) ++waiting;
    _notification.Set(waiting);
}

}  // namespace UI::Screens::ProductionScreen
