#pragma once

// ManagerInfoScreen: the researcher info dialog, the template "MangerInfoScreen" of the "Screens"
// set: the researcher's name, rarity tape, card, level, quote and description, target, whether it
// automates its generator, the stat now and at the next level, the cards held against the cards
// the next level takes (the big numbers' plain text, "3/10"), and either the upgrade button with
// its price or the no-cards button. The to-shop button is in the template but inactive: it has
// nothing to open. Hiding done removes the button listeners and releases every binding.

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Models/Managers/ManagerInfoModel.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Managers {

struct ManagerInfoStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 PanelSize{1000.0f, 1320.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3040FF);
    static constexpr Color Section = Color::Rgba(0x232733FF);
    static constexpr float Margin = 30.0f;
    // Header: the name and the close button; the rarity tape beneath.
    static constexpr float HeaderFont = 60.0f;
    static constexpr float HeaderHeight = 110.0f;
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Color Close = Color::Rgba(0xB5483AFF);
    static constexpr float TapeHeight = 16.0f;
    // The card and the texts beside it.
    static constexpr float CardTop = 185.0f;
    static constexpr float SideX = 360.0f;  // from the panel's left edge
    static constexpr float LevelFont = 48.0f;
    static constexpr float QuoteFont = 34.0f;
    static constexpr Color QuoteColor = Color::Rgba(0xC9CED8FF);
    static constexpr Vector2 TargetIcon{110.0f, 110.0f};
    static constexpr float AutomateFont = 34.0f;
    static constexpr Color AutomateColor = Color::Rgba(0x8BE08FFF);
    // The description, under the card.
    static constexpr float DescriptionTop = 620.0f;
    static constexpr float DescriptionHeight = 160.0f;
    static constexpr float DescriptionFont = 34.0f;
    // The stat row: now, an arrow, at the next level.
    static constexpr float StatTop = 810.0f;
    static constexpr float StatHeight = 120.0f;
    static constexpr Vector2 StatIcon{80.0f, 80.0f};
    static constexpr float StatFont = 44.0f;
    static constexpr Color StatNext = Color::Rgba(0x8BE08FFF);
    static constexpr Color StatUp = Color::Rgba(0x2F4A36FF);
    // Cards held and the buttons.
    static constexpr float CardsTop = 960.0f;
    static constexpr float CardsFont = 48.0f;
    static constexpr Vector2 ButtonSize{520.0f, 140.0f};
    static constexpr float ButtonBottom = 50.0f;
    static constexpr Color Upgrade = Color::Rgba(0x4CAF50FF);
    static constexpr Color NoCards = Color::Rgba(0x5A606CFF);
    static constexpr float ButtonFont = 48.0f;
    static constexpr Vector2 PriceIcon{80.0f, 80.0f};
};

class ManagerInfoScreen final : public Core::AbstractDialog<Models::Managers::ManagerInfoModel> {
public:
    using Model = Models::Managers::ManagerInfoModel;
    static constexpr const char* TemplateName = "MangerInfoScreen";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Text& LblHeader;
        Platform::Ui::Text& LblLevel;
        Views::ManagerCardView& ManagerCard;
        Platform::Ui::Text& LblDesc;
        Platform::Ui::Image& IconTarget;
        Platform::Ui::Text& LblShortDesc;
        Views::Elements::AbstractStateView& RareTape;
        Platform::Engine::GameObject& Automate;
        Views::Elements::AbstractStateView& StatUpgradeState;
        std::vector<Platform::Ui::Image*> BufIcons;
        Platform::Ui::Text& LblStatCurrent;
        Platform::Ui::Text& LblStatNext;
        Platform::Ui::Button& BtnUpgrade;
        Platform::Ui::Image& UpgradeCurrency;
        Platform::Ui::Text& LblUpgradePrice;
        Platform::Ui::Button& BtnNoCards;
        Platform::Ui::Text& LblCardsProgress;
        Platform::Ui::Button& BtnToShop;
    };

    explicit ManagerInfoScreen(Parts parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<Model>& model) override;
    void OnHideDone() override;
    void OnDestroy() override { Dispose(); }

private:
    void Dispose();
    void RefreshCardsProgress();

    Platform::Engine::WeakRef<Platform::Ui::Text> _lblHeader;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblLevel;
    Platform::Engine::WeakRef<Views::ManagerCardView> _managerCard;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblDesc;
    Platform::Engine::WeakRef<Platform::Ui::Image> _iconTarget;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblShortDesc;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _rareTape;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _automate;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _statUpgradeState;
    std::vector<Platform::Engine::WeakRef<Platform::Ui::Image>> _bufIcons;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblStatCurrent;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblStatNext;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnUpgrade;
    Platform::Engine::WeakRef<Platform::Ui::Image> _upgradeCurrency;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblUpgradePrice;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnNoCards;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCardsProgress;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnToShop;
    std::shared_ptr<Models::Managers::IManagerInfoScreenData> _data;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::DisposableList _buttonListeners;
};

}  // namespace UI::Screens::Managers
