/*
 * Runs the tab bar: it builds the tab elements, exposes them through the screen data and switches
 * screens when one is clicked. A click travels from an element's callback to BottomElementClicked,
 * which checks it, updates the highlights, hides the old screen, stores the new selection and
 * shows the new screen, in that order. The selection property is shared with the screen data, so
 * its observers follow every change. The event world alters several steps: it has no battle-pass
 * tab, and its event tab offers the exit dialog instead of a screen.
 */
#include "UI/Models/CommonScreen/CommonScreenModel.h"

#include "Analytics/Events/MarketingEvents/MarketingEvents.h"
#include "Balance/ShopCategory.h"
#include "Logic/Models/Game/Kingdom/KingdomModel.h"
#include "Modules/Scenarios/ShowShopWithCategory.h"
#include "UI/Models/CommonScreen/BattlePassElementData.h"
#include "UI/Models/CommonScreen/EventElementData.h"
#include "UI/Models/CommonScreen/IndustryElementData.h"
#include "UI/Models/CommonScreen/ScienceElementData.h"
#include "UI/Models/Managers/ManagersScreenModel.h"
#include "UI/Models/PlayerInfo/PlayerInfoModel.h"
#include "UI/Models/Settings/SettingsModel.h"
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"
#include "UI/Screens/Events/EventExitModel.h"
#include "UI/Screens/Events/EventInfoModel.h"
#include "UI/Screens/Events/EventScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Models::CommonScreen {

namespace {

namespace Events = NewLogic::Analytics::Events::MarketingEvents;
using Type = BottomPanelElementType;
using Logic::Models::Game::Shop::ShopCategory;

// Relies on the enum values running without gaps from None (0) to Shop (5), so -1 and 6 are
// refused. A tab added after Shop needs a new upper bound here.
bool IsKnown(Type type) { return type >= Type::None && type <= Type::Shop; }

}  // namespace

CommonScreenModel::CommonScreenModel(Services services)
    : _scenarioExecutor(Platform::NotNull(std::move(services.ScenarioExecutor), "scenarioExecutor")),
      _features(Platform::NotNull(std::move(services.Features), "features")),
      _eventScheduleModule(Platform::NotNull(std::move(services.EventSchedule), "eventScheduleModule")),
      _tradedModule(Platform::NotNull(std::move(services.Trade), "tradeModule")),
      _researchers(Platform::NotNull(std::move(services.Researchers), "researchers")),
      _resources(Platform::NotNull(std::move(services.Resources), "resources")),
      _rank(Platform::NotNull(std::move(services.Rank), "rank")),
      _analytics(Platform::NotNull(std::move(services.Analytics), "analytics")),
      _misc(Platform::NotNull(std::move(services.Misc), "misc")) {
    // Captures a raw pointer, so the elements may only be clicked while this model lives.
    auto click = [this](Type type) { BottomElementClicked(type); };
    _bottomElements.emplace_back(Type::Industry, std::make_shared<IndustryElementData>(*_features, *_tradedModule, click));
    _bottomElements.emplace_back(Type::Cards, std::make_shared<ScienceElementData>(*_features, *_researchers, click));
    // Read once, at construction: the set of tabs stays fixed for the life of this model, even if
    // the event state changes.
    if (!_eventScheduleModule->IsInEvent())
        _bottomElements.emplace_back(Type::BattlePass, std::make_shared<BattlePassElementData>(*_features, click));
    _bottomElements.emplace_back(Type::Event, std::make_shared<EventElementData>(*_features, _eventScheduleModule, click));
    _bottomElements.emplace_back(Type::Shop,
                                 std::make_shared<BaseFooterElementData>(Type::Shop, *_features,
                                                                         NewLogic::TypedEntities::Features::Store, click));
    ICommonScreenData::Elements elements;
    // Copies the pointers, not the elements, so a later SetSelected through _bottomElements shows
    // in the data as well. The list must be complete by now, because a tab added afterwards would
    // not reach the data.
    for (const auto& [type, element] : _bottomElements) elements.emplace_back(type, element);
    _data = std::make_unique<CommonScreenData>(*_resources, *_rank, *_misc, _selectedBottom, std::move(elements));
}

CommonScreenModel::~CommonScreenModel() {
    // The elements' click actions call back into this model: release them first.
    for (const auto& entry : _bottomElements) entry.second->Dispose();
}

// Returns null for None and for a tab this world lacks, such as the battle pass during an event;
// callers must check.
BaseFooterElementData* CommonScreenModel::Element(Type type) const {
    for (const auto& [key, element] : _bottomElements)
        if (key == type) return element.get();
    return nullptr;
}

