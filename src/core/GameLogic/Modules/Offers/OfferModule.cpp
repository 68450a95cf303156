/*
 * Chooses, shows, ends and pays out timed offers for one player. Two lists move together: the
 * saved offers in _offerState, which outlast the session, and _live, which pairs each visible
 * model with its saved record; _offers publishes the same models to the screens. A trigger goes
 * from GetNewOffer through UpOfferIndex to Show, which writes the saved record and then builds the
 * model through AddOfferFromState. LoadOffers enters that path at its last step, with records that
 * are already saved. Update has to run each frame, because it is what removes ended offers and
 * frees their type for the next candidate.
 */
#include "GameLogic/Modules/Offers/OfferModule.h"

#include <algorithm>
#include <utility>

#include "Utils/TableOrEmpty.h"
#include "errors/NotNull.h"
#include "log/Log.h"
#include "rx/Operators.h"

namespace GameLogic::Modules::Offers {

using Balance::Offer::OfferType;
using Platform::DateTime;
using Platform::DayOfWeek;
using PlayerState::Offer::OfferSaveData;

OfferModule::OfferModule(std::shared_ptr<const std::vector<Balance::Offer::OfferData>> offersData,
                         std::shared_ptr<const std::vector<Balance::Store::StoreData>> storeData,
                         std::shared_ptr<const Balance::MiscData> miscData,
                         std::shared_ptr<PlayerState::Offer::OfferState> offerState,
                         std::shared_ptr<ISegmentsCalculator> segmentCalculator,
                         std::shared_ptr<Rank::IRankModule> rankModule,
                         std::shared_ptr<Common::ITimeProvider> timeProvider,
                         StoreProvider storeModule)
    : _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _timeProvider(Platform::NotNull(std::move(timeProvider), "timeProvider")),
      _offersData(Utils::SharedTableOrEmpty(std::move(offersData))),
      _offerState(Platform::NotNull(std::move(offerState), "offerState")),
      _segmentCalculator(Platform::NotNull(std::move(segmentCalculator), "segmentCalculator")),
      _storeData(Utils::SharedTableOrEmpty(std::move(storeData))),
      _storeModule(std::move(storeModule)) {
    // A std::function is not a pointer, so its emptiness is tested here; otherwise an empty one
    // would surface only when the first reward is granted.
    if (!_storeModule) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'storeModule')");
    Platform::NotNull(miscData, "miscData");
    // Only the parsed ranks are kept, not miscData. When parsing gives nothing the set stays empty
    // and OnRank returns at its first test for every rank.
    if (const auto ranks = Balance::ParseRanksToTriggerOffers(miscData->RanksToTriggerOffers)) {
        for (const int rank : *ranks) _levelsForRankOffers.insert(TypedEntities::Level(rank));
    }
    // Rows for the same segment and type are joined in table order into one rotation: a row of two
    // offers followed by a row of three gives five candidates, indices 0 to 4. A row's takeover
    // flag is copied to each of its offers, and rows without a segment are left out.
    for (const Balance::Offer::OfferData& data : *_offersData) {
        if (!data.SegmentId) continue;
        auto& list = _offersMap[*data.SegmentId][data.OfferType];
        for (const Balance::Offer::Offer& offer : data.OfferDataList) list.push_back({offer, data.ShowTakeover});
    }
    // The first value delivered is skipped, so the rank the player already has does not trigger an
    // offer at each start. The handler holds a bare this, which is why the destructor has to end
    // the subscription through Dispose.
    _disposableList += Platform::Rx::Skip(_rankModule->Rank(), 1).Subscribe([this](const TypedEntities::Level& rank) {
        OnRank(rank);
    });
    LoadOffers();
}

OfferModule::~OfferModule() { Dispose(); }

void OfferModule::Dispose() { _disposableList.Dispose(); }

void OfferModule::LoadOffers() {
    const DateTime now = _timeProvider->Now();
    // The loop walks a copy, since erasing from the saved list would invalidate iterators into it.
    const std::vector<SavedOffer> snapshot = _offerState->Offers;
    for (const SavedOffer& saved : snapshot) {
        // Taken records stay in the saved list, where they keep blocking their type. Update drops
        // those with an end time once it has passed; a taken permanent offer has none, so it
        // stays.
        if (!saved || saved->Taken) continue;
        // The comparison is strict: an offer ending exactly now is still shown, and the next
        // Update takes it off the live list.
        const bool outdated = saved->Type != OfferType::Permanent && saved->EndTime && *saved->EndTime < now;
        if (outdated) {
            auto& offers = _offerState->Offers;
            offers.erase(std::find(offers.begin(), offers.end(), saved));
        } else {
            // Restored offers never ask for a takeover, whatever the balance says.
            AddOfferFromState(saved, false);
        }
    }
}

