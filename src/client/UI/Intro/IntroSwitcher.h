#pragma once

// IntroSwitcher: a sequence of video clips that can open a scene, played through players used in
// turn so that the next clip is prepared on the next player while the current one plays.
//
// At its start it listens to every player's loop point, plays the first item on the first
// player and hides the scene's screen manager. Playing an item: the current player draws into the
// target texture and plays, looping exactly when the item's IsLoop (the item then waits: its clip
// loops until released); the item's overlay shows; its button, when it has one, releases it at
// once; "PlayItem <clip>" goes to the engine log. Then the next item is prepared on the next
// player (stopped, given its clip and looping flag, prepared, detached from the texture); with
// one player there is no other player to prepare on, so the next clip is given to that player
// when the current one ends.
// At the current player's loop point ("Loop point reached at <clip>"): a waiting item loops on;
// otherwise the player stops, the next player becomes current, the item's overlay hides and the
// next item plays. After the last one the screens show again, "Intro_watched" = 1 is stored (and
// the store saved) and the switcher destroys its own object. Without items or players it shows
// the screens again and ends, storing nothing.
// While an item without a button waits, each press of the primary pointer turns the overlay's
// page (Locales); the press after the last page (the first press without pages) hides the overlay
// and releases the item, which moves on at its next loop point.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/VideoPlayer.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Services {
class IKeyValueStore;
}

namespace UI::Intro {

class IntroSwitcher final : public Platform::Engine::Component {
public:
    static constexpr const char* WatchedKey = "Intro_watched";

    struct IntroItem {
        Platform::Engine::VideoClip Clip;
        bool IsLoop = false;
        Platform::Engine::GameObject* UI = nullptr;
        Platform::Ui::Button* Btn = nullptr;
        std::vector<std::string> Locales;
        std::string Label;  // template data
        bool IsGDPR = false;  // template data
    };

    struct Parts {
        std::vector<IntroItem> Items;
        std::vector<Platform::Engine::VideoPlayer*> Players;
        Platform::Engine::RenderTexture* TargetRT = nullptr;
    };

    // Throws ArgumentNullError for an empty store.
    IntroSwitcher(Parts parts, std::shared_ptr<Platform::Services::IKeyValueStore> store);

    std::size_t VideoIndex() const { return _videoIndex; }
    std::size_t LocaleIndex() const { return _localeIndex; }
    bool WaitClick() const { return _waitClick; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    struct Item {
        Platform::Engine::VideoClip Clip;
        bool IsLoop = false;
        Platform::Engine::WeakRef<Platform::Engine::GameObject> UI;
        Platform::Engine::WeakRef<Platform::Ui::Button> Btn;
        std::vector<std::string> Locales;
    };

    Platform::Engine::VideoPlayer* Player(std::size_t index) const;
    void PlayItem();
    void PrepareNext();
    void LoopPointReached(Platform::Engine::VideoPlayer& player);
    // `watched`: every item was played, which is stored.
    void Finish(bool watched);

    std::vector<Item> _items;
    std::vector<Platform::Engine::WeakRef<Platform::Engine::VideoPlayer>> _players;
    Platform::Engine::RenderTexture* _targetRT;
    std::shared_ptr<Platform::Services::IKeyValueStore> _store;
    std::size_t _videoIndex = 0;
    std::size_t _playerIndex = 0;
    std::size_t _localeIndex = 0;
    bool _waitClick = false;
    bool _hasBtn = false;
    bool _finished = false;
    std::int64_t _pressFrame = -1;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _uiManager;
    Platform::Rx::DisposableList _subscriptions;
    Platform::Rx::Subscription _buttonClick;
};

}  // namespace UI::Intro
