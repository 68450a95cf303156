#pragma once

// LoadLocalizationTask: the app start-up's first task. It waits until the end of the frame in
// which it starts, then makes the localization store over the tables of the context's
// Platform::IResourceFolder (with the crash-reporting service's breadcrumbs when one is bound),
// makes it the store of LocalizationFacade and loads English into it.

#include "Initialization/Core/AsyncInitTask.h"
#include "engine/Routine.h"

namespace Initialization::Tasks {

class LoadLocalizationTask final : public Core::AsyncInitTask {
protected:
    Platform::Engine::Routine OnExecute() override;
};

}  // namespace Initialization::Tasks
