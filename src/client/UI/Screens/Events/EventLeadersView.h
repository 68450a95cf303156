#pragma once

// EventLeadersView: the leaderboard table of the event info dialog: the places, best first (the
// reverse of the table's order), and the player's token bar placed among them, as many places
// above the end as the player has reached. Init follows a table (dropping everything of the
// previous one); each rebuild re-binds the row views in place, hiding those beyond the rows, and
// places the bar again. Whenever the view becomes active the list is moved so that the bar
// stands where the view does.

#include <memory>

#include "UI/Screens/Events/EventRowList.h"
#include "UI/Screens/Events/IEventRows.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "engine/Component.h"
#include "rx/Subscription.h"
#include "ui/Text.h"

namespace UI::Screens::Events {

class EventLeadersView final : public Platform::Engine::Component {
public:
    struct Parts {
        // Holds the rows and the progress panel.
        Platform::Ui::RectTransform& Container;
        EventRowList::RowFactory ItemPrefab;
        Views::Elements::ProgressBarView& Progress;
        Platform::Ui::Text& ProgressBarLabel;
        // A child of the container.
        Platform::Ui::RectTransform& ProgressPanel;
    };

    explicit EventLeadersView(Parts parts);

    void Init(std::shared_ptr<IEventLeaders> data);
    void OnUpdateData();
    void Dispose();

protected:
    void OnEnable() override { _bringPanel = true; }
    void PostLayoutUpdate() override;
    void OnDestroy() override { Dispose(); }

private:
    void PlacePanel();

    EventRowList _rows;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _progress;
    Platform::Engine::WeakRef<Platform::Ui::Text> _progressBarLabel;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _progressPanel;
    std::shared_ptr<IEventLeaders> _data;
    Platform::Rx::DisposableList _disposableList;
    int _completed = 0;
    bool _bringPanel = false;
};

}  // namespace UI::Screens::Events
