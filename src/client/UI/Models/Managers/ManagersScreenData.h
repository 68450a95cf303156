#pragma once

// IManagersScreenData / ManagersScreenData: the managers tab's data: one item per researcher of
// the world, in the researchers module's order (the view sorts), made once. Refreshed is raised
// once for every level change of any researcher. Dispose (also in the destructor) releases the
// items and the level subscriptions.

#include <functional>
#include <memory>
#include <vector>

#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "UI/Models/Managers/ManagerItemData.h"
#include "rx/Event.h"

namespace UI::Models::Managers {

class IManagersScreenData {
public:
    virtual ~IManagersScreenData() = default;
    virtual Platform::Rx::Event<>& Refreshed() = 0;
    virtual const std::vector<std::shared_ptr<IManagerItemData>>& Managers() const = 0;
};

class ManagersScreenData final : public IManagersScreenData, public Platform::Rx::IDisposable {
public:
    // Throws ArgumentNullError for an empty module.
    ManagersScreenData(const std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule>& researchersModule,
                       const ICardDataFactory& cardDataFactory, ManagerItemData::ClickAction onSelect);
    ~ManagersScreenData() override { Dispose(); }

    Platform::Rx::Event<>& Refreshed() override { return _refreshed; }
    const std::vector<std::shared_ptr<IManagerItemData>>& Managers() const override { return _managers; }

    void Dispose() override { _disposableList.Dispose(); }

private:
    Platform::Rx::Event<> _refreshed{"Refreshed"};
    std::vector<std::shared_ptr<IManagerItemData>> _managers;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Models::Managers
