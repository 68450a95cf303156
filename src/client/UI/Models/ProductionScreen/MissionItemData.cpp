/*
 * Builds a mission row mostly at construction: icons, target and description are worked out once
 * from the mission's condition and reward, while status, counter and the bound texts stay live.
 * The row owns the texts it obtains and must dispose them itself; a click just passes the mission
 * to the stored action.
 */
#include "UI/Models/ProductionScreen/MissionItemData.h"

#include <algorithm>
#include <cctype>

#include "Game/Assets/IconsManager.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "Localization/LocalizationFacade.h"
#include "errors/NotNull.h"

namespace UI::Models::ProductionScreen {

namespace {

using Localization::LocalizationFacade;

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The threshold's whole part as the "rank" parameter; 0 when absent or not a finite int.
int RankParameter(const std::optional<Scripts::Utils::MathUtils::BigDouble>& threshold) {
    // The range test comes before the cast because converting an out-of-range double to int is
    // undefined. 12.9 gives 12 and -3.7 gives -3, while 3e9 gives 0; NaN fails both comparisons
    // and also gives 0.
    if (!threshold) return 0;
    const double value = threshold->ToDouble();
    if (!(value > -2147483648.0 && value < 2147483648.0)) return 0;
    return static_cast<int>(value);
}

}  // namespace

MissionItemData::MissionItemData(std::shared_ptr<GameLogic::Modules::Missions::IMission> mission,
                                 const std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule>& gachaModule,
                                 ClickAction onClick)
    : _mission(Platform::NotNull(std::move(mission), "mission")), _condition(_mission->Condition()),
      _onClick(std::move(onClick)) {
    Platform::NotNull(gachaModule, "gachaModule");
    _disposables += _mission->Status().Subscribe([this](const MissionStatus& status) { _completed.Set(status == MissionStatus::Completed); });

    // Without condition data a default one stands in, so the description is still built, but the
    // target icon stays empty.
    const Balance::ConditionData condition = _mission->ConditionData().value_or(Balance::ConditionData{});
    if (_mission->ConditionData()) _targetIcon = Game::Assets::IconsManager::GetConditionIcon(condition);
    // The icon is looked up by the id GetMimicId returns for the reward, not by the reward id
    // itself.
    _chestIcon = Game::Assets::IconsManager::GetIcon(gachaModule->GetMimicId(TypedEntities::ItemId(_mission->Reward().RewardId)));

    const TypedEntities::ItemId item(Lower(condition.ConditionId));
    auto industryName = LocalizationFacade::Resources().GetIndustryName(item);
    auto itemName = LocalizationFacade::Resources().GetResourceName(item);
    auto action = LocalizationFacade::Resources().GetResourceAction(item);
    _description = LocalizationFacade::Condition().GetConditionLocale(condition.ConditionType);
    _description->BindLocaleParam("industry_name", *industryName)
        .BindLocaleParam("item_name", *itemName)
        .BindLocaleParam("action", *action)
        .BindStaticParam("rank", RankParameter(condition.Threshold))
        .BindStaticParam("concrete", std::string());
    // Moved only after the bindings above have dereferenced the pointers. The row keeps these
    // texts so that Dispose can end them.
    _parameterLocales = {std::move(industryName), std::move(itemName), std::move(action)};

    // The target is a copy taken once; the counter is read through the condition.
    if (_condition) _targetAmount = _condition->Target();
}

MissionItemData::~MissionItemData() { Dispose(); }

const Platform::Rx::IReadOnlyReactiveProperty<MissionItemData::BigDouble>& MissionItemData::CurrentAmount() const {
    // A reference is returned, so the fallback has to be a member rather than a local value.
    return _condition ? _condition->Counter() : _noCounter;
}

void MissionItemData::ClickMission() {
    if (_onClick) _onClick(_mission);
}

void MissionItemData::Dispose() {
    _disposables.Dispose();
    if (_description) _description->Dispose();
    for (const auto& locale : _parameterLocales) locale->Dispose();
}

}  // namespace UI::Models::ProductionScreen
