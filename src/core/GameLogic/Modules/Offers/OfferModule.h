#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/Offer/OfferData.h"
#include "Balance/Store/StoreData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Offers/ISegmentsCalculator.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "PlayerState/Offer/OfferState.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Offers {

// The offers pushed to the player, on the device's local clock. Per segment and offer type the
// balance lists a rotation of candidates; each type's rotation index (saved, shared by all segments)
// picks the candidate at index mod count and goes up by one for every candidate chosen.
// - Weekend offers (Friday to Sunday) start at the last Friday's midnight, weekday offers (Tuesday and
//   Wednesday) at the last Tuesday's, and end that start plus the duration; rank-up offers start now
//   and end now plus the duration; permanent offers never end. A weekday, weekend or permanent offer
//   is shown only while no saved offer of its type exists (taken or not), and only when it has not
//   ended yet, but the rotation moves on before the time checks, so a candidate that has already
//   ended uses up its turn and the next frame tries the next one.
// - Reaching a rank listed in RanksToTriggerOffers shows the next rank-up offer, with its takeover.
// - Every frame: saved offers that ended before now are dropped, unless they were still live at the
//   start of the frame (so a saved offer always outlives its live model by at least one frame); then
//   the weekend and weekday offers are tried; then live offers that end at or before now leave the
//   list.
// Every offer shown is saved at once (OfferState), and construction shows again every saved offer
// that is neither taken nor ended (dropping ended untaken ones). A saved offer whose store item the
// balance lacks is never live but still blocks its type until it ends.
class OfferModule final : public IOfferModule,
                          public Common::Updater::IUpdatable,
                          public Platform::Rx::IDisposable,
                          public std::enable_shared_from_this<OfferModule> {
public:
    // The store is asked for when an offer is first taken, so that building the offers does not build
    // the store (and the card shop behind it) before the world starts.
    using StoreProvider = std::function<std::shared_ptr<Store::IStoreModule>()>;

    // Absent tables are empty. A RanksToTriggerOffers that is not a list of ranks (a balance made in
    // code; loading refuses one) triggers no rank-up offer. Empty other arguments, MiscData included,
    // are an ArgumentNullError.
    OfferModule(std::shared_ptr<const std::vector<Balance::Offer::OfferData>> offersData,
                std::shared_ptr<const std::vector<Balance::Store::StoreData>> storeData,
                std::shared_ptr<const Balance::MiscData> miscData, std::shared_ptr<PlayerState::Offer::OfferState> offerState,
                std::shared_ptr<ISegmentsCalculator> segmentCalculator, std::shared_ptr<Rank::IRankModule> rankModule,
                std::shared_ptr<Common::ITimeProvider> timeProvider, StoreProvider storeModule);
    OfferModule(const OfferModule&) = delete;
    OfferModule& operator=(const OfferModule&) = delete;
    ~OfferModule() override;

    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<const OfferModel>>& Offer() const override {
        return _offers;
    }
    void TriggerNewOffers() override;
    void TakeOffer(const TypedEntities::StoreItemId& id) override;
    void PurchaseOffer(const TypedEntities::StoreItemId& id, Purchase::IPurchaseModule& purchases,
                       Purchase::IPurchaseModule::Callback callback) override;

    void Update() override;
    // Stops following the rank.
    void Dispose() override;

private:
    using OfferType = Balance::Offer::OfferType;
    using SavedOffer = std::shared_ptr<PlayerState::Offer::OfferSaveData>;

    struct OfferWrap {
        Balance::Offer::Offer Offer;
        bool ShowTakeover = false;
    };
    // A live model and the saved offer it shows.
    struct Live {
        std::shared_ptr<const OfferModel> Model;
        SavedOffer Saved;
    };

    void LoadOffers();
    void OnRank(const TypedEntities::Level& rank);
    void TryTriggerOffer(OfferType type);
    std::optional<OfferWrap> GetNewOffer(OfferType type);
    void UpOfferIndex(OfferType type);
    std::optional<Platform::DateTime> CalculateEndTime(OfferType type, TypedEntities::TimeStamp duration) const;
    Platform::DateTime CalculateStartTime(OfferType type) const;
    void Show(OfferType type, const OfferWrap& wrap, bool showTakeover);
    void AddOfferFromState(const SavedOffer& saved, bool showTakeover);
    bool HasSaved(OfferType type) const;
    std::vector<Live>::iterator FindLive(const TypedEntities::StoreItemId& id);
    bool IsLive(const SavedOffer& saved) const;
    void RemoveLive(const std::shared_ptr<const OfferModel>& model);
    void Take(const SavedOffer& saved);

    std::shared_ptr<Rank::IRankModule> _rankModule;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::shared_ptr<const std::vector<Balance::Offer::OfferData>> _offersData;
    std::shared_ptr<PlayerState::Offer::OfferState> _offerState;
    Platform::Rx::ReactiveCollection<std::shared_ptr<const OfferModel>> _offers;
    std::vector<Live> _live;
    Platform::Rx::DisposableList _disposableList;
    std::shared_ptr<ISegmentsCalculator> _segmentCalculator;
    std::set<TypedEntities::Level> _levelsForRankOffers;
    std::map<TypedEntities::SegmentId, std::map<OfferType, std::vector<OfferWrap>>> _offersMap;
    std::shared_ptr<const std::vector<Balance::Store::StoreData>> _storeData;
    StoreProvider _storeModule;
};

}  // namespace GameLogic::Modules::Offers
