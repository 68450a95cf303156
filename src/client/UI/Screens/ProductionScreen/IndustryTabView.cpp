/*
 * Binds a tab's widgets to one data object. The marker id and the icon are set once per Init;
 * visibility, selection, badge, amount and taps run through subscriptions held in one list, which
 * Dispose ends together. The widgets are weak references looked up when a value arrives, so a
 * destroyed part is passed over without stopping the rest.
 */
#include "UI/Screens/ProductionScreen/IndustryTabView.h"

#include "Game/Assets/IconsManager.h"
#include "Util/ObservableExtension.h"

namespace UI::Screens::ProductionScreen {

IndustryTabView::IndustryTabView(const Parts& parts)
    : _stateView(&parts.StateView),
      _lblAmount(&parts.LblAmount),
      _notification(&parts.Notification),
      _btnSelect(&parts.BtnSelect),
      _lock(&parts.Lock),
      _uiIdFiller(&parts.UiIdFiller),
      _selectedBackground(&parts.SelectedBackground),
      _unselectedBackground(&parts.UnselectedBackground) {
    for (auto* icon : parts.Icons) _icons.emplace_back(icon);
}

void IndustryTabView::Init(IIndustryTabData& data) {
    // Without this, the previous industry's subscriptions would go on writing to the same widgets.
    Dispose();
    if (auto* filler = _uiIdFiller.Get()) filler->FillId(data.Id().ToString());
    const auto icon = Game::Assets::IconsManager::GetIcon(data.ResourceId());
    // All the images share one sprite; an industry item without an icon gets an empty sprite name.
    for (auto& image : _icons)
        if (auto* live = image.Get()) live->SetSprite(icon.value_or(""));
    _disposableList += data.IsVisible().Subscribe([this](bool visible) {
        // Lock and icons are switched in the same callback, so they take opposite states from one
        // value.
        if (auto* lock = _lock.Get()) lock->SetActive(!visible);
        for (auto& image : _icons)
            if (auto* live = image.Get()) live->Owner().SetActive(visible);
    });
    _disposableList += data.Selected().Subscribe([this](bool selected) {
        if (auto* state = _stateView.Get()) state->SetState(selected ? SelectedState : NotSelectedState);
        if (auto* back = _selectedBackground.Get()) back->SetActive(selected);
        if (auto* back = _unselectedBackground.Get()) back->SetActive(!selected);
    });
    _disposableList += data.Notification().Subscribe([this](int count) {
        if (auto* badge = _notification.Get()) badge->SetNotification(count);
    });
    if (auto* label = _lblAmount.Get()) _disposableList += Util::ObservableExtension::BindText(data.ResourceAmount(), *label);
    if (auto* button = _btnSelect.Get())
        _disposableList += button->Clicked().Subscribe([&data] {
            // Visibility is read at the moment of the tap, so a tab that becomes visible later
            // starts to respond without a new Init.
            if (data.IsVisible().Value()) data.Select();
        });
}

}  // namespace UI::Screens::ProductionScreen
