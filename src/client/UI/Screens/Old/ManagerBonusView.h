#pragma once

// ManagerBonusView: a researcher's bonus (no caller): every stat icon shows the researcher's
// booster icon and the upgrade marks are shown while it has the cards to upgrade. Deactivating it
// releases its bindings.

#include <vector>

#include "Logic/Game/Science/Researcher.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::Old {

class ManagerBonusView final : public Platform::Engine::Component {
public:
    struct Parts {
        std::vector<Platform::Ui::Image*> StatIcons;
        Platform::Ui::Text& CurrentBuff;
        Platform::Ui::Text& NextBuff;
        std::vector<Platform::Engine::GameObject*> UpgradeElements;
    };
    explicit ManagerBonusView(Parts parts);

    void Setup(const Logic::Game::Science::Researcher& researcher);

protected:
    void OnDisable() override { _disposableList.Dispose(); }

private:
    std::vector<Platform::Engine::WeakRef<Platform::Ui::Image>> _statIcons;
    Platform::Engine::WeakRef<Platform::Ui::Text> _currentBuff;
    Platform::Engine::WeakRef<Platform::Ui::Text> _nextBuff;
    std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>> _upgradeElements;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Old
