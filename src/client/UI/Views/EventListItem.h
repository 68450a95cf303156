#pragma once

// EventListItem: a row of the event screens' leaderboard and progress lists, bound to an
// IEventListItemData: the header, the rank's name, its sub text in the tokens label (shown while
// ShowSubText), the reward's icon (hidden when the reward has none) and text, and a darkening
// cover while the row is not active. Init releases the previous binding; Dispose (also on
// destruction) releases it.

#include <memory>

#include "UI/Views/IEventListItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class RectTransform;
}

namespace UI::Views {

class EventListItem final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    struct Parts {
        Platform::Ui::Text& Header;
        Platform::Ui::Text& RankName;
        Platform::Ui::Text& Tokens;
        Platform::Ui::Image& RewardIcon;
        Platform::Ui::Text& RewardText;
        Platform::Engine::GameObject& Darken;
    };

    explicit EventListItem(Parts parts);

    void Init(std::shared_ptr<IEventListItemData> data);
    void Dispose() override { _disposableList.Dispose(); }

    // Builds the row under `root`: 1000 x 130 units.
    static EventListItem& Build(Platform::Ui::RectTransform& root);

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _header;
    Platform::Engine::WeakRef<Platform::Ui::Text> _rankName;
    Platform::Engine::WeakRef<Platform::Ui::Text> _tokens;
    Platform::Engine::WeakRef<Platform::Ui::Image> _rewardIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _rewardText;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _darken;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Views
