#pragma once

// ManagerInfoView: the researcher block of the production info dialog: which manager runs the
// generator and what its next level gives. Init binds an IManagerInfoData: the researcher's card,
// name and level, "Manages <generator>", the cards held against the cards needed, the stat's value
// now and at the next level in the stat's format, and the upgrade button with its price.
//
// State views (index 0 / 1): the button's look, the cards-enough mark and the upgrade arrow follow
// CanUpgrade; the not-owned mark is 1 while the card is not owned.
//
// The upgrade button's only listener is the bound data's Upgrade. Dispose (also when the panel is
// disabled) drops the data, every listener of the button and every binding, the card's included.

#include <memory>
#include <vector>

#include "UI/Models/Managers/IManagerInfoData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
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

class ManagerInfoView final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    // A template of its own in the card set, for the dialogs that place it.
    static constexpr const char* TemplateName = "ManagerInfo";

    struct Parts {
        Platform::Ui::Text& LblName;
        Platform::Ui::Image& GeneratorIcon;
        Platform::Ui::Text& LblManagesLabel;
        ManagerCardView& CardView;
        Platform::Ui::Button& BtnUpgrade;
        Elements::AbstractStateView& BtnBakState;
        Elements::AbstractStateView& CardsEnoughState;
        Elements::AbstractStateView& UpgradableState;
        Elements::AbstractStateView& ManagerOwnedState;
        Platform::Ui::Text& LblCardsProgress;
        Platform::Ui::Text& LblUpgradeCost;
        Platform::Ui::Image& UpgradeIcon;
        std::vector<Platform::Ui::Image*> StatIcons;
        Platform::Ui::Text& LblCurrentStat;
        Platform::Ui::Text& LblNextStat;
        Platform::Ui::Text& LblLevel;
    };

    explicit ManagerInfoView(Parts parts);

    void Init(std::shared_ptr<Models::Managers::IManagerInfoData> data);
    void Dispose() override;
    const std::shared_ptr<Models::Managers::IManagerInfoData>& Data() const { return _data; }

    // Builds the panel under `root`: 960 x 520 units, the card on the left.
    static ManagerInfoView& Build(Platform::Ui::RectTransform& root);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDisable() override { Dispose(); }
    void OnDestroy() override { Dispose(); }

private:
    template <typename T>
    using Ref = Platform::Engine::WeakRef<T>;

    void ShowCardsProgress();

    Ref<Platform::Ui::Text> _lblName;
    Ref<Platform::Ui::Image> _generatorIcon;
    Ref<Platform::Ui::Text> _lblManagesLabel;
    Ref<ManagerCardView> _managerCardView;
    Ref<Platform::Ui::Button> _btnUpgrade;
    Ref<Elements::AbstractStateView> _btnBakState;
    Ref<Elements::AbstractStateView> _cardsEnoughState;
    Ref<Elements::AbstractStateView> _upgradableState;
    Ref<Elements::AbstractStateView> _managerOwnedState;
    Ref<Platform::Ui::Text> _lblCardsProgress;
    Ref<Platform::Ui::Text> _lblUpgradeCost;
    Ref<Platform::Ui::Image> _upgradeIcon;
    std::vector<Ref<Platform::Ui::Image>> _statIcons;
    Ref<Platform::Ui::Text> _lblCurrentStat;
    Ref<Platform::Ui::Text> _lblNextStat;
    Ref<Platform::Ui::Text> _lblLevel;

    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _upgradeClick;
    std::shared_ptr<Models::Managers::IManagerInfoData> _data;
};

}  // namespace UI::Views
