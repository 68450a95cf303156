#pragma once

// NewKingdomScreen: the new kingdom dialog, template "NewKingdomScreen" of the "Screens" set: what
// the next rank pays (up to RowCount reward rows; more are not shown), the bonus and one confirm
// button, which runs the data's Confirm only (the model closes the dialog itself). It has no close
// button: the rank-up is the way on.

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/ChestMissionInfo/RewardItem.h"
#include "UI/Screens/NewKingdom/NewKingdomModel.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::NewKingdom {

class NewKingdomScreen final : public Core::AbstractDialog<NewKingdomModel> {
public:
    static constexpr const char* TemplateName = "NewKingdomScreen";
    static constexpr const char* TitleKey = "newkingdom.title";
    static constexpr const char* MessageKey = "newkingdom.message";
    static constexpr const char* BonusKey = "newkingdom.bonus";
    static constexpr const char* ConfirmKey = "newkingdom.confirm";
    static constexpr int RowCount = 5;

    NewKingdomScreen(Core::DialogParts dialog, std::vector<ChestMissionInfo::RewardItem*> rewards, Platform::Ui::Text& bonusMana,
                     Platform::Ui::Button& btnConfirm);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<NewKingdomModel>& model) override;
    void OnDestroy() override { Release(); }

private:
    void Release();
    void ShowRows(const INewKingdomData::Rows& rows);

    std::vector<Platform::Engine::WeakRef<ChestMissionInfo::RewardItem>> _rewards;
    Platform::Engine::WeakRef<Platform::Ui::Text> _bonusMana;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnConfirm;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::NewKingdom
