#pragma once

namespace GameLogic::Common::Updater {

// A module with work to do every frame. The world's frame driver calls Update once per frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

}  // namespace GameLogic::Common::Updater
