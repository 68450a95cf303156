#pragma once

#include <memory>
#include <optional>

#include "GameLogic/Modules/Store/IStoreItem.h"
#include "GameLogic/Modules/Store/RecordStoreItem.h"

namespace GameLogic::Modules::Store {

// A store record sold as a timed offer: the time left is the one given; Buy marks it only. The
// shop's offer category will show these; the live offers come from the offer module.
class OfferStoreItem final : public RecordStoreItem<IOfferStoreItem> {
public:
    using TimeLeft = Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>;

    // An empty time left is an ArgumentNullError.
    OfferStoreItem(Balance::Store::StoreData record, std::shared_ptr<const TimeLeft> timeToNext);

    const TimeLeft& TimeToNext() const override { return *_timeToNext; }
    std::optional<float> Discount() const override { return _discount; }

private:
    std::shared_ptr<const TimeLeft> _timeToNext;
    std::optional<float> _discount;
};

}  // namespace GameLogic::Modules::Store
