/*
 * Binds one card's data to its widgets, checking each weak reference again inside the callbacks
 * because a widget may be destroyed while the binding lives.
 */
#include "UI/Screens/ProductionScreen/GeneratorCardView.h"

#include "Game/Assets/IconsManager.h"
#include "engine/GameObject.h"

namespace UI::Screens::ProductionScreen {

void GeneratorCardView::Init(IGeneratorCardData& data) {
    Dispose();
    // An item without an icon gets an empty sprite name.
    if (auto* image = _image.Get()) image->SetSprite(Game::Assets::IconsManager::GetIcon(data.ResearcherItem()).value_or(""));
    _disposableList += data.IsOwned().Subscribe([this](bool owned) {
        if (auto* image = _image.Get()) image->Owner().SetActive(owned);
        if (auto* locked = _locked.Get()) locked->SetActive(!owned);
    });
    _disposableList += data.IsUpgradable().Subscribe([this](bool upgradable) {
        if (auto* view = _stateView.Get()) view->SetState(upgradable ? UpgradableState : NotUpgradableState);
    });
    // The lambda keeps a reference to data, so data must stay alive until Dispose or the next
    // Init.
    if (auto* button = _btnCard.Get()) _disposableList += button->Clicked().Subscribe([&data] { data.OpenCardInfo(); });
}

}  // namespace UI::Screens::ProductionScreen
