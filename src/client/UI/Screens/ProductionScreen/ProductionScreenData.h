#pragma once

// ProductionScreenData: everything the production screen shows, and its commands against the game
// logic. It lists the generators of the selected industry (rebuilt on every selection: the old
// rows are released and removed from the last to the first, then the new ones added in balance
// order), one mission row per active mission, the rank progress, the buy-amount control and the
// boost button, one tab per industry, the air drop's state and the selected industry's unlock
// state. A rank change always returns the screen to the first industry.
//
// Faults it survives with a log line: a world without industries (no tabs, no generators), a
// selection outside the tabs (ignored), a generator without a manager (its row has no card), a
// mission added twice (one row), a purchase the generators module refuses.
//
// The modules must outlive it. Dispose (also in the destructor) releases what it made.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Boost/IBoostModule.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Missions/IMission.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "UI/Models/ProductionScreen/MissionItemData.h"
#include "UI/Screens/ProductionScreen/GeneratorData.h"
#include "UI/Screens/ProductionScreen/IndustryTabData.h"
#include "UI/Screens/ProductionScreen/RankProgressData.h"
#include "UI/Screens/ProductionScreen/UpperPanelData.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

class IProductionScreenData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    template <typename T>
    using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;
    using MissionRow = std::shared_ptr<Models::ProductionScreen::IMissionItemData>;

    virtual ~IProductionScreenData() = default;
    virtual const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IGeneratorData>>& CurrentGenerators() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveCollection<MissionRow>& Missions() const = 0;
    virtual IRankProgressData& RankProgressData() = 0;
    virtual IUpperPanelData& UpperPanelData() = 0;
    virtual std::vector<IIndustryTabData*> Industries() const = 0;
    virtual const ReadOnly<bool>& CaravanEnabled() const = 0;
    virtual const ReadOnly<float>& CaravanProgress() const = 0;
    virtual const ReadOnly<bool>& IsIndustryLocked() const = 0;
    virtual const ReadOnly<BigDouble>& UnlockPrice() const = 0;
    virtual const ReadOnly<std::optional<std::string>>& UnlockIcon() const = 0;
    virtual const ReadOnly<bool>& CanUnlock() const = 0;
    virtual const ReadOnly<int>& SelectedIndustry() const = 0;
    virtual void SelectIndustry(int index) = 0;
    virtual void Unlock() = 0;
};

class ProductionScreenData final : public IProductionScreenData, public Platform::Rx::IDisposable {
public:
    using IMission = GameLogic::Modules::Missions::IMission;

    struct Modules {
        std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> Researchers;
        std::shared_ptr<GameLogic::Modules::Science::IScienceCollectModule> ScienceCollect;
        std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> Resources;
        std::shared_ptr<GameLogic::Modules::Rank::IRankModule> Rank;
        std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> Missions;
        std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> Generators;
        std::shared_ptr<GameLogic::Modules::Industries::IIndustryModule> Industries;
        std::shared_ptr<GameLogic::Common::ITimeProvider> Time;
        std::shared_ptr<GameLogic::Modules::Boost::IBoostModule> Boost;
        std::shared_ptr<GameLogic::Modules::Caravan::ICaravanModule> Caravan;
        std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> Gacha;
        std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> EventSchedule;
        std::shared_ptr<Utils::MessageBus::IMessageBus> MessageBus;
        std::shared_ptr<GameLogic::Modules::IFeaturesModule> Features;
        std::shared_ptr<const Balance::MiscData> Misc;
    };
    // What the model does for the screen; each may be empty.
    struct Callbacks {
        std::function<void()> OnRankComplete;
        std::function<void()> ShowAds;
        std::function<void(int)> OnIndustrySelect;
        std::function<void(const std::shared_ptr<IMission>&)> OnMissionClick;
        std::function<void(const std::shared_ptr<GameLogic::Modules::Generators::Generator>&)> OnGeneratorClick;
        // Asks before an ineffective purchase; the argument buys.
        std::function<void(std::function<void()>)> OnIneffective;
    };

    // An empty module is an ArgumentNullError.
    ProductionScreenData(Modules modules, Callbacks callbacks);
    ProductionScreenData(const ProductionScreenData&) = delete;
    ProductionScreenData& operator=(const ProductionScreenData&) = delete;
    ~ProductionScreenData() override { Dispose(); }

    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IGeneratorData>>& CurrentGenerators() const override {
        return _currentGenerators;
    }
    const Platform::Rx::IReadOnlyReactiveCollection<MissionRow>& Missions() const override { return _missions; }
    ProductionScreen::RankProgressData& RankProgressData() override { return *_rankProgress; }
    ProductionScreen::UpperPanelData& UpperPanelData() override { return *_upperPanel; }
    std::vector<IIndustryTabData*> Industries() const override;
    const ReadOnly<bool>& CaravanEnabled() const override { return _modules.Caravan->CaravanEnable(); }
    const ReadOnly<float>& CaravanProgress() const override { return _modules.Caravan->CaravanProgress(); }
    const ReadOnly<bool>& IsIndustryLocked() const override { return _isIndustryLocked; }
    const ReadOnly<BigDouble>& UnlockPrice() const override { return _unlockPrice; }
    const ReadOnly<std::optional<std::string>>& UnlockIcon() const override { return _unlockIcon; }
    const ReadOnly<bool>& CanUnlock() const override { return _canUnlock; }
    const ReadOnly<int>& SelectedIndustry() const override { return _selectedIndustry; }
    // An index outside the tabs is logged and changes nothing.
    void SelectIndustry(int index) override;
    // The selected industry pays its unlock cost and unlocks.
    void Unlock() override;

    // A buy tap: buys `count` units of `itemId` at once when the purchase still pays, else asks
    // through OnIneffective first (no callback: nothing is bought).
    void OnPurchase(const TypedEntities::ItemId& itemId, BigDouble count);
    void OnCardClick(const TypedEntities::ItemId& generatorId);
    void OnMissionClick(const std::shared_ptr<IMission>& mission);
    void Dispose() override;

private:
    void AddMission(const std::shared_ptr<IMission>& mission);
    void RemoveMission(const std::shared_ptr<IMission>& mission);
    // Rebuilds the generator list for one industry.
    void ShowGenerators(const TypedEntities::ItemId& industryId);
    std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> ManagerOf(const TypedEntities::ItemId& generatorId) const;
    void Buy(const TypedEntities::ItemId& itemId, BigDouble count) const;

    Modules _modules;
    Callbacks _callbacks;
    std::unique_ptr<ProductionScreen::UpperPanelData> _upperPanel;
    std::unique_ptr<ProductionScreen::RankProgressData> _rankProgress;
    std::vector<TypedEntities::ItemId> _industries;
    std::vector<std::unique_ptr<IndustryTabData>> _tabs;
    Platform::Rx::ReactiveCollection<MissionRow> _missions;
    std::map<std::string, MissionRow> _missionRows;
    std::vector<std::shared_ptr<GeneratorData>> _generators;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IGeneratorData>> _currentGenerators;
    Platform::Rx::ReactiveProperty<bool> _isIndustryLocked{false};
    Platform::Rx::ReactiveProperty<BigDouble> _unlockPrice{BigDouble(0.0)};
    Platform::Rx::ReactiveProperty<std::optional<std::string>> _unlockIcon;
    Platform::Rx::ReactiveProperty<bool> _canUnlock{false};
    Platform::Rx::ReactiveProperty<int> _selectedIndustry{0};
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::DisposableList _selectedIndustryList;
    bool _disposed = false;
};

}  // namespace UI::Screens::ProductionScreen
