/*
 * Joins each balance record with its saved level and the rank costs of its rarity into a live
 * researcher, then turns level changes into statistics patches. The constructor does all the
 * wiring: it checks the data, creates the researcher, subscribes Patch to its level and files it
 * by id and in balance order. Afterwards the lookups only read these collections. The
 * subscriptions point back into the module, so they end before its members are destroyed.
 */
#include "GameLogic/Modules/Researchers/ResearchersModule.h"

#include <utility>

#include "GameLogic/EnumText.h"
#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Researchers {

using TypedEntities::ItemId;
using TypedEntities::Level;

ResearchersModule::ResearchersModule(std::shared_ptr<const std::vector<Balance::ResearcherData>> researchers,
                                     std::shared_ptr<const std::vector<Balance::ResearcherRankData>> rankData,
                                     std::shared_ptr<PlayerState::Researchers::ResearcherStorage> storage,
                                     std::shared_ptr<Resource::IResourceModule> resources,
                                     std::shared_ptr<Rank::IRankModule> rankModule,
                                     std::shared_ptr<const Balance::MiscData> miscData,
                                     std::shared_ptr<ProductionProcessor> production,
                                     std::shared_ptr<GachaProcessor> gacha, std::shared_ptr<TradeProcessor> trade)
    : _balance(Utils::SharedTableOrEmpty(std::move(researchers))),
      _production(Platform::NotNull(std::move(production), "production")),
      _gacha(Platform::NotNull(std::move(gacha), "gacha")),
      _trade(Platform::NotNull(std::move(trade), "trade")) {
    // With no researchers the constructor stops here, so such a world needs neither misc data nor
    // a storage. The three processors are required even then, because the initializer list has
    // already checked them.
    if (_balance->empty()) return;
    Balance::RequireMiscBalance(miscData.get());
    Platform::NotNull(storage, "storage");

    // The index holds pointers into rankData, which stays alive during construction through the
    // parameter. A repeated rarity is refused, since emplace would otherwise quietly keep the
    // first costs.
    std::map<Balance::Rarity, const Balance::ResearcherRankData*> byRarity;
    if (rankData) {
        for (const auto& costs : *rankData) {
            if (!byRarity.emplace(costs.Rarity, &costs).second) {
                throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                              EnumText(costs.Rarity));
            }
        }
    }

    for (const auto& record : *_balance) {
        const auto saved = storage->find(record.Id);
        // An entry that exists but holds an empty pointer counts as missing, because the
        // researcher is built on that saved object.
        if (saved == storage->end() || !saved->second)
            throw Platform::KeyNotFoundError("No saved level for researcher " + record.Id.ToString());
        const auto costs = byRarity.find(record.Rarity);
        if (costs == byRarity.end()) {
            throw Platform::KeyNotFoundError("No ResearcherRankCosts record of rarity " + EnumText(record.Rarity) +
                                             " for researcher " + record.Id.ToString());
        }
        // The duplicate test comes before the researcher is made and subscribed. Otherwise a
        // second researcher with this id could patch the same targets under the same source.
        if (_researchers.contains(record.Id)) {
            throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                          record.Id.ToString());
        }
        auto researcher = std::make_shared<Researcher>(record, saved->second, rankModule, *costs->second,
                                                       miscData->SoftCurrencyId, resources);
        // The lambda refers to the researcher object itself, not to the local shared pointer, so
        // moving that pointer into the list below does no harm. The object stays alive because the
        // map and the list own it.
        _disposableList += researcher->Level().Subscribe(
            [this, &researcher = *researcher](const Level& level) { Patch(researcher, level); });
        _researchers.emplace(record.Id, researcher);
        _list.push_back(std::move(researcher));
    }
}

// The callbacks use this module and its processors, so they are cut off before any member goes
// away.
ResearchersModule::~ResearchersModule() { _disposableList.Dispose(); }

// Level zero contributes nothing and leaves the processors untouched. For a higher level the buff
// is computed once and sent to every target, with the researcher's id as source: moving from level
// 3 to 4 therefore sends the whole level 4 buff, not the difference. Parts of the buff that are
// empty reach no processor.
void ResearchersModule::Patch(const Researcher& researcher, Level level) {
    if (level == Level::Zero()) return;
    const ResearcherBuff buff = researcher.GetBuffForLevel(level);
    for (const auto& target : researcher.Targets()) {
        if (buff.Generator) _production->PatchStats(target, researcher.Id(), *buff.Generator);
        if (buff.Gacha) _gacha->PatchStats(target, researcher.Id(), buff.Gacha);
        if (buff.Trade) _trade->PatchStats(target, researcher.Id(), *buff.Trade);
    }
}

// The generator may stand anywhere in the target list, so a researcher that automates several
// generators is found for each of them.
ItemId ResearchersModule::GetResearcherForGenerator(const ItemId& item) const {
    for (const auto& record : *_balance) {
        if (record.ModType != Balance::ResearcherModeType::GenManagerAndSpeedMult) continue;
        for (const auto& target : record.TargetIds)
            if (target == item) return record.Id;
    }
    return ItemId::Invalid();
}

// A failed search yields ItemId::Invalid, which is then looked up like any other id. As no
// researcher is filed under it, the error names the item asked for.
std::shared_ptr<IResearcher> ResearchersModule::GetResearcherForItem(const ItemId& item) const {
    const auto found = _researchers.find(GetResearcherForGenerator(item));
    if (found == _researchers.end()) throw Platform::KeyNotFoundError("No researcher automates " + item.ToString());
    return found->second;
}

std::shared_ptr<IResearcher> ResearchersModule::GetResearcher(const ItemId& id) const {
    const auto found = _researchers.find(id);
    if (found == _researchers.end()) throw Platform::KeyNotFoundError("No researcher " + id.ToString() + " registered");
    return found->second;
}

// The output is overwritten in both cases: a miss sets it to null, whatever the caller held
// before.
bool ResearchersModule::TryGetResearcher(const ItemId& id, std::shared_ptr<IResearcher>& researcher) const {
    const auto found = _researchers.find(id);
    researcher = found == _researchers.end() ? nullptr : found->second;
    return researcher != nullptr;
}

}  // namespace GameLogic::Modules::Researchers
