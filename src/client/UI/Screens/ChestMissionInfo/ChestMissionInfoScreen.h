#pragma once

// ChestMissionInfoScreen: the chest and mission info dialog, template "ChestMissionInfoScreen" of
// the "Screens" set, bound to a ChestMissionInfoModel per opening.
//   Mission form: the mission block (target icon, goal, "<current> / <target>"), the claim button
//     (grey while open, green once completed; pressable in both) runs the mission's click.
//   Chest form: the purchase button over the chest's price; no mission block.
// Both: the header icon, name and sub-name, and the contents block (ChestContentView).
// Each bind releases every binding of the previous data first, and so does hiding done.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Screens/ChestMissionInfo/ChestContentView.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::ChestMissionInfo {

class ChestMissionInfoScreen final : public Core::AbstractDialog<UI::Models::ChestInfo::ChestMissionInfoModel> {
public:
    static constexpr const char* TemplateName = "ChestMissionInfoScreen";
    static constexpr const char* ClaimKey = "chestinfo.claim";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Image& HeaderIcon;
        Platform::Ui::Text& Header;
        Platform::Ui::Text& SubHeader;
        ChestContentView& ContentView;
        Platform::Engine::GameObject& MissionView;
        Platform::Ui::Image& Icon;
        Platform::Ui::Text& LblMission;
        Platform::Ui::Text& LblMissionProgress;
        UI::Views::Elements::ShopPurchaseButton& BtnPurchase;
        Platform::Ui::Button& BtnClaim;
        UI::Views::Elements::AbstractStateView& ClaimState;
    };
    explicit ChestMissionInfoScreen(const Parts& parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<UI::Models::ChestInfo::ChestMissionInfoModel>& model) override;
    void OnHideDone() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    void Release();

    Platform::Engine::WeakRef<Platform::Ui::Image> _headerIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _header;
    Platform::Engine::WeakRef<Platform::Ui::Text> _subHeader;
    Platform::Engine::WeakRef<ChestContentView> _contentView;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _missionView;
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblMission;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblMissionProgress;
    Platform::Engine::WeakRef<UI::Views::Elements::ShopPurchaseButton> _btnPurchase;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnClaim;
    Platform::Engine::WeakRef<UI::Views::Elements::AbstractStateView> _claimState;
    std::shared_ptr<UI::Models::ChestInfo::IChestMissionInfoData> _data;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ChestMissionInfo
