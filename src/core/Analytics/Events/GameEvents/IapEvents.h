/*
 * Records steps and outcomes of store purchases as small event objects that are filled once by
 * their constructors and have no setters. The data leaves them by two routes. IAPFail,
 * IAPPurchaseClick and StuckIap write their fields into the event parameters in PatchParams, while
 * IAPEvent has no PatchParams of its own and offers its fields through getters. FirstIAP holds no
 * data, so its name is the whole message.
 */
#pragma once

// Real-money purchase events.

#include <string>
#include <utility>

#include "Analytics/StatEvent.h"

namespace NewLogic::Analytics::Events::GameEvents {

// "iap_first": the first completed real-money purchase.
class FirstIAP final : public StatEvent {
public:
    std::string Name() const override { return "iap_first"; }
};

// "iap_complete": a completed real-money purchase. No parameters; the providers read the fields.
class IAPEvent final : public StatEvent {
public:
    // Strings are taken by value and moved in, so the event owns its text and does not depend on
    // the caller's strings staying alive.
    IAPEvent(double price, std::string currency, std::string iapId, std::string transaction)
        : _price(price),
          _currency(std::move(currency)),
          _iapId(std::move(iapId)),
          _transaction(std::move(transaction)) {}

    std::string Name() const override { return "iap_complete"; }
    // The localized price.
    double Price() const { return _price; }
    // Its ISO 4217 currency code.
    const std::string& Currency() const { return _currency; }
    // Returns a reference into the event, so a caller that outlives the event must copy the
    // string.
    const std::string& IapID() const { return _iapId; }
    const std::string& Transaction() const { return _transaction; }

private:
    double _price;
    std::string _currency;
    std::string _iapId;
    std::string _transaction;
};

// "dev_iap_failed": a failed real-money purchase; "canceled", "invalid_recipe", "fail_reason",
// "recipe".
class IAPFail final : public StatEvent {
public:
    // The two flags are neighbouring bools, so swapped arguments would still compile: canceled
    // comes first, invalid recipe second.
    IAPFail(bool isCanceled, bool invalidRecipe, std::string failReason, std::string recipe)
        : _isCanceled(isCanceled),
          _invalidRecipe(invalidRecipe),
          _failReason(std::move(failReason)),
          _recipe(std::move(recipe)) {}

    std::string Name() const override { return "dev_iap_failed"; }

protected:
    // All four keys are set on every call, so an empty fail reason still goes out as an empty
    // string.
    void PatchParams(EventParams& evtParams) const override {
        evtParams.Set("canceled", _isCanceled);
        evtParams.Set("invalid_recipe", _invalidRecipe);
        evtParams.Set("fail_reason", _failReason);
        evtParams.Set("recipe", _recipe);
    }

private:
    bool _isCanceled;
    bool _invalidRecipe;
    std::string _failReason;
    std::string _recipe;
};

// "IAPPurchaseClick"; "item_id", "currency_type", "currency_value". Nothing in the game sends it.
class IAPPurchaseClick final : public StatEvent {
public:
    // Three strings in a row: item id, currency, then value. The compiler cannot catch a wrong
    // order.
    IAPPurchaseClick(std::string itemId, std::string currency, std::string currencyValue)
        : _itemId(std::move(itemId)), _currency(std::move(currency)), _currencyValue(std::move(currencyValue)) {}

    std::string Name() const override { return "IAPPurchaseClick"; }

protected:
    void PatchParams(EventParams& evtParams) const override {
        evtParams.Set("item_id", _itemId);
        evtParams.Set("currency_type", _currency);
        evtParams.Set("currency_value", _currencyValue);
    }

private:
    std::string _itemId;
    std::string _currency;
    // Held as text, so the amount is sent just as the caller formatted it.
    std::string _currencyValue;
};

// "StuckedIAP"; "iap_id", "receipt", "transaction". Nothing in the game sends it.
class StuckIap final : public StatEvent {
public:
    // The order is id, receipt, transaction, again all strings.
    StuckIap(std::string id, std::string receipt, std::string transaction)
        : _id(std::move(id)), _receipt(std::move(receipt)), _transaction(std::move(transaction)) {}

    // This literal is independent of the class name, so renaming the class does not change what is
    // sent.
    std::string Name() const override { return "StuckedIAP"; }

protected:
    void PatchParams(EventParams& evtParams) const override {
        evtParams.Set("iap_id", _id);
        evtParams.Set("receipt", _receipt);
        evtParams.Set("transaction", _transaction);
    }

private:
    std::string _id;
    std::string _receipt;
    std::string _transaction;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
