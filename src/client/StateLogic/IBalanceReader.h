#pragma once

// IBalanceReader: where the previous generation's start-up took its config database from.

#include <memory>

#include "Logic/Models/Base/IModelDatabase.h"
#include "engine/Task.h"

namespace StateLogic {

class IBalanceReader {
public:
    virtual ~IBalanceReader() = default;

    virtual Platform::Engine::Task<std::shared_ptr<Logic::Models::Base::IModelDatabase>> GetModels() = 0;
};

}  // namespace StateLogic
