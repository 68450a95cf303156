/*
 * Builds a level row and binds it to one level's data at a time. Build creates the child nodes and
 * hands them to the component, Awake connects the info buttons once, and Init may then run
 * repeatedly, each time clearing the previous level through Dispose. Click handlers read the
 * current data when tapped, so they need no reconnecting when the row changes level.
 */
#include "UI/Screens/BattlePass/BattlePassItem.h"

#include "Tutorial/TutorialUiIds.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/BattlePass/BattlePassScreenStyle.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassScreenStyle;

namespace {

// Does nothing while the row has no level. The button's own rectangle is passed on, so the reward
// knows which node was tapped.
void ShowInfo(IBattlePassItemData* data, bool elite, Platform::Ui::Button* button) {
    if (!data || !button) return;
    auto& reward = elite ? data->EliteReward() : data->FreeReward();
    if (auto* node = RectTransform::Of(button->Owner())) reward.ShowInfo(*node);
}

Platform::Ui::Button& InfoButton(RectTransform& cell) {
    auto& info = Platform::Ui::TextButton("Info", cell, {"button", Style::Gold, Style::Centered, Platform::Ui::Padding::All(4.0f)}, "i");
    info.Node().Pin({1.0f, 1.0f}, {-10.0f, -10.0f}, Style::InfoSize);
    BattlePassScreenParts::Clicky(info.Node());
    // Hidden until Init finds chest content for this cell's reward.
    info.Owner().SetActive(false);
    return info;
}

}  // namespace

// The parts are held weakly, so each use checks Get() first and skips a part that is gone.
BattlePassItem::BattlePassItem(const Parts& parts)
    : _eliteReward(&parts.EliteReward), _freeReward(&parts.FreeReward), _btnInfoElite(&parts.BtnInfoElite),
      _btnInfoFree(&parts.BtnInfoFree), _level(&parts.Level), _commonId(&parts.CommonId) {}

// These subscriptions go to _clicks, not _disposableList: Init empties the latter through Dispose,
// and the buttons would stop responding after the first Init.
void BattlePassItem::Awake() {
    if (auto* button = _btnInfoElite.Get())
        _clicks += button->Clicked().Subscribe([this] { ShowInfo(_data.get(), true, _btnInfoElite.Get()); });
    if (auto* button = _btnInfoFree.Get())
        _clicks += button->Clicked().Subscribe([this] { ShowInfo(_data.get(), false, _btnInfoFree.Get()); });
}

// The pointer is taken by value, so passing the row's own Data() still works: the copy keeps the
// level alive when Dispose resets _data. A null level leaves the row cleared and unbound.
void BattlePassItem::Init(std::shared_ptr<IBattlePassItemData> data) {
    Dispose();
    _data = std::move(data);
    if (!_data) return;
    if (auto* reward = _eliteReward.Get()) reward->Init(_data->EliteReward());
    if (auto* reward = _freeReward.Get()) reward->Init(_data->FreeReward());
    if (auto* filler = _commonId.Get()) filler->FillId(_data->Id());
    if (auto* label = _level.Get()) _disposableList += Util::ObservableExtension::BindText(_data->Level(), *label);
    if (auto* button = _btnInfoElite.Get()) button->Owner().SetActive(_data->EliteReward().ChestContent() != nullptr);
    if (auto* button = _btnInfoFree.Get()) button->Owner().SetActive(_data->FreeReward().ChestContent() != nullptr);
}

// The cells were given rewards that belong to _data, so they are cleared before it is released.
void BattlePassItem::Dispose() {
    if (auto* reward = _eliteReward.Get()) reward->Dispose();
    if (auto* reward = _freeReward.Get()) reward->Dispose();
    _disposableList.Dispose();
    _data.reset();
}

BattlePassItem& BattlePassItem::Build(RectTransform& root) {
    root.Add<Platform::Ui::LayoutElement>().SetPreferredHeight(Style::RowHeight);
    auto& marker = root.Add<Tutorial::UiIdMarker>();
    // The filler takes a reference to the marker, so the marker has to be added first.
    auto& commonId = root.Owner().AddComponent<Tutorial::RuleUiIdFiller>(marker, Tutorial::TutorialUiIds::BattlePassLevelRule);

    auto& badge = Platform::Ui::Child("Badge", root).Pin({0.0f, 0.5f}, {20.0f, 0.0f}, Style::RowBadgeSize);
    badge.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::Gold).SetRaycastTarget(false);
    auto& level = Platform::Ui::Label("Level", badge, {56.0f, Style::DarkText, Platform::Ui::Alignment::MiddleCenter, false,
                                                       Platform::Ui::TextOverflow::Shrink});
    level.Node().Stretch(Platform::Ui::Padding::All(8.0f));

    // Offsets run from the row's right edge. With a cell width of 300, the elite cell covers 10 to
    // 310 and the free cell 330 to 630, leaving a gap of 20.
    auto& freeCell = Platform::Ui::Child("Free", root).Pin({1.0f, 0.5f}, {-30.0f - Style::CellWidth, 0.0f},
                                                           {Style::CellWidth, Style::CellHeight});
    auto& freeReward = BattlePassItemReward::Build(freeCell, Style::Cell);
    auto& infoFree = InfoButton(freeCell);
    auto& eliteCell = Platform::Ui::Child("Elite", root).Pin({1.0f, 0.5f}, {-10.0f, 0.0f}, {Style::CellWidth, Style::CellHeight});
    auto& eliteReward = BattlePassItemReward::Build(eliteCell, Style::EliteCell);
    auto& infoElite = InfoButton(eliteCell);
    // Parts is filled by position, and the elite and free members share types, so a swapped pair
    // would compile and show rewards in the wrong cells.
    return root.Owner().AddComponent<BattlePassItem>(Parts{eliteReward, freeReward, infoElite, infoFree, level, commonId});
}

BattlePassItem& BattlePassItem::Create(RectTransform& parent) {
    auto& root = Platform::Ui::Child(TemplateName, parent);
    return Build(root);
}

void BattlePassItem::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(BattlePassTemplates::PartSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Screens::BattlePass
