#pragma once

// ShowDialog<T>: shows and binds the given model one frame after it starts (nothing starts it in
// the game yet). A manager that is gone by then shows nothing.

#include <memory>
#include <utility>

#include "Scenarios/AbstractScenario.h"
#include "UI/Core/IUIManager.h"
#include "engine/Waits.h"
#include "engine/WeakRef.h"
#include "errors/NotNull.h"

namespace Modules::Scenarios {

template <typename T>
class ShowDialog final : public ::Scenarios::AbstractScenario {
public:
    // An empty model is an ArgumentNullError.
    ShowDialog(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager, std::shared_ptr<T> model)
        : _uiManager(std::move(uiManager)), _model(Platform::NotNull(std::move(model), "model")) {}

    Platform::Engine::Routine Execute() override {
        co_await Platform::Engine::WaitForNextFrame();
        if (auto* ui = _uiManager.Get()) ui->ShowAndBind(_model);
    }

private:
    Platform::Engine::WeakRef<UI::Core::IUIManager> _uiManager;
    std::shared_ptr<T> _model;
};

}  // namespace Modules::Scenarios
