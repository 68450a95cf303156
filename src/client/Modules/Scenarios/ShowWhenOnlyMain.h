#pragma once

// ShowWhenOnlyMain<T>: shows the screen of the model bound for T (IUIManager::Show<T>) once only
// the main screens are shown: it waits one frame, then looks every 0.5 s; `onDone` (may be empty)
// runs after the screen was shown. A manager that is gone ends it without showing.

#include <functional>
#include <utility>

#include "Modules/Scenarios/MainScreens.h"
#include "Scenarios/AbstractScenario.h"
#include "UI/Core/IUIManager.h"
#include "engine/Waits.h"
#include "engine/WeakRef.h"

namespace Modules::Scenarios {

template <typename T>
class ShowWhenOnlyMain final : public ::Scenarios::AbstractScenario {
public:
    ShowWhenOnlyMain(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager, std::function<void()> onDone = {})
        : _uiManager(std::move(uiManager)), _onDone(std::move(onDone)) {}

    Platform::Engine::Routine Execute() override {
        co_await Platform::Engine::WaitForNextFrame();
        while (true) {
            auto* ui = _uiManager.Get();
            if (!ui) co_return;
            if (ui->IsShownOnly(MainScreens())) {
                ui->template Show<T>();
                if (_onDone) _onDone();
                co_return;
            }
            co_await Platform::Engine::WaitForSeconds(0.5);
        }
    }

private:
    Platform::Engine::WeakRef<UI::Core::IUIManager> _uiManager;
    std::function<void()> _onDone;
};

}  // namespace Modules::Scenarios
