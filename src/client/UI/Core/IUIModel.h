#pragma once

// IUIModel: a screen's model. The screen manager hands itself to a model it binds; the model
// keeps it weakly, since models live in the world's screen container and the manager in the scene.
// IUiDialogModel: a dialog's model, which closes its dialog.

#include "engine/WeakRef.h"

namespace UI::Core {

class IUIManager;

class IUIModel {
public:
    virtual ~IUIModel() = default;
    virtual void SetManager(Platform::Engine::WeakRef<IUIManager> manager) = 0;
};

class IUiDialogModel {
public:
    virtual ~IUiDialogModel() = default;
    virtual void Close() = 0;
};

}  // namespace UI::Core
