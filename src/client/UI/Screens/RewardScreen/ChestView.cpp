/*
 * Turns a tap on either button into one call on the screen model and then ends the state.
 * OnSetData re-arms the view for a new chest and the entered hook reveals the buttons. Both tap
 * handlers share _opened, so whichever runs first shuts out the other until the next chest is set.
 */
#include "UI/Screens/RewardScreen/ChestView.h"

#include "Game/Assets/IconsManager.h"

namespace UI::Screens::RewardScreen {

using Game::Assets::IconsManager;

ChestView::ChestView(Parts parts)
    : AbstractVisualState(&parts.AnimationState),
      _top(&parts.Top),
      _bottom(&parts.Bottom),
      _btnOpen(&parts.BtnOpen),
      _btnOpenFast(&parts.BtnOpenFast) {
    _buttons += parts.BtnOpen.Clicked().Subscribe([this] { OpenStandard(); });
    _buttons += parts.BtnOpenFast.Clicked().Subscribe([this] { OpenFast(); });
    ShowButtons(false);
}

void ChestView::OnSetData(const Modules::Rewards::ChestReward& chest) {
    _opened = false;
    if (auto* top = _top.Get()) top->SetSprite(IconsManager::GetChestUp(chest.ChestId()).value_or(""));
    if (auto* bottom = _bottom.Get()) bottom->SetSprite(IconsManager::GetChestDown(chest.ChestId()).value_or(""));
}

void ChestView::OpenStandard() {
    const auto chest = Data();
    if (!chest || !_chestProcessor || _opened) return;
    // Set before the model is called, so a second tap, or a call back into this view from
    // UnpackChest, stops at the guard above.
    _opened = true;
    _chestProcessor->UnpackChest(*chest);
    EndState();
}

void ChestView::OpenFast() {
    const auto chest = Data();
    if (!chest || !_chestProcessor || _opened) return;
    _opened = true;
    _chestProcessor->FinalizeChest(*chest);
    EndState();
}

void ChestView::EndState() {
    ShowButtons(false);
    AbstractVisualState::EndState();
}

void ChestView::ShowButtons(bool shown) {
    if (auto* button = _btnOpen.Get()) button->Owner().SetActive(shown);
    if (auto* button = _btnOpenFast.Get()) button->Owner().SetActive(shown);
}

}  // namespace UI::Screens::RewardScreen
