/*
 * Wires real offer scenarios to fakes at the edges: offers, payment and the screen manager. A test
 * adds an offer, drives the presenter or the purchase, advances frames, then reads the outcome
 * from the fakes' records. PurchaseOffer passes the offer's price to the purchase module it is
 * given, and only a successful answer removes the offer. That answer may come inside the call or
 * later, when the test calls Answer on the purchase module. The world's members are built in
 * declaration order, and many use the ones above them.
 */
#pragma once

// OfferScenarioWorld: what the offer and game-start scenario tests share: the shipped main world
// (ScreenTestWorld Kind::Shop, its real offer panel data factory) with a scripted offer module
// (FakeOfferModule: Add(id, takeover) makes a live offer of 10 "hardcurrency" for 100 "crowns"),
// the real scenario factory, executor, OfferPurchase and OfferPresenter over a fake purchase
// module, and a fake screen manager that follows what is shown, starting with only the main
// screens up. Frames are 0.1 s long.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "Modules/Offers/OfferPresenter.h"
#include "Modules/Offers/OfferPurchase.h"
#include "Modules/Scenarios/ScenarioFactory.h"
#include "Scenarios/ScenarioExecutor.h"
#include "UI/Screens/Offers/IOfferDataFactory.h"
#include "UI/Screens/Offers/OfferDialogModel.h"
#include "engine/GameObject.h"
#include "rx/ReactiveCollection.h"
#include "support/FakePurchaseModule.h"
#include "support/ShownUIManager.h"
#include "support/ScreenTestWorld.h"

namespace Support {

class FakeOfferModule final : public GameLogic::Modules::Offers::IOfferModule {
public:
    using OfferPtr = std::shared_ptr<const GameLogic::Modules::Offers::OfferModel>;

    const Platform::Rx::IReadOnlyReactiveCollection<OfferPtr>& Offer() const override { return offers; }
    void TriggerNewOffers() override { ++triggers; }
    // Records the id only; the offer stays in the collection, unlike after a successful purchase.
    void TakeOffer(const TypedEntities::StoreItemId& id) override { taken.push_back(id.ToString()); }
    void PurchaseOffer(const TypedEntities::StoreItemId& id, GameLogic::Modules::Purchase::IPurchaseModule& purchases,
                       GameLogic::Modules::Purchase::IPurchaseModule::Callback callback) override {
        std::optional<std::size_t> live;
        for (std::size_t i = 0; i < offers.Count(); ++i)
            if (offers.At(i)->Id() == id) live = i;
        if (!live) {
            // An id that is not live is answered at once with failure and no error text, and the
            // purchase module is never asked.
            callback(false, std::nullopt);
            return;
        }
        // The id and callback are captured by value because the answer can arrive after this call
        // has returned, when the reference parameters may be gone. This module must still be alive
        // then.
        purchases.Purchase(offers.At(*live)->Price(), [this, id, callback](bool success, const std::optional<std::string>& error) {
            if (success) {
                // The offer is looked up again instead of reusing the index, since the collection
                // may have changed while the payment was pending.
                for (std::size_t i = 0; i < offers.Count(); ++i)
                    if (offers.At(i)->Id() == id) {
                        offers.RemoveAt(i);
                        // Removal shifts the later offers down, so the loop must not go on with
                        // this index.
                        break;
                    }
                taken.push_back(id.ToString());
            }
            // Runs last, so the callback already sees the offer gone and its id in taken.
            callback(success, error);
        });
    }

    // Use each id once, as PurchaseOffer finds offers by id alone.
    void Add(const char* id, bool takeover) {
        using Scripts::Utils::MathUtils::BigDouble;
        offers.Add(std::make_shared<GameLogic::Modules::Offers::OfferModel>(
            TypedEntities::StoreItemId(id), TypedEntities::Price(Balance::ItemQuantity(TypedEntities::ItemId("hardcurrency"), BigDouble(10.0))),
            std::vector<Balance::Rewards::RewardData>{{Balance::Rewards::RewardType::Resources, "crowns", BigDouble(100.0)}}, 300,
            std::nullopt, takeover));
    }