void OfferModule::AddOfferFromState(const SavedOffer& saved, bool showTakeover) {
    // Price and rewards come from the current balance, while the profit and end time come from the
    // saved record. A balance change between sessions therefore alters the price of a running
    // offer but not its end.
    const auto record = std::find_if(_storeData->begin(), _storeData->end(),
                                     [&saved](const auto& data) { return data.InternalId == saved->StoreItemId; });
    if (record == _storeData->end()) return;
    auto model = std::make_shared<const OfferModel>(saved->StoreItemId, record->Price, record->Rewards, saved->Profit,
                                                    saved->EndTime, showTakeover);
    // The same model pointer goes into both lists, and RemoveLive relies on that identity. _live
    // is filled first, so code reacting to the published collection already finds the offer
    // through FindLive.
    _live.push_back({model, saved});
    _offers.Add(std::move(model));
}

void OfferModule::OnRank(const TypedEntities::Level& rank) {
    // Unlike the other types, rank-up offers are not held back by HasSaved, so several can run at
    // once. The takeover is always requested here, and the candidate's own flag is not read.
    if (_levelsForRankOffers.count(rank) == 0) return;
    const std::optional<OfferWrap> offer = GetNewOffer(OfferType::RankUp);
    if (!offer) return;
    UpOfferIndex(OfferType::RankUp);
    Show(OfferType::RankUp, *offer, true);
}

void OfferModule::TriggerNewOffers() {
    TryTriggerOffer(OfferType::Permanent);
    TryTriggerOffer(OfferType::Weekday);
    TryTriggerOffer(OfferType::Weekend);
}

void OfferModule::TryTriggerOffer(OfferType type) {
    if (type == OfferType::Weekend && !_timeProvider->IsWeekend()) return;
    if (type == OfferType::Weekday && !_timeProvider->IsWeekday()) return;
    // The rotation must not move while the type is blocked, so this test comes before any
    // candidate is chosen. Without it, Update would use up a turn every frame.
    if (type != OfferType::RankUp && HasSaved(type)) return;
    const std::optional<OfferWrap> offer = GetNewOffer(type);
    if (!offer) return;
    // The turn is used up before the time checks, so a candidate that has ended lets the next one try.
    UpOfferIndex(type);
    const DateTime now = _timeProvider->Now();
    // For a weekend candidate lasting 86400 seconds, the end is 24 hours after Friday's start. On
    // Sunday it is already past, so nothing is shown, but the index has moved and the next Update
    // tries the following candidate.
    if (CalculateStartTime(type) > now) return;
    const std::optional<DateTime> end = CalculateEndTime(type, offer->Offer.Duration);
    if (end && *end < now) return;
    Show(type, *offer, offer->ShowTakeover);
}

// Reads the rotation without advancing it; the caller does that with UpOfferIndex once it has a
// candidate. A type asked for the first time gets a saved index of 0, even if no candidate is then
// found.
std::optional<OfferModule::OfferWrap> OfferModule::GetNewOffer(OfferType type) {
    const int index = _offerState->OfferIndices.try_emplace(type, 0).first->second;
    // Without any offer pool there is nothing to choose, whatever the segment (and a balance without
    // offers need not have segments).
    if (_offersMap.empty()) return std::nullopt;
    const auto segment = _offersMap.find(_segmentCalculator->GetCurrentSegment());
    if (segment == _offersMap.end()) return std::nullopt;
    const auto list = segment->second.find(type);
    if (list == segment->second.end() || list->second.empty()) return std::nullopt;
    // A saved index below 0 would index before the list; it counts from the end instead.
    const int count = static_cast<int>(list->second.size());
    // With three candidates, index 5 gives 2, and index -1 gives (-1 + 3) % 3 = 2, the last one.
    return list->second[static_cast<std::size_t>(((index % count) + count) % count)];
}

void OfferModule::UpOfferIndex(OfferType type) { _offerState->OfferIndices[type] += 1; }

DateTime OfferModule::CalculateStartTime(OfferType type) const {
    switch (type) {
        case OfferType::Weekend:
            return _timeProvider->GetLastStartDay(DayOfWeek::Friday);
        case OfferType::Weekday:
            return _timeProvider->GetLastStartDay(DayOfWeek::Tuesday);
        default:
            return _timeProvider->Now();
    }
}

std::optional<DateTime> OfferModule::CalculateEndTime(OfferType type, TypedEntities::TimeStamp duration) const {
    if (type == OfferType::Permanent) return std::nullopt;
    // Weekend and weekday ends hang on the start of the period, not on the moment of showing, so a
    // player who arrives late gets a shorter offer. It also makes the end computed again in Show
    // match the one TryTriggerOffer checked.
    const DateTime start = type == OfferType::Weekend || type == OfferType::Weekday ? CalculateStartTime(type)
                                                                                    : _timeProvider->Now();
    return start.AddSeconds(duration.Value());
}

