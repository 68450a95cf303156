#pragma once

// A player's blob with the config it was made with, held until its reveal time.

#include <memory>

#include "Logic/Models/Base/IModelDatabase.h"
#include "Logic/Player/SavedBlob.h"
#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace Logic::Player {

class PlayerContext;

class ContextSnapshotData final {
public:
    ContextSnapshotData(std::shared_ptr<Models::Base::IModelDatabase> model, SavedBlob player)
        : Player(std::move(player)), Model(std::move(model)) {}

    SavedBlob Player;
    std::shared_ptr<Models::Base::IModelDatabase> Model;
};

class ContextSnapshot final {
public:
    ContextSnapshot(ContextSnapshotData data, ::Platform::DateTime revealTime) : _revealTime(revealTime), _data(std::move(data)) {}

    // A fresh context imported from the snapshot's blob.
    std::shared_ptr<PlayerContext> RevealState() const;
    // The reveal time minus `currentTime` (positive before the reveal).
    ::Platform::TimeSpan GetElapsedTime(::Platform::DateTime currentTime) const { return _revealTime - currentTime; }

private:
    ::Platform::DateTime _revealTime;
    ContextSnapshotData _data;
};

}  // namespace Logic::Player
