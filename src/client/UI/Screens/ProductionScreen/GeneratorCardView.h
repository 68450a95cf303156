#pragma once

// GeneratorCardView: the manager card of a generator row: the manager's portrait while owned, the
// lock while not, the upgrade mark while it can be upgraded; a tap opens the card's info. Init
// releases the previous binding first; Dispose (also on destroy) releases it and the button's
// listener.

#include "UI/Screens/ProductionScreen/GeneratorCardData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace UI::Screens::ProductionScreen {

class GeneratorCardView final : public Platform::Engine::Component {
public:
    static constexpr int NotUpgradableState = 0;
    static constexpr int UpgradableState = 1;

    GeneratorCardView(Platform::Ui::Button& card, Views::Elements::AbstractStateView& stateView, Platform::Ui::Image& image,
                      Platform::Engine::GameObject& locked)
        : _btnCard(&card), _stateView(&stateView), _image(&image), _locked(&locked) {}

    void Init(IGeneratorCardData& data);
    void Dispose() { _disposableList.Dispose(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnCard;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _stateView;
    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _locked;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
