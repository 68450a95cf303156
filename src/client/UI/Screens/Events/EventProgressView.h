#pragma once

// EventProgressView: the rank table of the event info dialog. Init follows a table (dropping the
// previous one's handler) and shows its rows; each rebuild of the table re-binds the row views
// in place, hiding those beyond the rows. Whenever the view becomes active it opens scrolled so
// that the last reached rank is at the top (at the first row while none is reached).

#include <memory>

#include "UI/Screens/Events/EventRowList.h"
#include "UI/Screens/Events/IEventRows.h"
#include "engine/Component.h"
#include "rx/Subscription.h"

namespace UI::Screens::Events {

class EventProgressView final : public Platform::Engine::Component {
public:
    // A row's step is its rectangle's height plus the spacing of the container's layout group.
    EventProgressView(Platform::Ui::RectTransform& container, EventRowList::RowFactory itemPrefab);

    void Init(std::shared_ptr<IEventProgress> data);
    void OnUpdateData();
    void Dispose();

protected:
    void OnEnable() override;
    void OnDestroy() override { Dispose(); }

private:
    void ScrollToReached();

    float RowPitch() const;

    EventRowList _rows;
    std::shared_ptr<IEventProgress> _data;
    Platform::Rx::Subscription _invalidated;
};

}  // namespace UI::Screens::Events
