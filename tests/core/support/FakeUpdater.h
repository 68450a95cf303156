#pragma once

// A frame driver that a test steps by hand: Frame(dt) raises OnUpdate, then OnUpdateWithDelta,
// as the engine's frame updater does once per frame.

#include <functional>

#include "GameLogic/Common/Updater/IUpdater.h"
#include "rx/Event.h"

namespace CoreTests {

class FakeUpdater final : public GameLogic::Common::Updater::IUpdater {
public:
    Platform::Rx::Subscription SubscribeOnUpdate(std::function<void()> handler) override {
        return _onUpdate.Subscribe(std::move(handler));
    }
    Platform::Rx::Subscription SubscribeOnUpdateWithDelta(std::function<void(float)> handler) override {
        return _onUpdateWithDelta.Subscribe(std::move(handler));
    }

    void Frame(float deltaTime) {
        _onUpdate.Raise();
        _onUpdateWithDelta.Raise(deltaTime);
    }

    std::size_t UpdateHandlerCount() const { return _onUpdate.HandlerCount(); }
    std::size_t DeltaHandlerCount() const { return _onUpdateWithDelta.HandlerCount(); }

private:
    Platform::Rx::Event<> _onUpdate;
    Platform::Rx::Event<float> _onUpdateWithDelta;
};

}  // namespace CoreTests
