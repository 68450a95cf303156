#pragma once

// IBonusItemData / BonusItemData: one statistic row of the production info dialog: the stat's type
// and its live value, either from a generator's production statistics or from a researcher's buff.
// A buff type without a value (types 9 and beyond, a buff missing its statistic) keeps the
// previous value (zero at first). Dispose (also in the destructor) drops the subscription.

#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"
#include "GameLogic/Modules/Researchers/ResearcherBuff.h"
#include "Balance/ResearcherData.h"
#include "BigNumbers/BigDouble.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionInfo {

class IBonusItemData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual ~IBonusItemData() = default;
    virtual Balance::ResearcherModeType Type() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Value() const = 0;
};

class BonusItemData final : public IBonusItemData, public Platform::Rx::IDisposable {
public:
    // The generator statistic of `type` (1..5; another type is an ArgumentOutOfRangeError at the
    // first value).
    BonusItemData(Balance::ResearcherModeType type,
                  const Platform::Rx::IReadOnlyReactiveProperty<GameLogic::Modules::Generators::Stats::ProductionStats>& stats);
    BonusItemData(Balance::ResearcherModeType type,
                  const Platform::Rx::IReadOnlyReactiveProperty<GameLogic::Modules::Researchers::ResearcherBuff>& buff);
    BonusItemData(const BonusItemData&) = delete;
    BonusItemData& operator=(const BonusItemData&) = delete;
    ~BonusItemData() override { Dispose(); }

    Balance::ResearcherModeType Type() const override { return _type; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Value() const override { return _value; }

    void Dispose() override { _disposableList.Dispose(); }

private:
    Balance::ResearcherModeType _type;
    Platform::Rx::ReactiveProperty<BigDouble> _value{BigDouble(0.0)};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionInfo
