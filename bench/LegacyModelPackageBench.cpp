// Loading the old config package: a generated package of 2,000 models of every kind (items and
// their seven kinds, requirements, missions, chests, rarities, industries, managers, worlds, shop,
// offers, caravans, events, battle pass), each group's models referring to each other, half of
// them forward, and to the groups before and after. Run at 1x and 4x: loading should grow
// linearly (4x the package within 5x the time), so resolving references must not be quadratic.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Models/Base/ModelDatabase.h"
#include "Logic/Models/Base/ModelPackage.h"
#include "Logic/Models/Game/Caravan/CaravanModels.h"
#include "Logic/Models/Game/Events/EventModels.h"
#include "Logic/Models/Game/Offers/OfferModels.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/Science/ScienceManagerConfig.h"
#include "Logic/Models/Game/Shop/ShopModels.h"
#include "Logic/Models/Game/WorldModels.h"
#include "Protobuf/ProtoSerializer.h"

namespace {

using namespace Logic::Models::Game;
using Logic::Game::BigNumber;
using Logic::Game::ItemAmount;
using Logic::Models::Base::Model;
using Logic::Models::Base::ModelData;
using Logic::Models::Base::ModelDatabase;
using Logic::Models::Base::ModelPackage;
namespace BattlePass = Logic::Game::BattlePass;

// Must match the number of Add calls in MakeGroup. MakePackage divides by it: were it too small,
// the groups alone could exceed the requested count, and were it too large, more of the package
// would be plain filler items.
constexpr int ModelsPerGroup = 39;  // MakeGroup makes this many

// typeid on the reference gives the model's dynamic type, which matters because Entry holds just a
// Model pointer. That type leads to a key, and the key to the registry row with the full name. A
// type without a row gives an empty string.
std::string TypeNameOf(const Model& model) {
    const auto* row = Protobuf::TypeRegistry::Find(Protobuf::ProtoSerializer::Instance().Model().GetKeyImpl(typeid(model)));
    return row ? std::string(row->FullName) : "";
}

// One group of models, wired to each other and to the item of the groups either side.
struct Group {
    // Owns the group's models, while the models point at each other with raw pointers. The group
    // must therefore live until its models have been serialised. The order of this list becomes
    // their order in the package.
    std::vector<std::shared_ptr<Model>> Models;
    std::shared_ptr<Items::Item> Coin;

    // Names the model after its kind and group, such as coin_7, so names stay distinct as long as
    // each kind is used once per group. The list keeps one reference and the caller gets another,
    // so a caller may drop the result and the model still lives.
    template <typename T>
    std::shared_ptr<T> Add(int group, const std::string& kind) {
        auto model = std::make_shared<T>();
        model->Name = kind + "_" + std::to_string(group);
        Models.push_back(model);
        return model;
    }
};

// The item is held by raw pointer and must outlive the amount; the number is a new object that
// belongs to it.
std::shared_ptr<ItemAmount> Amount(const Items::Item* item, double value) { return std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(value)); }

