#pragma once

// Researcher (manager) events. Card counts are sent as 32-bit integers, cut toward zero and held to
// the int range.

#include <string>
#include <utility>

#include "Analytics/Events/EventValues.h"
#include "Analytics/StatEvent.h"
#include "BigNumbers/BigDouble.h"

namespace NewLogic::Analytics::Events::GameEvents {

// Researcher cards received; "manager_id", "cards_amount". The two events below differ only in name.
class ManagerCardsEvent : public StatEvent {
protected:
    ManagerCardsEvent(std::string managerId, ::Scripts::Utils::MathUtils::BigDouble cardsAmount)
        : _managerId(std::move(managerId)), _cardsAmount(cardsAmount) {}

    void PatchParams(EventParams& evtParams) const override {
        evtParams.Set("manager_id", _managerId);
        evtParams.Set("cards_amount", CountParam(_cardsAmount));
    }

private:
    std::string _managerId;
    ::Scripts::Utils::MathUtils::BigDouble _cardsAmount;
};

// "p_managers_acquire": researcher cards received.
class ManagerReceive final : public ManagerCardsEvent {
public:
    ManagerReceive(std::string managerId, ::Scripts::Utils::MathUtils::BigDouble cardsAmount)
        : ManagerCardsEvent(std::move(managerId), cardsAmount) {}
    std::string Name() const override { return "p_managers_acquire"; }
};

// "p_managers_acquire_first": the first cards of a researcher.
class ManagerReceiveFirst final : public ManagerCardsEvent {
public:
    ManagerReceiveFirst(std::string managerId, ::Scripts::Utils::MathUtils::BigDouble cardsAmount)
        : ManagerCardsEvent(std::move(managerId), cardsAmount) {}
    std::string Name() const override { return "p_managers_acquire_first"; }
};

// "p_managers_upgrade": a researcher levelled up; "manager_id", "to_level".
class ManagerUpgrade final : public StatEvent {
public:
    ManagerUpgrade(std::string managerId, int toLevel) : _managerId(std::move(managerId)), _toLevel(toLevel) {}
    std::string Name() const override { return "p_managers_upgrade"; }

protected:
    void PatchParams(EventParams& evtParams) const override {
        evtParams.Set("manager_id", _managerId);
        evtParams.Set("to_level", _toLevel);
    }

private:
    std::string _managerId;
    int _toLevel;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
