/*
 * Describes offer pools as nested records: an OfferData holds the pool's type, segment and rank
 * along with a list of Offer entries, each pointing to a store item. The specializations below
 * give the JSON keys of both structs and the text names of the enum.
 */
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
    // Optional, so a missing value can be told apart from a real 0.
    std::optional<int> ProfitValue;
};

// An OfferData built without an explicit type is a RankUp pool with no segment and an empty offer
// list.
struct OfferData {
    ::Balance::Offer::OfferType OfferType = OfferType::RankUp;
    std::optional<::TypedEntities::SegmentId> SegmentId;  // a pool without a segment is ignored
    std::optional<Level> Rank;
    bool ShowTakeover = false;
    std::vector<::Balance::Offer::Offer> OfferDataList;
};

}  // namespace Balance::Offer

template <>
struct Platform::Json::EnumNames<Balance::Offer::OfferType> {
    // A new enumerator needs a row here as well, since the array takes its length from the rows
    // given.
    static constexpr EnumName<Balance::Offer::OfferType> List[] = {
        {Balance::Offer::OfferType::RankUp, "RankUp"},
        {Balance::Offer::OfferType::Weekday, "Weekday"},
        {Balance::Offer::OfferType::Weekend, "Weekend"},
        {Balance::Offer::OfferType::RankFixed, "RankFixed"},
        {Balance::Offer::OfferType::Permanent, "Permanent"},
    };
};

template <>
struct Platform::Json::Fields<Balance::Offer::Offer> {
    static constexpr auto List = std::make_tuple(
        Field("Duration", &Balance::Offer::Offer::Duration),
        Field("ItemId", &Balance::Offer::Offer::ItemId),
        Field("ProfitValue", &Balance::Offer::Offer::ProfitValue));
};

template <>
struct Platform::Json::Fields<Balance::Offer::OfferData> {
    static constexpr auto List = std::make_tuple(
        Field("OfferType", &Balance::Offer::OfferData::OfferType),
        Field("SegmentId", &Balance::Offer::OfferData::SegmentId),
        Field("Rank", &Balance::Offer::OfferData::Rank),
        Field("ShowTakeover", &Balance::Offer::OfferData::ShowTakeover),
        Field("OfferDataList", &Balance::Offer::OfferData::OfferDataList));
};
