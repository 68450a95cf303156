/*
 * Turns a researcher's level into the two stat values that the manager block shows. The
 * constructor subscribes to the level, and OnLevel looks up the buff for the reported level and
 * writes the results. Upgrade goes the other way and hands the researcher to the stored action.
 */
#include "UI/Screens/ProductionInfo/ManagerInfoData.h"

#include "UI/Extensions/ModTypeExt.h"
#include "errors/NotNull.h"

namespace UI::Screens::ProductionInfo {

using LevelValue = TypedEntities::Level;
using UI::Extensions::ModTypeExt;

ManagerInfoData::ManagerInfoData(std::shared_ptr<IResearcher> researcher, TypedEntities::ItemId generatorId,
                                 std::shared_ptr<Models::Managers::IManagerCardData> card, UpgradeAction upgrade)
    : _researcher(Platform::NotNull(std::move(researcher), "researcher")),
      _generatorId(std::move(generatorId)),
      _card(Platform::NotNull(std::move(card), "card")),
      _upgrade(std::move(upgrade)) {
    // The callback holds a plain this, so the subscription must end before the object does; the
    // destructor's Dispose sees to that.
    _disposableList += _researcher->Level().Subscribe([this](const LevelValue& level) { OnLevel(level); });
}

void ManagerInfoData::OnLevel(LevelValue level) {
    const auto valueAt = [this](LevelValue at) {
        return ModTypeExt::TryGetModTypeValue(_researcher->ModType(), _researcher->GetBuffForLevel(at));
    };
    if (level == LevelValue::Zero()) {
        if (auto current = valueAt(LevelValue::One())) _currentUpgrade.Set(*current);
        return;
    }
    // Level 3 gives the values at 3 and 4. The two lookups are independent, so one without a
    // result leaves just its own value unchanged.
    if (auto current = valueAt(level)) _currentUpgrade.Set(*current);
    if (auto next = valueAt(level.Next())) _nextUpgrade.Set(*next);
}

void ManagerInfoData::Upgrade() {
    if (_upgrade) _upgrade(_researcher);
}

}  // namespace UI::Screens::ProductionInfo
