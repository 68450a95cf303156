#pragma once

// RewardItem: one reward row of a chest's contents (also a row of the new kingdom dialog): icon,
// live name and amount. The amount takes the colour of the first colour entry of the row's type;
// a type without an entry keeps the template's colour. Init drops the previous row's binding.

#include <vector>

#include "UI/Models/Rewards/IRewardItemData.h"
#include "UI/Screens/ChestMissionInfo/RewardColorData.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::ChestMissionInfo {

class RewardItem final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    RewardItem(Platform::Ui::Image& icon, Platform::Ui::Text& amount, Platform::Ui::Text& name,
               std::vector<RewardColorData> colors);

    // A row's parts on `root` ("Back" image, "Icon", "Name", "Amount"), sized by the style.
    static RewardItem& Build(Platform::Ui::RectTransform& root);

    // The data must outlive the binding (until Dispose or the next Init).
    void Init(const UI::Models::Rewards::IRewardItemData& data);
    void Dispose() override { _disposable.Dispose(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _amount;
    Platform::Engine::WeakRef<Platform::Ui::Text> _name;
    std::vector<RewardColorData> _colors;
    Platform::Ui::Color _templateColor;
    Platform::Rx::Subscription _disposable;
};

}  // namespace UI::Screens::ChestMissionInfo
