/*
 * Binds table rows to a growing cache of row views, so a rebuild reuses views instead of making
 * them again.
 */
#include "UI/Screens/Events/EventRowList.h"

#include "engine/GameObject.h"
#include "log/EngineLog.h"

namespace UI::Screens::Events {

void EventRowList::Show(const Rows& rows, bool reversed) {
    auto* container = _container.Get();
    if (!container) return;
    while (_cache.size() < rows.size()) _cache.emplace_back(&_factory(*container));
    _shown = 0;
    // Runs over the whole cache, not just the rows, so that views left from a longer table are
    // hidden and unbound.
    for (std::size_t i = 0; i < _cache.size(); ++i) {
        auto* view = _cache[i].Get();
        if (!view) continue;
        const bool shown = i < rows.size();
        view->Owner().SetActive(shown);
        if (!shown) {
            view->Dispose();
            continue;
        }
        // Only reached while i is below the row count, so the reversed index cannot underflow:
        // with 3 rows, i = 0, 1, 2 reads rows 2, 1, 0.
        const auto& row = rows[reversed ? rows.size() - 1 - i : i];
        if (!row) {
            Platform::EngineLog::Error("An event table has an empty row; it is hidden");
            view->Owner().SetActive(false);
            continue;
        }
        view->Init(row);
        ++_shown;
    }
}

void EventRowList::Release() {
    for (auto& entry : _cache)
        if (auto* view = entry.Get()) view->Dispose();
}

}  // namespace UI::Screens::Events
