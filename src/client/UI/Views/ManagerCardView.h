#pragma once

// ManagerCardView: one researcher's card, reused across researchers (screens pool them). Init
// binds a card: the portrait, the rarity frame, "Level N", the cards bar "{held}/{needed}", the
// stat and target icons, grayscale while not owned, the locked mark, and the ready mark and
// upgrade arrow while enough cards are held. It names its element "card_<id>" for the tutorial.
//
// Taps: Init removes every listener of the card's button and attaches the card data's Clicked, so
// a tap reaches the card's owner through OnClicked, once; the view's OnClick is not raised by a
// tap. Dispose ends the card's bindings and leaves that listener until the next Init.

#include <memory>
#include <string>

#include "BigNumbers/BigDouble.h"
#include "Tutorial/RuleUiIdFiller.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Views/CardFace.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/GrayscaledImage.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Event.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class RectTransform;
class TemplateRegistry;
}  // namespace Platform::Ui

namespace UI::Views {

class ManagerCardView final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    // The card's template, in the "Cards" set.
    static constexpr const char* TemplateName = "ManagerCard";
    static constexpr const char* TemplateSet = "Cards";
    static constexpr int RarityStates = CardFace::RarityStates;

    struct Parts {
        Platform::Ui::Button& Button;
        Platform::Ui::Image& ManagerIcon;
        Elements::ProgressBarView* ProgressBar;
        Platform::Ui::Text& ProgressLabel;
        Elements::AbstractStateView& Frame;
        Platform::Ui::Text& LblLevel;
        Platform::Ui::Image& IconStat;
        Platform::Ui::Image& IconIndustry;
        Elements::GrayscaledImage* GrayscaledImage;  // optional
        Platform::Engine::GameObject* IsLocked;      // optional
        Platform::Engine::GameObject& ReadyToUpgrade;
        Platform::Engine::GameObject& UpgradeArrow;
        Tutorial::RuleUiIdFiller& IdFiller;
    };

    explicit ManagerCardView(Parts parts);

    ManagerCardView& Init(std::shared_ptr<Models::Managers::IManagerCardData> card);
    void Dispose() override;
    Platform::Rx::Event<>& OnClick() { return _onClick; }

    // Builds the card under `root` (a node of the template): 300 x 420 units.
    static ManagerCardView& Build(Platform::Ui::RectTransform& root);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnButtonClick();
    void UpdateReadyMarks();
    void RefreshBar();

    Platform::Engine::WeakRef<Platform::Ui::Button> _button;
    Platform::Engine::WeakRef<Platform::Ui::Image> _managerIcon;
    Platform::Engine::WeakRef<Elements::ProgressBarView> _progressBar;
    Platform::Engine::WeakRef<Platform::Ui::Text> _progressLabel;
    Platform::Engine::WeakRef<Elements::AbstractStateView> _frame;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblLevel;
    Platform::Engine::WeakRef<Platform::Ui::Image> _iconStat;
    Platform::Engine::WeakRef<Platform::Ui::Image> _iconIndustry;
    Platform::Engine::WeakRef<Elements::GrayscaledImage> _grayscaledImage;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _isLocked;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _readyToUpgrade;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _upgradeArrow;
    Platform::Engine::WeakRef<Tutorial::RuleUiIdFiller> _idFiller;

    Platform::Rx::Event<> _onClick{"OnClick"};
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _buttonClick;  // OnButtonClick, while attached
    Platform::Rx::Subscription _cardClick;    // the card data's Clicked; kept until the next Init
    BigDouble _cardsToUpgrade;
    BigDouble _cardsCount;
};

}  // namespace UI::Views
