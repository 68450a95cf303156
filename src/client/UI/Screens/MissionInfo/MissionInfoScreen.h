#pragma once

// MissionInfoScreen: the old mission info dialog, template "MissionInfoScreen" of the "Screens"
// set. Nothing in the game binds it. OnBind keeps the model's data and binds it: the header, reward
// name and the two progress texts follow their live texts (null: empty); the card labels of an
// earlier bind are destroyed and one label is made per rarity with a count of at least 1, in
// ascending rarity, coloured by the rarity and showing "x<count>"; the claim button calls
// OnClaimClick. The card-label template is hidden when the dialog starts.

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/MissionInfo/MissionInfoModel.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::MissionInfo {

class MissionInfoScreen final : public Core::AbstractDialog<MissionInfoModel> {
public:
    static constexpr const char* TemplateName = "MissionInfoScreen";
    static constexpr const char* ClaimKey = "missioninfo.claim";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Text& LblHeader;
        Platform::Ui::Text& LblRewardName;
        Platform::Ui::Image& ProgressIcon;
        Platform::Ui::Text& LblProgressLabel;
        Platform::Ui::Text& LblProgressValue;
        Platform::Ui::Text& CardLabelTemplate;
        Platform::Ui::Button& BtnClaim;
    };
    explicit MissionInfoScreen(const Parts& parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);
    // A card label as the template's: made under `parent`.
    static Platform::Ui::Text& CardLabel(Platform::Ui::RectTransform& parent);

protected:
    void Start() override;
    void OnBind(const std::shared_ptr<MissionInfoModel>& model) override;
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    void MakeCardLabels();

    Platform::Engine::WeakRef<Platform::Ui::Text> _lblHeader;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblRewardName;
    Platform::Engine::WeakRef<Platform::Ui::Image> _progressIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblProgressLabel;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblProgressValue;
    Platform::Engine::WeakRef<Platform::Ui::Text> _cardLabelTemplate;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnClaim;
    std::vector<Platform::Engine::WeakRef<Platform::Ui::Text>> _cardLabels;
    std::shared_ptr<IMissionInfoData> _data;
    std::vector<std::shared_ptr<Text::ILocale>> _locales;  // kept while bound
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _claim;
};

}  // namespace UI::Screens::MissionInfo