// Makes one model of each kind, leaves first: within the group a model refers just to models added
// before it. Read in this order its own references point backwards, and read reversed they point
// forwards. The two neighbour coins belong to the caller and are not added to the group.
Group MakeGroup(int g, const Items::Item* previousCoin, const Items::Item* nextCoin) {
    Group group;
    auto coin = group.Add<Items::Item>(g, "coin");
    coin->_titleColor = "FFCC00";
    coin->TitleId.Key = "coin.title";
    group.Coin = coin;
    auto chestItem = group.Add<Items::ChestItem>(g, "chestItem");
    auto chest = group.Add<ChestReward>(g, "chest");
    chest->ChestItem = chestItem.get();
    chest->GenerateRule = std::make_shared<ChestReward::Rule>();
    chest->GenerateRule->ScienceMin = std::make_shared<BigNumber>(1);
    // One amount refers to this group's coin and one to the previous group's, so chests tie
    // neighbouring groups together.
    chest->_reward = std::vector{Amount(coin.get(), 5), Amount(previousCoin, 2)};
    auto rarity = group.Add<Science::RarityConfig>(g, "rarity");
    rarity->_upgradeCosts = std::vector{std::make_shared<Science::UpgradeCost>()};
    auto card = group.Add<Science::CardItem>(g, "card");
    card->Rarity = rarity.get();
    // The next group's coin comes later in the package, which makes this a forward reference in
    // every group but the last, whose neighbour wraps round to group 0.
    card->Booster = nextCoin;
    card->Base = std::make_shared<BigNumber>(1.5);
    auto mission = group.Add<Ranks::MissionModel>(g, "mission");
    mission->_demand = Amount(coin.get(), 100);
    mission->Chest = chest.get();
    auto rank = group.Add<Ranks::RankConfig>(g, "rank");
    // The same mission is listed twice on purpose of the data: one model is then referred to
    // repeatedly from a single list.
    rank->_missions = std::vector<const Ranks::MissionModel*>{mission.get(), mission.get()};
    rank->Reward = chest.get();
    auto producer = group.Add<Items::IndustryItem>(g, "producer");
    producer->Production = Amount(coin.get(), 1);
    producer->_cost = std::vector{Amount(coin.get(), 10), Amount(nextCoin, 1)};
    group.Add<Items::InAppItem>(g, "inApp");
    group.Add<Items::VideoItem>(g, "video");
    group.Add<TimeSkip::TimeSkipItem>(g, "skip")->Duration = Platform::TimeSpan::FromHours(1);
    group.Add<Requirements::HaveResource>(g, "haveCoin")->Resource = Amount(coin.get(), 3);
    group.Add<Requirements::HaveRank>(g, "haveRank")->Rank = 2;
    auto industry = group.Add<IndustryModel>(g, "industry");
    industry->_industryItems = std::vector<const Items::IndustryItem*>{producer.get()};
    industry->IndustryItem = coin.get();
    auto ranks = group.Add<Ranks::RankManagerConfig>(g, "ranks");
    ranks->_rankConfigs = std::vector<const Ranks::RankConfig*>{rank.get()};
    ranks->Item = coin.get();
    auto science = group.Add<Science::ScienceManagerConfig>(g, "science");
    science->_researchesConfigs = std::vector<const Science::CardItem*>{card.get()};
    auto trade = group.Add<TradeManagerConfig>(g, "trade");
    auto shopItem = group.Add<Shop::ShopItem>(g, "shopItem");
    shopItem->Currency = Amount(coin.get(), 50);
    shopItem->Chest = chest.get();
    shopItem->Stacks = 3;
    auto slot = group.Add<Shop::CardSlotChance>(g, "slot");
    slot->CommonChance = 0.5;
    auto counts = group.Add<Shop::CardRarityCount>(g, "counts");
    counts->CommonCount = std::make_shared<BigNumber>(4);
    auto price = group.Add<Shop::CardPrice>(g, "price");
    price->Rarity = rarity.get();
    price->ScienceCost = Amount(coin.get(), 7);
    auto tier = group.Add<Shop::TierIapPrice>(g, "tier");
    tier->_iapId = "store.tier";
    auto shop = group.Add<Shop::ShopConfig>(g, "shop");
    shop->ShopItems = std::vector<const Shop::ShopItem*>{shopItem.get()};
    shop->SlotChances = std::vector<const Shop::CardSlotChance*>{slot.get()};
    shop->SlotRarityCounts = std::vector<const Shop::CardRarityCount*>{counts.get()};
    shop->CardPrices = std::vector<const Shop::CardPrice*>{price.get()};
    shop->_iapTires = std::vector<const Shop::TierIapPrice*>{tier.get()};
    shop->HardItem = coin.get();
    // The reward is not a model of its own: it has no name, does not count towards ModelsPerGroup
    // and is written as part of the special offer that holds it.
    auto reward = std::make_shared<Offers::OfferReward>();
    reward->Item = chest.get();
    reward->Amount = std::make_shared<BigNumber>(1);
    // Collects five offers of different derived types behind base pointers, so the world's Offers
    // list mixes types.
    std::vector<const Offers::BaseOfferModel*> offers;
    auto special = group.Add<Offers::SpecialOfferModel>(g, "special");
    special->ContentRewards = std::vector{reward};
    offers.push_back(special.get());
    // The temporary shared pointer ends with this statement, but the raw pointer stays valid
    // because Add has kept a reference in Models.
    offers.push_back(group.Add<Offers::WeekendOfferModel>(g, "weekend").get());
    offers.push_back(group.Add<Offers::LevelUpOfferModel>(g, "levelUp").get());
    offers.push_back(group.Add<Offers::PeriodicOffer>(g, "periodic").get());
    auto managerOffer = group.Add<Offers::ManagerOffer>(g, "managerOffer");
    managerOffer->Researcher = card.get();
    offers.push_back(managerOffer.get());
    auto caravanReward = group.Add<Caravan::CaravanReward>(g, "caravanReward");
    caravanReward->Amount = 2.5;
    auto caravan = group.Add<Caravan::CaravanSettings>(g, "caravan");
    caravan->Rewards = std::vector<const Caravan::CaravanReward*>{caravanReward.get()};
    auto world = group.Add<WorldModel>(g, "world");
    world->RankConfig = ranks.get();
    world->ScienceConfig = science.get();
    world->TradeConfig = trade.get();
    world->_industryConfigs = std::vector<const IndustryModel*>{industry.get()};
    world->SpeedBooster = coin.get();
    world->Common = rarity.get();
    world->ShopConfig = shop.get();
    world->KaravanSettings = caravan.get();
    world->Offers = offers;
    // The manager offer is reached by two routes, here and as the last entry of Offers.
    world->ManagerOffers = std::vector<const Offers::ManagerOffer*>{managerOffer.get()};
    auto eventReward = group.Add<Events::EventRewardModel>(g, "eventReward");
    eventReward->Reward = chest.get();
    auto leaderboard = group.Add<Events::EventLeaderboardModel>(g, "leaderboard");
    leaderboard->RequiredItem = Amount(coin.get(), 1000);
    auto rewards = group.Add<Events::EventRewardsConfig>(g, "eventRewards");
    // A list of the general Model type holding a chest and an item, so its element type does not
    // tell which kind is referred to. The amounts list has the same length.
    rewards->_models = std::vector<const Model*>{chest.get(), coin.get()};
    rewards->_amounts = std::vector<std::int32_t>{1, 2};
    auto scheduler = group.Add<Events::EventSchedulerConfig>(g, "scheduler");
    scheduler->_events = std::vector<const WorldModel*>{world.get()};
    scheduler->_rewards = std::vector<const Events::EventRewardModel*>{eventReward.get()};
    scheduler->_leaderboards = std::vector<const Events::EventLeaderboardModel*>{leaderboard.get()};
    auto bpMission = group.Add<BattlePass::BpMissionModel>(g, "bpMission");
    bpMission->Target = 5;
    auto bpReward = group.Add<BattlePass::BpRewardModel>(g, "bpReward");
    bpReward->FreeModel = coin.get();
    bpReward->PremiumModel = chest.get();
    auto pass = group.Add<BattlePass::BattlePassConfig>(g, "pass");
    pass->TokenItem = coin.get();
    pass->_missionModels = std::vector<const BattlePass::BpMissionModel*>{bpMission.get()};
    pass->_rewardModels = std::vector<const BattlePass::BpRewardModel*>{bpReward.get()};
    // Ties the group together from the top: the scheduler and this root both lead to the world,
    // and the trade config is shared by the root and the world. Each group has its own root, so a
    // package holds many GameModels.
    auto root = group.Add<GameModel>(g, "game");
    root->GoldConfig = trade.get();
    root->MainWorldConfig = world.get();
    root->EventSchedulerConfig = scheduler.get();
    root->BattlePassConfig = pass.get();
    return group;
}

