/*
 * Shows the rank rows through the row list and follows the table's rebuild event. Init and each
 * rebuild only re-bind the rows; the scroll position is set on enabling alone, from the count of
 * active rows and the height of one row.
 */
#include "UI/Screens/Events/EventProgressView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"

namespace UI::Screens::Events {

EventProgressView::EventProgressView(Platform::Ui::RectTransform& container, EventRowList::RowFactory itemPrefab)
    : _rows(container, std::move(itemPrefab)) {}

void EventProgressView::Init(std::shared_ptr<IEventProgress> data) {
    _invalidated.Dispose();
    _data = std::move(data);
    if (!_data) return;
    _invalidated = _data->Invalidated().Subscribe([this] { OnUpdateData(); });
    // The event reports later rebuilds only, so the rows already in the table are shown here.
    OnUpdateData();
}

void EventProgressView::OnUpdateData() {
    if (_data) _rows.Show(_data->Items(), false);
}

void EventProgressView::OnEnable() { ScrollToReached(); }

void EventProgressView::ScrollToReached() {
    auto* container = _rows.Container();
    if (!container || !_data) return;
    int reached = 0;
    // Counts active rows, skipping null ones; the offset below is right only while reached ranks
    // precede the others. With 3 reached and a pitch of 108 the list moves by 216, putting the
    // third row on top.
    for (const auto& row : _data->Items()) reached += row && row->IsActive().Value();
    // With no rank reached the table opens at its first row.
    container->SetAnchoredPosition({container->AnchoredPosition().X, RowPitch() * static_cast<float>(std::max(0, reached - 1))});
}

float EventProgressView::RowPitch() const {
    auto* container = _rows.Container();
    if (!container) return 0.0f;
    float spacing = 0.0f;
    if (auto* group = container->Owner().GetComponent<Platform::Ui::VerticalLayoutGroup>()) spacing = group->Spacing();
    // The first row view stands for all of them, so rows are taken to be equally tall.
    for (auto* child : container->Children())
        if (child->Owner().GetComponent<Views::EventListItem>()) return child->SizeDelta().Y + spacing;
    return 0.0f;
}

void EventProgressView::Dispose() {
    _invalidated.Dispose();
    _rows.Release();
    _data.reset();
}

}  // namespace UI::Screens::Events
