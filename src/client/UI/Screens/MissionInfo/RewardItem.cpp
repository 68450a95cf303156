/*
 * Fills a reward row from its data and clears it again; Init starts with Dispose, so a row can be
 * refilled without keeping the earlier name binding.
 */
#include "UI/Screens/MissionInfo/RewardItem.h"

#include "Util/ObservableExtension.h"

namespace UI::Screens::MissionInfoScreen {

Platform::Rx::IDisposable& RewardItem::Init(const MissionInfo::IRewardItemData& data) {
    Dispose();
    if (auto* icon = _icon.Get()) icon->SetSprite(data.Icon());
    if (auto* amount = _lblAmount.Get()) amount->SetString(data.Amount());
    _nameLocale = data.Name();
    if (auto* label = _lblName.Get(); label && _nameLocale) _name = Util::ObservableExtension::BindText(*_nameLocale, *label);
    return *this;
}

void RewardItem::Dispose() {
    if (auto* icon = _icon.Get()) icon->SetSprite("");
    // The binding ends before the locale it follows is released.
    _name.Dispose();
    _nameLocale.reset();
}

}  // namespace UI::Screens::MissionInfoScreen
