#pragma once

// FakeScenarioFactory: an IScenarioFactory a test scripts. A purchase whose target has an entry in
// Results is answered with it inside the call; any other waits in Purchases until Answer. Every
// call is recorded; the scenarios returned do nothing.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Modules/Scenarios/IScenarioFactory.h"

namespace Support {

class FakeScenarioFactory final : public Modules::Scenarios::IScenarioFactory {
public:
    struct Purchase {
        std::string Target;
        TypedEntities::Price Price;
        PurchaseCallback Callback;
        bool Answered = false;
    };

    std::shared_ptr<::Scenarios::IScenario> CreatePurchaseScenario(std::string target, TypedEntities::Price price,
                                                                  PurchaseCallback callback) override {
        Purchases.push_back({target, std::move(price), std::move(callback)});
        if (auto result = Results.find(target); result != Results.end()) Answer(Purchases.size() - 1, result->second);
        return std::make_shared<NoScenario>();
    }
    std::shared_ptr<::Scenarios::IScenario> CreateOfferScenario(
        UI::Core::IUIManager&, std::shared_ptr<UI::Models::Offers::IOfferData> offerData) override {
        Offers.push_back(std::move(offerData));
        return std::make_shared<NoScenario>();
    }
    std::shared_ptr<::Scenarios::IScenario> CreateRateUsScenario() override {
        ++RateUsScenarios;
        return std::make_shared<NoScenario>();
    }

    // Answers the oldest unanswered purchase of `target`; false when there is none.
    bool Answer(const std::string& target, bool success) {
        for (std::size_t i = 0; i < Purchases.size(); ++i) {
            if (Purchases[i].Target == target && !Purchases[i].Answered) {
                Answer(i, success);
                return true;
            }
        }
        return false;
    }

    std::map<std::string, bool> Results;
    std::vector<Purchase> Purchases;
    std::vector<std::shared_ptr<UI::Models::Offers::IOfferData>> Offers;
    int RateUsScenarios = 0;

private:
    class NoScenario final : public ::Scenarios::IScenario {
    public:
        void SetContext(::Scenarios::IScenarioExecutor&) override {}
        Platform::Engine::Routine Execute() override { co_return; }
    };

    void Answer(std::size_t index, bool success) {
        Purchases[index].Answered = true;
        // A copy: the callback may start another purchase, which grows the list.
        auto callback = Purchases[index].Callback;
        if (callback) callback(success);
    }
};

}  // namespace Support
