#pragma once

// IStateSaver: one place a save pass hands its texts to (the local file, the backend).

#include <string>

#include "rx/IDisposable.h"

namespace StateLogic {

class IStateSaver : public Platform::Rx::IDisposable {
public:
    // The state's JSON and its small state's JSON of one save pass.
    virtual void Save(const std::string& state, const std::string& smallState) = 0;
};

}  // namespace StateLogic
