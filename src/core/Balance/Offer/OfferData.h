#pragma once

// Offer pools: per player segment and offer type, the offers to rotate through.

#include "Balance/BalanceTypes.h"

namespace Balance::Offer {

enum class OfferType : int {
    RankUp = 0,
    Weekday = 1,
    Weekend = 2,
    RankFixed = 3,
    Permanent = 4,
};

struct Offer {
    TimeStamp Duration;  // how long it stays open once triggered
    StoreItemId ItemId;  // the store item it sells
    std::optional<int> ProfitValue;
};

struct OfferData {
    ::Balance::Offer::OfferType OfferType = OfferType::RankUp;
    std::optional<::TypedEntities::SegmentId> SegmentId;  // a pool without a segment is ignored
    std::optional<Level> Rank;
    bool ShowTakeover = false;
    std::vector<::Balance::Offer::Offer> OfferDataList;
};

}  // namespace Balance::Offer
