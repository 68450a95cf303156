/*
 * Reports what happens to an offer dialog: shown, accepted or declined. The three classes have the
 * same shape and differ only in the name they return. Each takes the offer id by value, keeps it,
 * and writes it when PatchParams is called.
 */
#pragma once

// Offer dialog events, each with "offer_id".

#include <string>
#include <utility>

#include "Analytics/StatEvent.h"

namespace NewLogic::Analytics::Events::GameEvents {

// "p_iap_offer_accept": buy pressed in an offer dialog.
class AcceptOffer final : public StatEvent {
public:
    // Explicit, so a plain string cannot turn into an event by an implicit conversion.
    explicit AcceptOffer(std::string offerId) : _offerId(std::move(offerId)) {}
    std::string Name() const override { return "p_iap_offer_accept"; }

protected:
    // The id is written without a check, so an empty one is still sent under the key.
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("offer_id", _offerId); }

private:
    std::string _offerId;
};

// "p_iap_offer_decline": an offer dialog closed.
class CancelOffer final : public StatEvent {
public:
    explicit CancelOffer(std::string offerId) : _offerId(std::move(offerId)) {}
    std::string Name() const override { return "p_iap_offer_decline"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("offer_id", _offerId); }

private:
    std::string _offerId;
};

// "p_iap_offer_show": an offer dialog shown.
class DisplayOffer final : public StatEvent {
public:
    explicit DisplayOffer(std::string offerId) : _offerId(std::move(offerId)) {}
    std::string Name() const override { return "p_iap_offer_show"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("offer_id", _offerId); }

private:
    std::string _offerId;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
