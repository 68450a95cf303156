/*
 * Sits between the production screen's data and the dialogs it can open. The constructor gives
 * ProductionScreenData a set of callbacks; a tap travels from the data through one of them to a
 * handler here, which opens the matching dialog through WithManager. Apart from that, the model
 * derives the mission panel's status from the feature state and the number of active missions. It
 * owns the data, and the callbacks capture the model by plain pointer, so the data must not
 * outlive it.
 */
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"

#include "Localization/LocalizationFacade.h"
#include "UI/Models/Alert/AlertData.h"
#include "UI/Models/Alert/AlertModel.h"
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Screens/Boost/CommercialOfferModel.h"
#include "UI/Screens/Caravan/CaravanModel.h"
#include "UI/Screens/NewKingdom/NewKingdomModel.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreenModel.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::ProductionScreen {

// _features and _missions are copied out of modules in the initialiser list, before the body moves
// modules into the data; reading modules after that move would find empty pointers.
ProductionScreenModel::ProductionScreenModel(ProductionScreenData::Modules modules,
                                             std::shared_ptr<Models::Factories::DynamicModelsFactory> factory,
                                             std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardView)
    : _factory(Platform::NotNull(std::move(factory), "factory")),
      _rewardView(Platform::NotNull(std::move(rewardView), "rewardView")),
      _features(Platform::NotNull(modules.Features, "featuresModule")),
      _missions(Platform::NotNull(modules.Missions, "missionsModule")) {
    // The commands hold the model weakly in spirit: the model owns the data, so they never outlive it.
    ProductionScreenData::Callbacks callbacks{
        [this] { OnRankComplete(); },
        [this] { OnShowAds(); },
        [this](int index) { OnIndustrySelect(index); },
        [this](const std::shared_ptr<GameLogic::Modules::Missions::IMission>& mission) { OnMissionClick(mission); },
        [this](const std::shared_ptr<GameLogic::Modules::Generators::Generator>& generator) { OnGeneratorClick(generator); },
        [this](std::function<void()> confirm) { OnIneffective(std::move(confirm)); }};
    _data = std::make_unique<ProductionScreenData>(std::move(modules), std::move(callbacks));
    _disposableList += _features->ActiveFeatures().Subscribe([this](const auto&) { RefreshMissionsStatus(); });
    _disposableList += _missions->ActiveMissions().ObserveAdd().Subscribe([this](const auto&) { RefreshMissionsStatus(); });
    _disposableList += _missions->ActiveMissions().ObserveRemove().Subscribe([this](const auto&) { RefreshMissionsStatus(); });
    // Sets the starting status directly, so that it does not depend on a subscription reporting
    // something first.
    RefreshMissionsStatus();
    // Comes last because it needs the finished data: the data's constructor fills the generator
    // list but leaves the lock state, price and selected tab unset. In a world without industries
    // this call is logged and changes nothing.
    _data->SelectIndustry(0);
}

std::shared_ptr<ProductionScreenModel> ProductionScreenModel::Create(Platform::Di::Container& c) {
    namespace M = GameLogic::Modules;
    // The struct is filled by position, so the order here must follow the fields of
    // ProductionScreenData::Modules; a new field needs its Resolve call at the same place.
    ProductionScreenData::Modules modules{
        c.Resolve<M::Researchers::IResearchersModule>(), c.Resolve<M::Science::IScienceCollectModule>(),
        c.Resolve<M::Resource::IResourceModule>(),       c.Resolve<M::Rank::IRankModule>(),
        c.Resolve<M::Missions::IMissionsModule>(),       c.Resolve<M::Generators::GeneratorsModule>(),
        c.Resolve<M::Industries::IIndustryModule>(),     c.Resolve<GameLogic::Common::ITimeProvider>(),
        c.Resolve<M::Boost::IBoostModule>(),             c.Resolve<M::Caravan::ICaravanModule>(),
        c.Resolve<M::Gacha::IGachaModule>(),             c.Resolve<M::Events::IEventScheduleModule>(),
        c.Resolve<Utils::MessageBus::IMessageBus>(),     c.Resolve<M::IFeaturesModule>(),
        c.Resolve<Balance::MiscData>()};
    return std::make_shared<ProductionScreenModel>(std::move(modules), c.Resolve<Models::Factories::DynamicModelsFactory>(),
                                                   c.Resolve<::Modules::Rewards::IRewardViewService>());
}

