#pragma once

// LoadEventsConfig: reads and checks the weekly events' configuration, the resource
// "Balance/EventsConfig", and binds it in the context for every world that is loaded afterwards.

#include <memory>

#include "Balance/Events/EventsConfig.h"
#include "Initialization/Tasks/LoadAndParseJsonFromResourceTask.h"

namespace Initialization::Tasks {

class LoadEventsConfig final : public LoadAndParseJsonFromResourceTask<Balance::Events::EventsConfig> {
public:
    static constexpr std::string_view ResourcePath = "Balance/EventsConfig";

    LoadEventsConfig() : LoadAndParseJsonFromResourceTask(std::string(ResourcePath)) {}

protected:
    void OnComplete() override {
        _context->BindInstance<Balance::Events::EventsConfig>(std::make_shared<Balance::Events::EventsConfig>(Data()));
    }
};

}  // namespace Initialization::Tasks
