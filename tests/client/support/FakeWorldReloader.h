#pragma once

// FakeWorldReloader: the world graph's reloader, standing in the main world unless a test moves it.
// LoadWorld only moves the current world; a test raises Reset itself.

#include <utility>

#include "Initialization/IWorldReloader.h"
#include "rx/Event.h"

namespace Support {

class FakeWorldReloader final : public Initialization::IWorldReloader {
public:
    TypedEntities::WorldId WorldId() const override { return Current; }
    Platform::Rx::Event<>& OnWorldReset() override { return Reset; }
    void LoadWorld(TypedEntities::WorldId worldId) override { Current = std::move(worldId); }

    TypedEntities::WorldId Current = TypedEntities::WorldId::Main();
    Platform::Rx::Event<> Reset{"FakeWorldReloader.OnWorldReset"};
};

}  // namespace Support
