#pragma once

// CommonScreen: the always-on screen of a world, template "CommonScreen" of the "Screens" set
// (the name is fixed: the offer scenario and the tutorial wait for "CommonScreen" and
// "ProductionScreen" alone), bound once per world to the CommonScreenModel. The top bar shows
// the rank (number and crown) and the three currencies, with the shortcuts to the shop (time
// skips, soft and hard currency), the settings and the player information; the tab bar's tabs
// follow the model's elements. It is drawn in the dialog layer, above the tab screens. The same
// template holds the NotificationView banner and the CommonScreenTooltips hints.
//
// Bind: releases the previous binding (subscriptions, button listeners, every tab's binding and
// click handlers) and hides every locked-tab hint; sets the currency icons once; follows the rank
// and the amounts; then walks the tabs in screen order. A tab whose type has an element is bound
// to it and takes the next locked hint (hints are matched by bound position, so a tab the world
// lacks, hidden, does not advance the count); a tap runs the element's Click first, then hides
// every other hint and, on a locked tab, shows its own. Tabs play LowerTabs.

#include <memory>
#include <vector>

#include "Effects/DelayedDisable.h"
#include "UI/Core/SimpleScreen.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Views/FooterPanelElement.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::CommonScreen {

class CommonScreen final : public Core::SimpleScreen<Models::CommonScreen::CommonScreenModel> {
public:
    using CommonScreenModel = Models::CommonScreen::CommonScreenModel;
    using BottomPanelElementType = Models::CommonScreen::BottomPanelElementType;
    static constexpr const char* TemplateName = "CommonScreen";
    static constexpr const char* LockedHintKey = "tabbar.locked";

    struct BottomItem {
        Views::FooterPanelElement* FooterPanelElement;
        BottomPanelElementType Type;
    };

    struct Parts {
        Platform::Ui::Text& LblRank;
        Platform::Ui::Image& RankIcon;
        Platform::Ui::Image& IndustrySprite;
        Platform::Ui::Text& LblIndustry;
        Platform::Ui::Image& ScienceSprite;
        Platform::Ui::Text& LblScience;
        Platform::Ui::Image& HardSprite;
        Platform::Ui::Text& LblPremium;
        Platform::Ui::Button& BtnPlayerInfo;
        Platform::Ui::Button& BtnTrade;
        Platform::Ui::Button& BtnScience;
        Platform::Ui::Button& BtnCrystals;
        Platform::Ui::Button& BtnSettings;
        std::vector<BottomItem> BottomItems;       // in screen order
        std::vector<Effects::DelayedDisable*> LockedTooltips;  // one per bound tab, in tab order
    };

    explicit CommonScreen(const Parts& parts);

    void Bind(std::shared_ptr<CommonScreenModel> model) override;

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override;

private:
    struct Tab {
        Platform::Engine::WeakRef<Views::FooterPanelElement> View;
        BottomPanelElementType Type;
    };

    void Release();
    void BindTabs(const Models::CommonScreen::ICommonScreenData& data);
    void OnTab(int index, const Views::IFooterElementData& element, const Platform::Ui::RectTransform& tab);
    static void ShowHintOver(Effects::DelayedDisable& hint, const Platform::Ui::RectTransform& tab);

    Platform::Engine::WeakRef<Platform::Ui::Text> _lblRank;
    Platform::Engine::WeakRef<Platform::Ui::Image> _rankIcon;
    Platform::Engine::WeakRef<Platform::Ui::Image> _industrySprite;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblIndustry;
    Platform::Engine::WeakRef<Platform::Ui::Image> _scienceSprite;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblScience;
    Platform::Engine::WeakRef<Platform::Ui::Image> _hardSprite;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblPremium;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnPlayerInfo;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnTrade;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnScience;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnCrystals;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnSettings;
    std::vector<Tab> _bottomItems;
    std::vector<Platform::Engine::WeakRef<Effects::DelayedDisable>> _lockedTooltips;
    std::shared_ptr<CommonScreenModel> _model;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::CommonScreen
