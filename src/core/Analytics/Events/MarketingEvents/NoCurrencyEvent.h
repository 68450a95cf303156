#pragma once

// NoCurrencyEvent: the base of the marketing events that carry "content_id"; each subclass only
// chooses the name.

#include <string>
#include <utility>

#include "Analytics/StatEvent.h"

namespace NewLogic::Analytics::Events::MarketingEvents {

class NoCurrencyEvent : public StatEvent {
public:
    explicit NoCurrencyEvent(std::string contentId) : _contentId(std::move(contentId)) {}

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("content_id", _contentId); }

private:
    std::string _contentId;
};

// The not-enough-hard-currency prompt of the purchase flow shown.
class MarketingHardPurchaseShow final : public NoCurrencyEvent {
public:
    using NoCurrencyEvent::NoCurrencyEvent;
    std::string Name() const override { return "m_nohard_purchase_for_hard_show"; }
};

// That prompt confirmed.
class MarketingHardPurchaseConfirm final : public NoCurrencyEvent {
public:
    using NoCurrencyEvent::NoCurrencyEvent;
    std::string Name() const override { return "m_nohard_purchase_for_hard_confirm"; }
};

// That prompt cancelled.
class MarketingHardPurchaseClose final : public NoCurrencyEvent {
public:
    using NoCurrencyEvent::NoCurrencyEvent;
    std::string Name() const override { return "m_nohard_purchase_for_hard_cancel"; }
};

// The not-enough-soft-currency prompt (buy it for hard currency) shown.
class MarketingSoftPurchaseShow final : public NoCurrencyEvent {
public:
    using NoCurrencyEvent::NoCurrencyEvent;
    std::string Name() const override { return "m_nosoft_purchase_for_hard_show"; }
};

// That prompt confirmed.
class MarketingSoftPurchaseConfirm final : public NoCurrencyEvent {
public:
    using NoCurrencyEvent::NoCurrencyEvent;
    std::string Name() const override { return "m_nosoft_purchase_for_hard_confirm"; }
};

// That prompt cancelled.
class MarketingSoftPurchaseClose final : public NoCurrencyEvent {
public:
    using NoCurrencyEvent::NoCurrencyEvent;
    std::string Name() const override { return "m_nosoft_purchase_for_hard_cancel"; }
};

// A shop purchase popup (chest, free chest, time skip) shown.
class MarketingStorePopupShow final : public NoCurrencyEvent {
public:
    using NoCurrencyEvent::NoCurrencyEvent;
    std::string Name() const override { return "m_store_popup_show"; }
};

// That popup closed.
class MarketingStorePopupClose final : public NoCurrencyEvent {
public:
    using NoCurrencyEvent::NoCurrencyEvent;
    std::string Name() const override { return "m_store_popup_close"; }
};

}  // namespace NewLogic::Analytics::Events::MarketingEvents
