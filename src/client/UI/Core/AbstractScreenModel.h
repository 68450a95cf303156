#pragma once

// AbstractScreenModel: the base of the tab screens' models. It keeps the manager that bound it
// (weakly: empty before the first bind and once the scene's manager is gone).

#include <utility>

#include "UI/Core/IUIManager.h"
#include "UI/Core/IUIModel.h"

namespace UI::Core {

class AbstractScreenModel : public IUIModel {
public:
    void SetManager(Platform::Engine::WeakRef<IUIManager> manager) override { _uiManager = std::move(manager); }

protected:
    Platform::Engine::WeakRef<IUIManager> _uiManager;
};

}  // namespace UI::Core
