/*
 * Plays the items as a state machine driven by callbacks: PlayItem starts the current item and
 * prepares the next, LoopPointReached advances the indices and calls PlayItem again, and Finish
 * ends the sequence once. _waitClick is the gate: while it is set, a loop point changes nothing. A
 * button click clears it and calls LoopPointReached directly, whereas Update clears it and leaves
 * the advance to the player's next loop point.
 */
#include "UI/Intro/IntroSwitcher.h"

#include <utility>

#include "UI/Intro/Intro.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "services/IKeyValueStore.h"

namespace UI::Intro {

IntroSwitcher::IntroSwitcher(Parts parts, std::shared_ptr<Platform::Services::IKeyValueStore> store)
    : _targetRT(parts.TargetRT), _store(Platform::NotNull(std::move(store), "store")) {
    for (auto& item : parts.Items)
        _items.push_back({std::move(item.Clip), item.IsLoop, item.UI, item.Btn, std::move(item.Locales)});
    for (auto* player : parts.Players)
        if (player) _players.emplace_back(player);
}

// Wraps the index, so callers may pass the current one plus one: with two players, index 2 gives
// player 0. The result is null without players or when that player is gone.
Platform::Engine::VideoPlayer* IntroSwitcher::Player(std::size_t index) const {
    return _players.empty() ? nullptr : _players[index % _players.size()].Get();
}

void IntroSwitcher::Start() {
    _subscriptions += App().Events().PointerInput().Subscribe([this](const Platform::Engine::PointerEvent& event) {
        if (event.Action == Platform::Engine::PointerAction::Down && event.Button == Platform::Engine::PointerButton::Primary)
            _pressFrame = Platform::Engine::Time::FrameCount();
    });
    for (const auto& weak : _players)
        if (auto* player = weak.Get())
            _subscriptions += player->LoopPointReached().Subscribe([this](Platform::Engine::VideoPlayer& reached) { LoopPointReached(reached); });
    if (auto* manager = FindScreenManager()) _uiManager = *manager;
    if (_items.empty() || !Player(0)) return Finish(false);
    Player(0)->SetClip(_items[0].Clip);
    PlayItem();
    if (auto* manager = _uiManager.Get()) manager->SetActive(false);
}

void IntroSwitcher::PlayItem() {
    const auto& item = _items[_videoIndex];
    auto* player = Player(_playerIndex);
    if (!player) return Finish(false);
    // With one player the next clip could not be prepared ahead: it is given here.
    if (!player->Clip() || *player->Clip() != item.Clip) player->SetClip(item.Clip);
    player->SetTargetTexture(_targetRT);
    player->SetLooping(item.IsLoop);
    player->Play();
    _waitClick = item.IsLoop;
    if (auto* overlay = item.UI.Get()) overlay->SetActive(true);
    _localeIndex = 0;
    _buttonClick.Dispose();
    // Kept as a flag, so pointer presses stay ignored for this item even if its button is
    // destroyed while it plays.
    _hasBtn = item.Btn.Get() != nullptr;
    if (auto* button = item.Btn.Get()) {
        _buttonClick = button->Clicked().Subscribe([this] {
            _waitClick = false;
            if (auto* current = Player(_playerIndex)) LoopPointReached(*current);
        });
    }
    Platform::EngineLog::Info("PlayItem " + item.Clip.Name);
    PrepareNext();
}

void IntroSwitcher::PrepareNext() {
    // With a single player the index below would wrap to the one now playing, and Stop would cut
    // off the current clip.
    if (_videoIndex + 1 >= _items.size() || _players.size() < 2) return;
    auto* next = Player(_playerIndex + 1);
    if (!next) return;
    const auto& item = _items[_videoIndex + 1];
    next->Stop();
    next->SetClip(item.Clip);
    next->SetLooping(item.IsLoop);
    next->Prepare();
    // PlayItem attaches the target texture when this player's turn comes; until then the current
    // player draws there.
    next->SetTargetTexture(nullptr);
}

void IntroSwitcher::LoopPointReached(Platform::Engine::VideoPlayer& player) {
    if (_finished || &player != Player(_playerIndex)) return;
    Platform::EngineLog::Info("Loop point reached at " + (player.Clip() ? player.Clip()->Name : std::string()));
    if (_waitClick) return;
    player.Stop();
    _playerIndex = (_playerIndex + 1) % _players.size();
    // _videoIndex still names the item that just ended, so its overlay must be hidden before the
    // increment below.
    if (auto* overlay = _items[_videoIndex].UI.Get()) overlay->SetActive(false);
    _buttonClick.Dispose();
    ++_videoIndex;
    if (_videoIndex < _items.size()) return PlayItem();
    Finish(true);
}

void IntroSwitcher::Finish(bool watched) {
    if (_finished) return;
    _finished = true;
    _buttonClick.Dispose();
    if (auto* manager = _uiManager.Get()) manager->SetActive(true);
    if (watched) {
        _store->SetInt(WatchedKey, 1);
        _store->Save();
    }
    Owner().Destroy();
}

void IntroSwitcher::Update() {
    if (_finished || !_waitClick || _hasBtn || _pressFrame != Platform::Engine::Time::FrameCount()) return;
    const auto& item = _items[_videoIndex];
    // With three pages, the first two presses raise _localeIndex to 1 and 2, and the third falls
    // through to the release.
    if (_localeIndex + 1 < item.Locales.size()) {
        ++_localeIndex;
        return;
    }
    if (auto* overlay = item.UI.Get()) overlay->SetActive(false);
    _waitClick = false;
}

}  // namespace UI::Intro