void CommonScreenModel::BottomElementClicked(Type type) {
    if (!IsKnown(type)) {
        Platform::EngineLog::Error("The tab bar has no tab " + std::to_string(static_cast<int>(type)));
        return;
    }
    // None has no element and so cannot be locked. The check uses the tapped tab, before the
    // toggle below, so a tab that became locked while open ignores the tap too.
    if (type != Type::None) {
        const auto* element = Element(type);
        if (!element || element->IsLocked().Value()) return;
    }
    auto* ui = _uiManager.Get();
    // Leaves before anything has changed, so the highlights and the selection do not move without
    // a screen switch.
    if (!ui) return;
    const Type current = _selectedBottom.Value();
    // Tapping the open tab closes it: with Cards open, a tap on Cards becomes None, which hides
    // the managers screen and brings back production. None requested while None is current hides
    // and shows production again.
    if (type == current) type = Type::None;
    for (const auto& [key, element] : _bottomElements) element->SetSelected(key == type);
    HideScreenOf(current, type, *ui);
    // Must come before ShowScreenOf, which may set the selection back to None for the event exit
    // dialog; the other way round, Event would stay selected.
    _selectedBottom.Set(type);
    ShowScreenOf(type, *ui);
}

// Takes the target as well as the current tab, because whether production is hidden depends on
// where the player is going.
void CommonScreenModel::HideScreenOf(Type current, Type type, Core::IUIManager& ui) {
    switch (current) {
        case Type::None:
            // From None to Event inside an event, production stays up, since that tap opens only
            // the exit dialog. From None to Event outside an event, or to Cards in either world,
            // it is hidden.
            if (type != Type::Event || !_eventScheduleModule->IsInEvent()) ui.Hide<Screens::ProductionScreen::ProductionScreenModel>();
            break;
        case Type::Industry: ui.Hide<Logic::Models::Game::Kingdom::KingdomModel>(); break;
        case Type::Cards: ui.Hide<Managers::ManagersScreenModel>(); break;
        case Type::BattlePass: ui.Hide<Screens::BattlePass::BattlePassScreenModel>(); break;
        case Type::Event: ui.Hide<Screens::Events::EventScreenModel>(); break;
        case Type::Shop: ui.Hide<Screens::Shop::ShopScreenModel>(); break;
    }
}

// Shows the screen of the new tab and reports the visit to analytics; the exit dialog is the one
// branch that fires no event.
void CommonScreenModel::ShowScreenOf(Type type, Core::IUIManager& ui) {
    switch (type) {
        case Type::None:
            ui.Show<Screens::ProductionScreen::ProductionScreenModel>();
            Fire<Events::ProductionTab>();
            break;
        case Type::Industry:
            ui.Show<Logic::Models::Game::Kingdom::KingdomModel>();
            Fire<Events::KingdomTab>();
            break;
        case Type::Cards:
            ui.Show<Managers::ManagersScreenModel>();
            Fire<Events::HelpersTab>();
            break;
        case Type::BattlePass:
            ui.Show<Screens::BattlePass::BattlePassScreenModel>();
            Fire<Events::BpTab>();
            break;
        case Type::Event:
            if (_eventScheduleModule->IsInEvent()) {
                ui.Show<Screens::Events::EventExitModel>();
                // The exit dialog is not a tab screen, so the selection returns to None and the
                // next click starts from the production screen's case.
                _selectedBottom.Set(Type::None);
            } else {
                ui.Show<Screens::Events::EventScreenModel>();
                Fire<Events::EventTab>();
                // The info dialog is shown after the event screen, and only if there is something
                // to collect at the moment of the tap.
                if (_eventScheduleModule->CanCollect().Value()) ui.Show<Screens::Events::EventInfoModel>();
            }
            break;
        case Type::Shop:
            ui.Show<Screens::Shop::ShopScreenModel>();
            Fire<Events::StoreTab>();
            break;
    }
}

// Builds the event with no arguments, so it suits only event types that can be
// default-constructed.
template <typename Event>
void CommonScreenModel::Fire() {
    _analytics->FireEvent(std::make_shared<Event>());
}

void CommonScreenModel::ShowPlayerInfo() {
    auto* ui = _uiManager.Get();
    if (!ui) return;
    // The event state is read on each call, so the same button opens event information or the
    // player's profile according to the current world.
    if (_eventScheduleModule->IsInEvent())
        ui->Show<Screens::Events::EventInfoModel>();
    else
        ui->Show<PlayerInfo::PlayerInfoModel>();
}

void CommonScreenModel::Settings() {
    if (auto* ui = _uiManager.Get()) ui->Show<Models::Settings::SettingsModel>();
}

void CommonScreenModel::MoreTrade() { OpenShop(ShopCategory::TimeWrap); }
void CommonScreenModel::MoreScience() { OpenShop(ShopCategory::ManaOrEfir); }
void CommonScreenModel::MoreCrystals() { OpenShop(ShopCategory::Crystals); }

// Goes through the scenario executor rather than BottomElementClicked, so the tab's lock check and
// toggle above are not applied here.
void CommonScreenModel::OpenShop(ShopCategory category) {
    _scenarioExecutor->ExecuteScenario(std::make_shared<::Modules::Scenarios::ShowShopWithCategory>(_uiManager, category));
}

}  // namespace UI::Models::CommonScreen
