#pragma once

namespace GameLogic::Modules {

// Something the rank-up reset starts again.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

}  // namespace GameLogic::Modules
