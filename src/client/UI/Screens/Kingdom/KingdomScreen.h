#pragma once

// KingdomScreen: the kingdom tab, template "KingdomScreen" of the "Screens" set, bound once per
// world to the KingdomModel. A panel of the world's trades: a header with the primary resource's
// production per cycle ("trade.persec.add"), the shop shortcut and the minimise/restore button,
// then one TradeItem row per trade, in order; trades past the rows are not shown, rows past the
// trades hide. The trade list is bound again whenever a trade is added or removed.
//
// The show/hide button slides the panel to the minimised point and back in 0.5 s; the flag and
// the button's state (1 open, 0 minimised) change when a slide ends. A tap during a slide stops it
// and slides from where the panel is. Shown again (its tab selected), the panel opens.
//
// Binding again releases the previous binding and replaces the shop button's listener.

#include <memory>
#include <vector>

#include "Logic/Models/Game/Kingdom/KingdomModel.h"
#include "UI/Core/SimpleScreen.h"
#include "UI/Screens/Kingdom/TradeItem.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"
#include "ui/Tween.h"

namespace UI::Screens::Kingdom {

class KingdomScreen final : public Core::SimpleScreen<Logic::Models::Game::Kingdom::KingdomModel> {
public:
    using KingdomModel = Logic::Models::Game::Kingdom::KingdomModel;
    using IKingdomData = Logic::Models::Game::Kingdom::IKingdomData;
    static constexpr const char* TemplateName = "KingdomScreen";
    static constexpr const char* ProductionKey = "trade.persec.add";
    static constexpr double MoveTime = 0.5;
    static constexpr int MinimizedState = 0;
    static constexpr int OpenState = 1;

    struct Parts {
        std::vector<Platform::Ui::Image*> SoftIcons;
        Platform::Ui::Text& LblCurrent;
        Platform::Ui::Button& BtnShop;
        Platform::Ui::Button& BtnShowHide;
        std::vector<TradeItem*> TradeItems;
        Platform::Ui::RectTransform& MinimizePoint;
        Platform::Ui::RectTransform& ScreenMoveParent;
        Views::Elements::AbstractStateView& MinMaxState;
    };

    explicit KingdomScreen(const Parts& parts);

    void Bind(std::shared_ptr<KingdomModel> model) override;
    // The binding of the model's data (Bind's steps); the data must outlive it.
    void BindData(IKingdomData& data);
    void BindTradedItems(IKingdomData& data);
    bool IsOpen() const { return _isShown; }

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnShowHide();
    void Minimize();
    void Maximize();
    void Slide(Platform::Ui::Vector2 to, bool open);

    std::vector<Platform::Engine::WeakRef<Platform::Ui::Image>> _softIcons;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCurrent;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnShop;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnShowHide;
    std::vector<Platform::Engine::WeakRef<TradeItem>> _tradeItems;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _minimizePoint;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _screenMoveParent;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _minMaxState;
    bool _isShown = true;
    Platform::Ui::Vector2 _openPoint;
    Platform::Ui::Tween _slide;
    std::shared_ptr<KingdomModel> _model;
    std::shared_ptr<Text::ILocale> _currentLocale;
    Platform::Rx::Subscription _showHide;
    Platform::Rx::Subscription _shop;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Kingdom
