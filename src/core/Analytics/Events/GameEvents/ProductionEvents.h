/*
 * Reports growth of the player's production and the income gathered offline. GeneratorUpgrade and
 * OfflineProgress keep a whole ItemQuantity and split it into an id and an amount only when
 * PatchParams runs. The industry and unlock events keep plain id strings and pass them on
 * unchanged, IndustryTrade adding an integer level.
 */
#pragma once

// Production, industry and trade events.

#include <string>
#include <utility>

#include "Analytics/Events/EventValues.h"
#include "Analytics/StatEvent.h"
#include "TypedEntities/ItemQuantity.h"

namespace NewLogic::Analytics::Events::GameEvents {

// "p_production_factory_upgrade": generators bought, with the generator's new total;
// "factory_id", "factory_amount" (the amount's text).
class GeneratorUpgrade final : public StatEvent {
public:
    // The quantity carries the total after the purchase, not the number just bought, so the caller
    // must pass the updated amount.
    explicit GeneratorUpgrade(::Balance::ItemQuantity amount) : _amount(std::move(amount)) {}
    std::string Name() const override { return "p_production_factory_upgrade"; }

protected:
    void PatchParams(EventParams& evtParams) const override {
        // Id and amount are read from the same quantity, so they cannot describe different
        // generators.
        evtParams.Set("factory_id", IdParam(_amount.Resource()));
        evtParams.Set("factory_amount", _amount.Qty().ToString());
    }

private:
    ::Balance::ItemQuantity _amount;
};

// "p_production_industry_sell": a trade level changed; "industry_id", "trade_level".
class IndustryTrade final : public StatEvent {
public:
    IndustryTrade(std::string id, int level) : _id(std::move(id)), _level(level) {}
    std::string Name() const override { return "p_production_industry_sell"; }

protected:
    void PatchParams(EventParams& evtParams) const override {
        evtParams.Set("industry_id", _id);
        // Sent as an int, unlike the factory and item amounts in the neighbouring events, which
        // are sent as text.
        evtParams.Set("trade_level", _level);
    }

private:
    std::string _id;
    int _level;
};

// "p_production_industry_unlock": an industry unlocked; "industry_id".
class IndustryUnlock final : public StatEvent {
public:
    explicit IndustryUnlock(std::string industryId) : _industryId(std::move(industryId)) {}
    std::string Name() const override { return "p_production_industry_unlock"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("industry_id", _industryId); }

private:
    std::string _industryId;
};

// "p_production_factory_unlock": a generator unlocked; "factory_id".
class ProductionUnlock final : public StatEvent {
public:
    explicit ProductionUnlock(std::string producerId) : _producerId(std::move(producerId)) {}
    std::string Name() const override { return "p_production_factory_unlock"; }

protected:
    // Uses the same "factory_id" key as GeneratorUpgrade, although the member is named for a
    // producer.
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("factory_id", _producerId); }

private:
    std::string _producerId;
};

// "p_ads_offline_view": the offline-income dialog at game start; "item_id", "item_amount" (text).
class OfflineProgress final : public StatEvent {
public:
    explicit OfflineProgress(::Balance::ItemQuantity amount) : _amount(std::move(amount)) {}
    std::string Name() const override { return "p_ads_offline_view"; }

protected:
    void PatchParams(EventParams& evtParams) const override {
        // Splits the quantity as GeneratorUpgrade does, but under item keys.
        evtParams.Set("item_id", IdParam(_amount.Resource()));
        evtParams.Set("item_amount", _amount.Qty().ToString());
    }

private:
    ::Balance::ItemQuantity _amount;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
