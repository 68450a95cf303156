/*
 * Makes the item of each researcher and puts both the items' release and the level subscriptions
 * into one disposable list, so a single Dispose ends all of them.
 */
#include "UI/Models/Managers/ManagersScreenData.h"

#include "errors/NotNull.h"

namespace UI::Models::Managers {

ManagersScreenData::ManagersScreenData(
    const std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule>& researchersModule,
    const ICardDataFactory& cardDataFactory, ManagerItemData::ClickAction onSelect) {
    const auto& researchers = Platform::NotNull(researchersModule, "researchersModule")->Researchers();
    for (const auto& researcher : researchers) {
        auto item = std::make_shared<ManagerItemData>(researcher, cardDataFactory, onSelect);
        // The lambda copies the shared pointer, so it must be made before item is moved into the
        // vector below.
        _disposableList += Platform::Rx::Subscription([item] { item->Dispose(); });
        _managers.push_back(std::move(item));
    }
    // The first value arrives while nobody listens yet; each later one is a level change.
    for (const auto& researcher : researchers)
        _disposableList += researcher->Level().Subscribe([this](const TypedEntities::Level&) {
            if (_refreshed.HandlerCount() > 0) _refreshed.Raise();
        });
}

}  // namespace UI::Models::Managers