// Serialises the model at once into the entry's own bytes. After the call the entry no longer
// needs the model or what it points to, which lets MakePackage drop each group as it goes.
std::shared_ptr<ModelData> Entry(const std::shared_ptr<Model>& model) {
    auto entry = std::make_shared<ModelData>();
    entry->Name = model->Name;
    entry->Type = TypeNameOf(*model);
    entry->Data = Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ObjectPtr(model));
    return entry;
}

std::vector<std::uint8_t> MakePackage(int models) {
    // Rounds down: 2000 models give 51 groups (1989 models) and 11 fillers, 8000 give 205 groups
    // (7995) and 5 fillers. Below 39 there are no groups and the package is all fillers.
    const int groups = models / ModelsPerGroup;
    // The coins are made first so that every group can name its neighbours'.
    std::vector<std::shared_ptr<Items::Item>> coins;
    // These coins have just a name and are not put into the package themselves. The name has to
    // equal the one MakeGroup gives its own coin, coin_ and the group number, because that is all
    // the two objects have in common.
    for (int g = 0; g < groups; ++g) {
        coins.push_back(std::make_shared<Items::Item>());
        coins.back()->Name = "coin_" + std::to_string(g);
    }
    auto package = std::make_shared<ModelPackage>();
    package->Version = "bench";
    package->Data.emplace();
    for (int g = 0; g < groups; ++g) {
        // The neighbours form a ring. With 51 groups, group 0 gets (0 + 51 - 1) % 51 = 50 as its
        // previous one and group 50 gets 51 % 51 = 0 as its next. Adding the group count first
        // keeps the left side from going negative.
        Group group = MakeGroup(g, coins[static_cast<std::size_t>((g + groups - 1) % groups)].get(), coins[static_cast<std::size_t>((g + 1) % groups)].get());
        // Every other group lists its models referring ones first, so that they wait for the rest.
        if (g % 2 == 1) std::reverse(group.Models.begin(), group.Models.end());
        for (const auto& model : group.Models) package->Data->push_back(Entry(model));
    }
    // Plain items make up the count.
    for (int i = static_cast<int>(package->Data->size()); i < models; ++i) {
        // Numbered by position in the package, so at 2000 models they run from filler_1989 to
        // filler_1999 and do not clash with group names.
        auto filler = std::make_shared<Items::Item>();
        filler->Name = "filler_" + std::to_string(i);
        package->Data->push_back(Entry(filler));
    }
    return Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ObjectPtr(package));
}

// The package is built and serialised once, outside the timed loop. The database is local to the
// loop body, so each timed round covers both loading and destroying it.
void BM_LoadModelPackage(benchmark::State& bench) {
    const int models = 2000 * static_cast<int>(bench.range(0));
    const std::vector<std::uint8_t> bytes = MakePackage(models);
    // Both keep the last round's values and are reported beside the time, since a load that
    // dropped models or failed on references could otherwise pass for a fast one.
    std::size_t loaded = 0, errors = 0;
    for (auto _ : bench) {
        const auto database = ModelDatabase::FromBytes(bytes);
        loaded = database->Models().size();
        errors = database->LoadErrors().size();
        benchmark::DoNotOptimize(database);
    }
    bench.counters["models"] = static_cast<double>(loaded);
    bench.counters["load_errors"] = static_cast<double>(errors);
    bench.counters["bytes"] = static_cast<double>(bytes.size());
}
// The argument multiplies 2000, so the two runs load 2000 and 8000 models.
BENCHMARK(BM_LoadModelPackage)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
