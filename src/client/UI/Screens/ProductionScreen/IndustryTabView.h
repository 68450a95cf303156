#pragma once

// IndustryTabView: one industry tab above the generator list: the industry's icon(s), the amount
// of its item, the badge of generators with a science reward waiting (shown above 0 only), and
// its selected look (state 1 and the selected background) or not (state 0 and the other one).
// A tab that is not visible yet shows its lock instead of its icons and ignores taps; a visible
// tab's tap selects it. The marker gets the industry's id (TutorialUiIds::IndustryTabRule).
// Init releases the previous binding.

#include <vector>

#include "Tutorial/RuleUiIdFiller.h"
#include "UI/Screens/ProductionScreen/IndustryTabData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/NotificationCountView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

class IndustryTabView final : public Platform::Engine::Component {
public:
    static constexpr int NotSelectedState = 0;
    static constexpr int SelectedState = 1;

    struct Parts {
        Views::Elements::AbstractStateView& StateView;
        std::vector<Platform::Ui::Image*> Icons;
        Platform::Ui::Text& LblAmount;
        Views::Elements::NotificationCountView& Notification;
        Platform::Ui::Button& BtnSelect;
        Platform::Engine::GameObject& Lock;
        Tutorial::RuleUiIdFiller& UiIdFiller;
        Platform::Engine::GameObject& SelectedBackground;
        Platform::Engine::GameObject& UnselectedBackground;
    };

    explicit IndustryTabView(const Parts& parts);

    // The data must outlive the binding.
    void Init(IIndustryTabData& data);
    void Dispose() { _disposableList.Dispose(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _stateView;
    std::vector<Platform::Engine::WeakRef<Platform::Ui::Image>> _icons;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblAmount;
    Platform::Engine::WeakRef<Views::Elements::NotificationCountView> _notification;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnSelect;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _lock;
    Platform::Engine::WeakRef<Tutorial::RuleUiIdFiller> _uiIdFiller;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _selectedBackground;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _unselectedBackground;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
