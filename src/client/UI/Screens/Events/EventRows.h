#pragma once

// What both event tables do with their rows: copy them out and release them.

#include <memory>
#include <vector>

#include "UI/Screens/Events/EventListItemData.h"

namespace UI::Screens::Events::EventRows {

inline std::vector<std::shared_ptr<Views::IEventListItemData>> Copy(const std::vector<std::shared_ptr<EventListItemData>>& rows) {
    return {rows.begin(), rows.end()};
}

inline void Release(std::vector<std::shared_ptr<EventListItemData>>& rows) {
    for (auto& row : rows) row->Dispose();
    rows.clear();
}

}  // namespace UI::Screens::Events::EventRows
