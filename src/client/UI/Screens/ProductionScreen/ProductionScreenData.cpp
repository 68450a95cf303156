/*
 * Joins the game modules to the production screen: module state is turned into reactive
 * collections and properties, and taps come back as purchases, unlocks or callbacks. The
 * constructor fills the mission rows, the tabs and a first generator list, but the lock state, the
 * unlock price and the tabs' selected flags are set by SelectIndustry, so it has to be called once
 * after construction. Tab taps, rank changes and SelectIndustry rebuild the generator list through
 * ShowGenerators. Subscriptions sit in two lists, one for the object's whole life and one refilled
 * at each valid selection.
 */
#include "UI/Screens/ProductionScreen/ProductionScreenData.h"

#include "Game/Assets/IconsManager.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "rx/Operators.h"

namespace UI::Screens::ProductionScreen {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

ProductionScreenData::ProductionScreenData(Modules modules, Callbacks callbacks)
    : _modules(std::move(modules)), _callbacks(std::move(callbacks)) {
    auto& m = _modules;
    // The checks come first because the lines below dereference several of these modules at once.
    Platform::NotNull(m.Researchers, "researchersModule");
    Platform::NotNull(m.ScienceCollect, "scienceCollectModule");
    Platform::NotNull(m.Resources, "resourceModule");
    Platform::NotNull(m.Generators, "generatorsModule");
    Platform::NotNull(m.Industries, "industryModule");
    Platform::NotNull(m.Caravan, "caravanModule");
    Platform::NotNull(m.Gacha, "gachaModule");
    Platform::NotNull(m.EventSchedule, "eventScheduleModule");
    Platform::NotNull(m.MessageBus, "messageBus");
    Platform::NotNull(m.Misc, "miscData");
    // Must exist before the first ShowGenerators call, which hands this panel's multiplier value
    // to each generator row.
    _upperPanel = std::make_unique<ProductionScreen::UpperPanelData>(_callbacks.ShowAds, m.Boost, m.Time, m.Features);
    _rankProgress = std::make_unique<ProductionScreen::RankProgressData>(m.Rank, m.Missions, m.EventSchedule->IsInEvent(),
                                                                         _callbacks.OnRankComplete);

    _industries = m.Industries->Industries();
    const auto& active = m.Missions->ActiveMissions();
    // Missions that are active already get their rows here; the two subscriptions below follow
    // later changes.
    for (std::size_t i = 0; i < active.Count(); ++i) AddMission(active.At(i));
    _disposableList += active.ObserveAdd().Subscribe([this](const auto& added) { AddMission(added.Value); });
    _disposableList += active.ObserveRemove().Subscribe([this](const auto& removed) { RemoveMission(removed.Value); });

    // _tabs[i] belongs to _industries[i]. SelectIndustry checks its index against _tabs only and
    // then uses it on both, so their length and order must stay equal.
    for (std::size_t i = 0; i < _industries.size(); ++i) {
        const ItemId id = _industries[i];
        _tabs.push_back(std::make_unique<IndustryTabData>(*m.ScienceCollect, m.Generators->GetGeneratorsForIndustry(id), *m.Resources,
                                                          m.Industries->GetIndustry(id), [this, id, i] {
                                                              ShowGenerators(id);
                                                              if (_callbacks.OnIndustrySelect) _callbacks.OnIndustrySelect(static_cast<int>(i));
                                                          }));
    }
    if (_industries.empty()) {
        Platform::EngineLog::Error("The production screen has no industry to show");
    } else {
        ShowGenerators(_industries.front());
    }
    // A rank-up returns the screen to the first industry.
    _disposableList += Platform::Rx::Skip(m.Rank->Rank(), 1).Subscribe([this](const TypedEntities::Level&) {
        // The skipped first value is the rank held at construction, so only later changes get
        // here. The check is needed because front() on an empty vector is undefined.
        if (_industries.empty()) return;
        ShowGenerators(_industries.front());
        if (_callbacks.OnIndustrySelect) _callbacks.OnIndustrySelect(0);
    });
}

// The pointers stay owned by _tabs. They hold as long as this object does, since _tabs is filled
// in the constructor and not changed afterwards.
std::vector<IIndustryTabData*> ProductionScreenData::Industries() const {
    std::vector<IIndustryTabData*> tabs;
    tabs.reserve(_tabs.size());
    for (const auto& tab : _tabs) tabs.push_back(tab.get());
    return tabs;
}

void ProductionScreenData::AddMission(const std::shared_ptr<IMission>& mission) {
    if (!mission) return;
    const std::string id = mission->Id().ToString();
    // Rows are keyed by the id's text, so a second mission object with the same id counts as a
    // duplicate even if it is a different instance.
    if (_missionRows.contains(id)) {
        Platform::EngineLog::Error("The mission " + id + " is on the production screen already; it is not added again");
        return;
    }
    auto row = std::make_shared<Models::ProductionScreen::MissionItemData>(
        mission, _modules.Gacha, [this](const std::shared_ptr<IMission>& clicked) { OnMissionClick(clicked); });
    _missionRows.emplace(id, row);
    _missions.Add(row);
}

void ProductionScreenData::RemoveMission(const std::shared_ptr<IMission>& mission) {
    if (!mission) return;
    const auto found = _missionRows.find(mission->Id().ToString());
    if (found == _missionRows.end()) return;
    // This copy keeps the row alive after the map entry is erased. The row leaves _missions before
    // it is disposed, so the collection does not hold a released row.
    const auto row = found->second;
    _missionRows.erase(found);
    _missions.Remove(row);
    row->Dispose();
}

// Only a missing key is turned into a null manager; other errors pass on to the caller.
std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> ProductionScreenData::ManagerOf(const ItemId& generatorId) const {
    try {
        return _modules.Researchers->GetResearcherForItem(generatorId);
    } catch (const Platform::KeyNotFoundError& error) {
        Platform::EngineLog::Error("The generator " + generatorId.ToString() + " has no manager; its row shows no card: " + error.what());
        return nullptr;
    }
}

void ProductionScreenData::ShowGenerators(const ItemId& industryId) {
    // _currentGenerators still shares these rows, so clearing _generators does not destroy them;
    // they go once they are removed from the collection below.
    for (const auto& data : _generators) data->Dispose();
    _generators.clear();
    auto& m = _modules;
    for (const auto& generator : m.Generators->GetGeneratorsForIndustry(industryId)) {
        _generators.push_back(std::make_shared<GeneratorData>(
            m.Misc->SoftCurrencyId, generator, m.Resources, ManagerOf(generator->Id()),
            m.ScienceCollect->GetGeneratorCollector(generator->Id()), _upperPanel->Multiplier().MultiplierValue(),
            [this](const ItemId& id) { OnCardClick(id); }, [this](const ItemId& id, BigDouble count) { OnPurchase(id, count); },
            m.MessageBus));
    }
    // The list keys its rows by position: removals from the last to the first, then additions.
    while (_currentGenerators.Count() > 0) _currentGenerators.RemoveAt(_currentGenerators.Count() - 1);
    // With three old rows and two new ones, positions 2, 1 and 0 are removed and then 0 and 1 are
    // added.
    for (const auto& data : _generators) _currentGenerators.Add(data);
}

void ProductionScreenData::SelectIndustry(int index) {
    // With three tabs, 0 to 2 pass. Without tabs even 0 is refused, so nothing below runs on an
    // empty vector.
    if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size()) {
        Platform::EngineLog::Error("The production screen has no industry " + std::to_string(index) + " to select (" +
                                   std::to_string(_tabs.size()) + " industries)");
        return;
    }
    ShowGenerators(_industries[static_cast<std::size_t>(index)]);
    _selectedIndustry.Set(index);
    // Ends the subscriptions to the previously selected tab, which would otherwise go on writing
    // its lock state and affordability over the new tab's. The same list is filled again below.
    _selectedIndustryList.Dispose();
    // Leaves one tab flagged as selected; Unlock finds its target by this flag.
    for (std::size_t i = 0; i < _tabs.size(); ++i) _tabs[i]->SetSelected(static_cast<int>(i) == index);
    auto& tab = *_tabs[static_cast<std::size_t>(index)];
    _isIndustryLocked.Set(!tab.IsUnlocked().Value());
    _unlockPrice.Set(tab.UnlockPrice());
    _unlockIcon.Set(tab.UnlockItem() ? Game::Assets::IconsManager::GetIcon(*tab.UnlockItem()) : std::nullopt);
    _selectedIndustryList += tab.IsUnlocked().Subscribe([this](bool unlocked) { _isIndustryLocked.Set(!unlocked); });
    if (tab.UnlockItem()) {
        // The price is captured at selection and compared at each change of the resource: with a
        // price of 100, holding 99 gives false and exactly 100 gives true.
        _selectedIndustryList += _modules.Resources->GetResource(*tab.UnlockItem()).Subscribe(
            [this, price = tab.UnlockPrice()](const BigDouble& held) { _canUnlock.Set(held >= price); });
    }
}

