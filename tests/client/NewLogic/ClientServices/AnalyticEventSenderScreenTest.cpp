/*
 * Checks which analytics records follow from screens being shown and hidden. The tests raise the
 * fake manager's ScreenShown and ScreenHidden events themselves, and the sender, subscribed since
 * its construction, turns them into records that are read back from world.analytics. For an offer
 * dialog the model travels with the event, so the sender can also follow its purchase and its
 * close.
 */
#include "NewLogic/ClientServices/AnalyticEventSender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/Offers/OfferModel.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "UI/Screens/BattlePass/BattlePassScreenModel.h"
#include "UI/Screens/Boost/CommercialOfferModel.h"
#include "UI/Screens/Offers/IOfferDataFactory.h"
#include "UI/Screens/Offers/OfferDialogModel.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "engine/GameObject.h"
#include "support/FakeUIManager.h"
#include "support/ScreenTestWorld.h"

namespace NewLogic::ClientServices {
namespace {

namespace M = ::GameLogic::Modules;
using Names = std::vector<std::string>;

// The sender over the shipped main world and a fake screen manager whose events a test raises.
class AnalyticEventSenderScreenTest : public testing::Test {
protected:
    // The body runs after the world and the sender are built, so this drops whatever their
    // construction recorded.
    AnalyticEventSenderScreenTest() { world.analytics->Clear(); }
    // A null model is enough for screens that are reported by their type alone.
    void Shown(std::type_index type, std::shared_ptr<UI::Core::IUIModel> model = nullptr) { ui.ScreenShown().Raise(type, std::move(model)); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Shop};
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    // The nullptr stands in the battle pass module's place, so the battle pass records below come
    // from the screen events alone. The manager is wrapped in a shared_ptr without an owner, which
    // leaves its lifetime to its game object.
    std::shared_ptr<AnalyticEventSender> sender = std::make_shared<AnalyticEventSender>(
        world.Resolve<Analytics::AnalyticsService>(), world.Resolve<M::Researchers::IResearchersModule>(), world.Resources(),
        world.Resolve<M::Missions::IMissionsModule>(), world.Resolve<M::Industries::IIndustryModule>(),
        world.Resolve<M::Generators::GeneratorsModule>(), world.Resolve<M::Trade::ITradeModule>(),
        world.Resolve<::Utils::MessageBus::IMessageBus>(), world.Resolve<M::Rank::IRankModule>(), world.Resolve<M::Caravan::ICaravanModule>(),
        nullptr, std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &ui));
};

// The purchase is made before the close, and both are recorded: buying does not stop the sender
// from reporting the later close as a decline.
TEST_F(AnalyticEventSenderScreenTest, AnOfferDialogReportsItsShowingItsCloseAndItsPurchaseByTheOffersId) {
    world.analytics->Clear();
    const M::Offers::OfferModel offer(::TypedEntities::StoreItemId("starter_bundle"), ::TypedEntities::Price(), {}, std::nullopt, std::nullopt, true);
    // The purchase callback does nothing, so the accept record can't depend on a real payment
    // going through.
    auto data = world.Resolve<UI::Screens::Offers::IOfferDataFactory>()->CreateOfferData(offer, [](const ::TypedEntities::Price&) {});
    auto dialog = std::make_shared<UI::Screens::Offers::OfferDialogModel>(data);
    Shown(typeid(UI::Screens::Offers::OfferDialogModel), dialog);
    dialog->OnOfferPurchase();
    dialog->CloseButton();
    EXPECT_EQ(world.analytics->Names(), (Names{"p_iap_offer_show", "p_iap_offer_accept", "p_iap_offer_decline"}));
    // Searches each record's JSON text for the offer's id, whatever the parameter that carries it
    // is called.
    for (const auto& params : world.analytics->Params())
        EXPECT_NE(Analytics::ToJson(params).dump().find("starter_bundle"), std::string::npos);
    // Another model under the offer dialog's type reports nothing.
    world.analytics->Clear();
    Shown(typeid(UI::Screens::Offers::OfferDialogModel), nullptr);
    EXPECT_TRUE(world.analytics->Names().empty());
    data->Dispose();
}

// Seven events give six records, as the hiding of the boost screen has none. The expected list is
// in the order of the events, so a record sent under the wrong screen or at the wrong time fails
// too.
TEST_F(AnalyticEventSenderScreenTest, TheShopBattlePassAndBoostScreensReportTheirShowingAndHidingUntilDisposed) {
    Shown(typeid(UI::Screens::Shop::ShopScreenModel));
    ui.ScreenHidden().Raise(typeid(UI::Screens::Shop::ShopScreenModel));
    Shown(typeid(UI::Screens::BattlePass::BattlePassScreenModel));
    ui.ScreenHidden().Raise(typeid(UI::Screens::BattlePass::BattlePassScreenModel));
    Shown(typeid(UI::Screens::BattlePass::BattlePassOfferModel));
    Shown(typeid(UI::Screens::Boost::CommercialOfferModel));
    ui.ScreenHidden().Raise(typeid(UI::Screens::Boost::CommercialOfferModel));  // nothing for its hiding
    EXPECT_EQ(world.analytics->Names(), (Names{"p_iap_shop_enter", "p_iap_shop_exit", "p_battlePass_enter", "p_battlePass_exit",
                                               "m_battlepass_activate_show", "m_powerupbooster_tap"}));
    // After Dispose the same shop event that gave the first record above must give none.
    sender->Dispose();
    world.analytics->Clear();
    Shown(typeid(UI::Screens::Shop::ShopScreenModel));
    EXPECT_TRUE(world.analytics->Names().empty());
}

}  // namespace
}  // namespace NewLogic::ClientServices