// The status subscriptions are dropped before the data is released, while all members still exist.
// The data's own destructor calls Dispose a second time, which has no effect.
ProductionScreenModel::~ProductionScreenModel() {
    _disposableList.Dispose();
    _data->Dispose();
}

void ProductionScreenModel::RefreshMissionsStatus() {
    // The feature check comes first, so an inactive feature gives Locked even with missions in the
    // list. With the feature active, two missions give Active and none gives Completed.
    if (!_features->IsActive(NewLogic::TypedEntities::Features::Missions)) {
        _missionsStatus.Set(MissionsPanelStatus::Locked);
    } else {
        _missionsStatus.Set(_missions->ActiveMissions().Count() > 0 ? MissionsPanelStatus::Active : MissionsPanelStatus::Completed);
    }
}

// Runs show at once, before returning, so the lambdas may use the model through this. Without a UI
// manager show is not called and nothing is logged. The handlers build their dialog models inside
// show, so that a failure there is caught and logged like a failure to open; what only names the
// dialog in that log line.
void ProductionScreenModel::WithManager(const char* what, const std::function<void(Core::IUIManager&)>& show) {
    auto* manager = _uiManager.Get();
    if (!manager) return;
    try {
        show(*manager);
    } catch (const std::exception& error) {
        Platform::EngineLog::Error(std::string("The production screen could not open ") + what + ": " + error.what());
    }
}

void ProductionScreenModel::OnRankComplete() {
    WithManager("the new kingdom", [](Core::IUIManager& ui) { ui.Show<NewKingdom::NewKingdomModel>(); });
}

void ProductionScreenModel::OnShowAds() {
    WithManager("the boost offer", [](Core::IUIManager& ui) { ui.Show<Boost::CommercialOfferModel>(); });
}

void ProductionScreenModel::OnMissionClick(const std::shared_ptr<GameLogic::Modules::Missions::IMission>& mission) {
    if (!mission) return;
    WithManager("the mission info", [this, mission](Core::IUIManager& ui) {
        // The inner callback holds its own pointer to the service instead of this, so it can still
        // run once the model is gone.
        auto rewardView = _rewardView;
        ui.ShowAndBind(_factory->GetMissionInfo(mission, [rewardView](const std::shared_ptr<GameLogic::Modules::Missions::IMission>& shown) {
            // Recording has to start before the reward is collected and the view is shown after
            // it, so that this reward falls within the recording.
            rewardView->StartRecording();
            shown->TryCollectReward();
            rewardView->Show();
        }));
    });
}

void ProductionScreenModel::OnGeneratorClick(const std::shared_ptr<GameLogic::Modules::Generators::Generator>& generator) {
    if (!generator) return;
    WithManager("the production info", [this, generator](Core::IUIManager& ui) { ui.ShowAndBind(_factory->GetProductionInfo(generator)); });
}

// The purchase happens only if the OK choice runs confirm. Cancel carries an empty function, and
// if the alert cannot be opened confirm is dropped, so nothing is bought in either case.
void ProductionScreenModel::OnIneffective(std::function<void()> confirm) {
    WithManager("the purchase alert", [confirm = std::move(confirm)](Core::IUIManager& ui) {
        auto& texts = Localization::LocalizationFacade::Common();
        const auto text = [&texts](const char* key) { return texts.GetRawLocale(TypedEntities::LocaleKey(key)); };
        auto data = std::make_shared<Models::Alert::AlertData>(text(IneffectiveMessage), Models::Alert::AlertData::Choice{text(OkLabel), confirm},
                                                               Models::Alert::AlertData::Choice{text(CancelLabel), {}});
        ui.ShowAndBind(std::make_shared<Models::Alert::AlertModel>(std::move(data)));
    });
}

void ProductionScreenModel::ShowCaravan() {
    WithManager("the air drop", [this](Core::IUIManager& ui) {
        // The factory may return an empty model; then no dialog opens and nothing is logged.
        if (auto model = _factory->CreateCaravanModel()) ui.ShowAndBind(std::move(model));
    });
}

}  // namespace UI::Screens::ProductionScreen