// Acts on the first tab flagged as selected; with none flagged it does nothing.
void ProductionScreenData::Unlock() {
    for (const auto& tab : _tabs) {
        if (!tab->Selected().Value()) continue;
        tab->Unlock();
        return;
    }
}

void ProductionScreenData::OnPurchase(const ItemId& itemId, BigDouble count) {
    if (_modules.Generators->IsEffective(itemId, count)) {
        Buy(itemId, count);
        return;
    }
    if (!_callbacks.OnIneffective) return;
    // The confirmation buys this tap's id and count, whatever the buy-amount setting is by then.
    _callbacks.OnIneffective([this, itemId, count] { Buy(itemId, count); });
}

void ProductionScreenData::Buy(const ItemId& itemId, BigDouble count) const {
    try {
        // Both the direct tap and the confirmed one end here, so a refused purchase is logged in
        // either case and does not throw into the UI.
        _modules.Generators->Purchase(itemId, count);
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error("The purchase of " + count.ToString() + " " + itemId.ToString() + " failed: " + error.what());
    }
}

void ProductionScreenData::OnCardClick(const ItemId& generatorId) {
    if (!_callbacks.OnGeneratorClick) return;
    // An id for which the module returns no generator is ignored.
    if (auto generator = _modules.Generators->GetGenerator(generatorId)) _callbacks.OnGeneratorClick(generator);
}

void ProductionScreenData::OnMissionClick(const std::shared_ptr<IMission>& mission) {
    if (_callbacks.OnMissionClick) _callbacks.OnMissionClick(mission);
}

void ProductionScreenData::Dispose() {
    if (_disposed) return;
    // Set before the releases, so a repeated call returns at once; the destructor calls Dispose
    // again after an explicit one.
    _disposed = true;
    // Subscriptions end first, so that no module event adds or rebuilds rows while they are being
    // released. The generator rows go before _upperPanel, whose multiplier value they were given.
    _disposableList.Dispose();
    _selectedIndustryList.Dispose();
    for (const auto& data : _generators) data->Dispose();
    for (const auto& [id, row] : _missionRows) row->Dispose();
    if (_upperPanel) _upperPanel->Dispose();
    if (_rankProgress) _rankProgress->Dispose();
}

}  // namespace UI::Screens::ProductionScreen