    Platform::Rx::ReactiveCollection<std::shared_ptr<const GameLogic::Modules::Offers::OfferModel>> offers;
    std::vector<std::string> taken;
    int triggers = 0;
};

struct OfferScenarioWorld {
    OfferScenarioWorld() {
        ui.Shown = {"CommonScreen", "ProductionScreen"};
        // Bound in the sub-container, with the same instance the test holds, so an Answer on
        // purchases reaches payments made through this binding.
        screens->BindInstance<FakePurchaseModule, GameLogic::Modules::Purchase::IPurchaseModule>(purchases);
    }
    // The body runs before any member is destroyed, so the container is disposed while the world
    // and the other members still exist.
    ~OfferScenarioWorld() { screens->Dispose(); }

    void Frames(int count) { world.ui.Frames(count); }
    // The offer dialog shown now, if any.
    std::shared_ptr<UI::Screens::Offers::OfferDialogModel> OfferDialog() const {
        const std::type_index type = typeid(UI::Screens::Offers::OfferDialogModel);
        // The shown check comes first because at() throws for a type without a model. A model of
        // another class gives null through the cast.
        return ui.ShownTypes.contains(type) ? std::dynamic_pointer_cast<UI::Screens::Offers::OfferDialogModel>(ui.Models.at(type)) : nullptr;
    }
    std::string OfferDialogId() const {
        auto dialog = OfferDialog();
        return dialog ? dialog->OfferData()->Id().ToString() : "";
    }
    int OfferDialogsShown() const {
        int count = 0;
        // Each matching call adds 1. This counts the history, not what is open now: a dialog
        // shown, hidden and shown again counts as 2.
        for (const auto& call : ui.Calls) count += call == ShownUIManager::Call{"ShowAndBind", typeid(UI::Screens::Offers::OfferDialogModel)};
        return count;
    }

    // Must stay first: the initialisers below take resources, a container, the reward view and a
    // data factory from it. Being first, it is also destroyed last.
    ScreenTestWorld world{ScreenTestWorld::Kind::Shop};
    ShownUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<ShownUIManager>();
    Scenarios::ScenarioExecutor& executor = Platform::Engine::GameObject::Create("ScenarioExecutor").AddComponent<Scenarios::ScenarioExecutor>();
    std::shared_ptr<FakePurchaseModule> purchases = std::make_shared<FakePurchaseModule>(world.Resources());
    std::shared_ptr<FakeOfferModule> offers = std::make_shared<FakeOfferModule>();
    std::shared_ptr<Platform::Di::Container> screens = world.screens->CreateSubContainer();
    // An aliasing pointer with an empty owner: it points at the component but never deletes it and
    // does not keep it alive. The executor is passed to the factory below in the same way.
    std::shared_ptr<UI::Core::IUIManager> manager{std::shared_ptr<void>(), &ui};
    std::shared_ptr<Modules::Scenarios::ScenarioFactory> factory = std::make_shared<Modules::Scenarios::ScenarioFactory>(
        screens, std::shared_ptr<Scenarios::IScenarioExecutor>(std::shared_ptr<void>(), &executor), manager);
    std::shared_ptr<Modules::Offers::OfferPurchase> offerPurchase =
        std::make_shared<Modules::Offers::OfferPurchase>(offers, factory, world.rewardView);
    // Shares the factory, purchase and manager above, so whatever it shows or buys ends up in the
    // fakes a test inspects.
    std::shared_ptr<Modules::Offers::OfferPresenter> presenter = std::make_shared<Modules::Offers::OfferPresenter>(
        factory, world.Resolve<UI::Screens::Offers::IOfferDataFactory>(), offerPurchase, manager);
};

}  // namespace Support