void OfferModule::Show(OfferType type, const OfferWrap& wrap, bool showTakeover) {
    auto saved = std::make_shared<OfferSaveData>();
    saved->Type = type;
    saved->StoreItemId = wrap.Offer.ItemId;
    saved->Profit = wrap.Offer.ProfitValue;
    saved->EndTime = CalculateEndTime(type, wrap.Offer.Duration);
    saved->Taken = false;
    // The record is saved before the model is built. If the store item is unknown,
    // AddOfferFromState adds no model, yet the record remains and counts in HasSaved.
    _offerState->Offers.push_back(saved);
    AddOfferFromState(saved, showTakeover);
}

bool OfferModule::HasSaved(OfferType type) const {
    return std::any_of(_offerState->Offers.begin(), _offerState->Offers.end(),
                       [type](const SavedOffer& saved) { return saved && saved->Type == type; });
}

void OfferModule::Update() {
    const DateTime now = _timeProvider->Now();
    auto& offers = _offerState->Offers;
    // This runs before the triggers so that a type freed here can be refilled in the same frame.
    // Records still live are kept until a later frame, after the last step below has removed their
    // model.
    offers.erase(std::remove_if(offers.begin(), offers.end(),
                                [&](const SavedOffer& saved) {
                                    return saved && saved->EndTime && *saved->EndTime < now && !IsLive(saved);
                                }),
                 offers.end());
    TryTriggerOffer(OfferType::Weekend);
    TryTriggerOffer(OfferType::Weekday);

    // Ended models are collected first because RemoveLive erases from _live, which would break the
    // loop over it.
    std::vector<std::shared_ptr<const OfferModel>> ended;
    for (const Live& live : _live)
        if (live.Model->EndTime() && *live.Model->EndTime() <= now) ended.push_back(live.Model);
    for (const auto& model : ended) RemoveLive(model);
}

bool OfferModule::IsLive(const SavedOffer& saved) const {
    return std::any_of(_live.begin(), _live.end(), [&saved](const Live& live) { return live.Saved == saved; });
}

// Two live offers can share a store item; the one shown first is found. The iterator is valid only
// until _live next changes.
std::vector<OfferModule::Live>::iterator OfferModule::FindLive(const TypedEntities::StoreItemId& id) {
    return std::find_if(_live.begin(), _live.end(),
                        [&id](const Live& live) { return live.Saved->StoreItemId == id && !live.Saved->Taken; });
}

void OfferModule::RemoveLive(const std::shared_ptr<const OfferModel>& model) {
    _live.erase(std::remove_if(_live.begin(), _live.end(), [&model](const Live& live) { return live.Model == model; }),
                _live.end());
    _offers.Remove(model);
}

void OfferModule::TakeOffer(const TypedEntities::StoreItemId& id) {
    const auto live = FindLive(id);
    if (live == _live.end()) return;
    Take(live->Saved);
}

void OfferModule::Take(const SavedOffer& saved) {
    // A payment can succeed after its offer was already taken another way; this test keeps the
    // reward from being granted twice.
    if (saved->Taken) return;
    saved->Taken = true;
    const auto live = std::find_if(_live.begin(), _live.end(), [&saved](const Live& l) { return l.Saved == saved; });
    if (live != _live.end()) RemoveLive(live->Model);
    _storeModule()->ApplyReward(saved->StoreItemId);
}

void OfferModule::PurchaseOffer(const TypedEntities::StoreItemId& id, Purchase::IPurchaseModule& purchases,
                                Purchase::IPurchaseModule::Callback callback) {
    const auto live = FindLive(id);
    if (live == _live.end()) {
        if (callback) callback(false, std::nullopt);
        return;
    }
    // The answer may come many frames later, when iterators into _live no longer hold, so the
    // callback keeps the saved record itself. An offer whose time runs out during the payment is
    // still granted, because Take does not need it to be live.
    const SavedOffer saved = live->Saved;
    // The module must be owned by a shared_ptr. Otherwise this pointer is empty, and a successful
    // payment ends in the warning below instead of a grant.
    std::weak_ptr<OfferModule> weak = weak_from_this();
    purchases.Purchase(live->Model->Price(), [weak, saved, callback = std::move(callback)](
                                                 bool success, const std::optional<std::string>& error) {
        // The reward is granted before the caller's callback runs, so the caller can already see
        // its effect.
        if (success) {
            if (const auto self = weak.lock())
                self->Take(saved);
            else
                Platform::Log::Warning("An offer was paid for after its world was gone; it is not granted");
        }
        if (callback) callback(success, error);
    });
}

}  // namespace GameLogic::Modules::Offers
