/*
 * Keeps two stores in step: _views maps a mission id to its item and row, and _pool holds released
 * rows. Init subscribes to the collection's changes and then shows what it already holds.
 * ShowMission moves a row from the pool, or from the row builder, into _views, and ClearMission
 * moves it back. Rows are held by weak references, so one destroyed elsewhere reads as null.
 */
#include "UI/Screens/ProductionScreen/MissionsView.h"

#include "engine/GameObject.h"
#include "log/EngineLog.h"

namespace UI::Screens::ProductionScreen {

MissionsView::MissionsView(Platform::Ui::RectTransform& container, MakeRow makeRow)
    : _container(&container), _makeRow(std::move(makeRow)) {}

void MissionsView::Init(const Missions& missions) {
    Dispose();
    _disposableList += missions.ObserveAdd().Subscribe([this](const Platform::Rx::CollectionAddEvent<MissionRow>& e) { ShowMission(e.Value); });
    _disposableList += missions.ObserveReplace().Subscribe([this](const Platform::Rx::CollectionReplaceEvent<MissionRow>& e) {
        ClearMission(e.OldValue);
        ShowMission(e.NewValue);
    });
    _disposableList += missions.ObserveRemove().Subscribe(
        [this](const Platform::Rx::CollectionRemoveEvent<MissionRow>& e) { ClearMission(e.Value); });
    for (std::size_t i = 0; i < missions.Count(); ++i) ShowMission(missions.At(i));
}

void MissionsView::ShowMission(const MissionRow& item) {
    if (!item) return;
    const std::string id = item->Id().ToString();
    if (_views.count(id)) {
        Platform::EngineLog::Error("The mission '" + id + "' is shown already; the second row is left out");
        return;
    }
    MissionView* view = nullptr;
    // Drops references to destroyed rows on the way: with a dead entry followed by a live one,
    // both are popped and the second is used.
    while (!view && !_pool.empty()) {
        view = _pool.front().Get();
        _pool.pop_front();
    }
    if (!view) {
        auto* container = _container.Get();
        if (!container || !_makeRow) return;
        view = &_makeRow(*container);
    }
    view->Init(*item);
    view->Owner().SetActive(true);
    _views.emplace(id, std::make_pair(item, Platform::Engine::WeakRef<MissionView>(view)));
}

void MissionsView::ClearMission(const MissionRow& item) {
    if (!item) return;
    const auto found = _views.find(item->Id().ToString());
    if (found == _views.end()) return;
    auto view = found->second.second;
    // When Dispose is the caller, item refers to the shared pointer inside this entry, so it must
    // not be read after the erase.
    _views.erase(found);
    if (auto* live = view.Get()) {
        live->Dispose();
        live->Owner().SetActive(false);
        _pool.push_back(view);
    }
}

void MissionsView::Dispose() {
    // Ends the subscriptions before emptying _views. The loop below finishes because ClearMission
    // finds and erases the entry by the item's id, so the id of a shown mission must not change.
    _disposableList.Dispose();
    while (!_views.empty()) ClearMission(_views.begin()->second.first);
}

MissionView* MissionsView::ViewOf(const std::string& missionId) const {
    const auto found = _views.find(missionId);
    return found == _views.end() ? nullptr : found->second.second.Get();
}

}  // namespace UI::Screens::ProductionScreen
