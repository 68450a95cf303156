#pragma once

// MissionsView: the mission rows of the production screen over the screen's mission collection.
// A shown mission takes the first released row, or a new one from the row builder; a removed
// mission's row is released, hidden and kept for the next mission; a replaced mission's row goes
// the same way before the new one is shown. A mission id already shown is logged and ignored.
// Init releases the previous binding (its rows return to the pool).

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "UI/Screens/ProductionScreen/MissionView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subscription.h"
#include "ui/RectTransform.h"

namespace UI::Screens::ProductionScreen {

class MissionsView final : public Platform::Engine::Component {
public:
    using MissionRow = std::shared_ptr<Models::ProductionScreen::IMissionItemData>;
    using Missions = Platform::Rx::IReadOnlyReactiveCollection<MissionRow>;
    using MakeRow = std::function<MissionView&(Platform::Ui::RectTransform& container)>;

    MissionsView(Platform::Ui::RectTransform& container, MakeRow makeRow);

    // The collection must outlive the binding.
    void Init(const Missions& missions);
    void ShowMission(const MissionRow& item);
    void ClearMission(const MissionRow& item);
    void Dispose();

    // The row showing a mission id, or null.
    MissionView* ViewOf(const std::string& missionId) const;
    std::size_t PooledCount() const { return _pool.size(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
    MakeRow _makeRow;
    std::map<std::string, std::pair<MissionRow, Platform::Engine::WeakRef<MissionView>>> _views;
    std::deque<Platform::Engine::WeakRef<MissionView>> _pool;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
