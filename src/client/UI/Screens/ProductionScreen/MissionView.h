#pragma once

// MissionView: one mission row of the production screen: the target's and the chest's icons, the
// description, "some.of.other" with the current and the target amounts, the progress bar, and its
// state (0 in progress, 1 completed: from Completed, then from Status, where Hidden and Collected
// leave it as it is). A tap runs the mission's click. The marker gets the mission's id
// (TutorialUiIds::MissionRule). Init releases the previous binding; Dispose releases everything.

#include <memory>

#include "Tutorial/RuleUiIdFiller.h"
#include "UI/Models/ProductionScreen/MissionItemData.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

class MissionView final : public Platform::Engine::Component {
public:
    using IMissionItemData = Models::ProductionScreen::IMissionItemData;
    static constexpr const char* ProgressKey = "some.of.other";
    static constexpr int InProgressState = 0;
    static constexpr int CompletedState = 1;

    struct Parts {
        Views::Elements::AbstractStateView& States;
        Views::Elements::ProgressBarView& MissionProgress;
        Platform::Ui::Text& LblMissionProgress;
        Platform::Ui::Text& LblMissionDescription;
        Platform::Ui::Image& ImgMission;
        Platform::Ui::Image& ChestImage;
        Platform::Ui::Button& BtnMission;
        Tutorial::RuleUiIdFiller& UiIdFiller;
    };

    explicit MissionView(const Parts& parts);

    // The data must outlive the binding.
    void Init(IMissionItemData& data);
    void SetState(IMissionItemData::MissionStatus status);
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _states;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _missionProgress;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblMissionProgress;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblMissionDescription;
    Platform::Engine::WeakRef<Platform::Ui::Image> _imgMission;
    Platform::Engine::WeakRef<Platform::Ui::Image> _chestImage;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnMission;
    Platform::Engine::WeakRef<Tutorial::RuleUiIdFiller> _uiIdFiller;
    std::shared_ptr<Text::ILocale> _progressLocale;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
