#pragma once

// The shop's purchase funnel. Names "m_purchase_<kind>_start" and "m_purchase_<kind>_success" or
// "m_purchase_<kind>_failed", the kind being "ingame", "iap", "ad" or, for a free price, empty (so the
// name then holds two underscores in a row). Parameters "content_id" and the price's parameters.

#include <string>

#include "Analytics/StatEvent.h"
#include "TypedEntities/Price.h"

namespace NewLogic::Analytics::Events::MarketingEvents {

class MarketingPurchaseStart final : public StatEvent {
public:
    MarketingPurchaseStart(std::string content, ::TypedEntities::Price price);
    std::string Name() const override;

protected:
    void PatchParams(EventParams& evtParams) const override;

private:
    std::string _content;
    ::TypedEntities::Price _price;
};

class MarketingPurchaseEnd final : public StatEvent {
public:
    MarketingPurchaseEnd(std::string content, ::TypedEntities::Price price, bool success);
    std::string Name() const override;
    bool Success() const { return _success; }

protected:
    void PatchParams(EventParams& evtParams) const override;

private:
    std::string _content;
    ::TypedEntities::Price _price;
    bool _success;
};

}  // namespace NewLogic::Analytics::Events::MarketingEvents
