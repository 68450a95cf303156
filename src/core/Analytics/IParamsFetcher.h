#pragma once

// IParamsFetcher: adds the parameters that every analytics event carries (the player, the build, the
// rank, the world). The application implements it and hands a new one to the providers at each world
// start.

#include "Analytics/EventParams.h"

namespace NewLogic::Analytics {

class IParamsFetcher {
public:
    virtual ~IParamsFetcher() = default;
    // Sets the common parameters, replacing event parameters of the same keys.
    virtual void FillParams(EventParams& evtParams) = 0;
};

}  // namespace NewLogic::Analytics
