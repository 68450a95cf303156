/*
 * Builds a linked set of config models in memory, turns it into package bytes, loads those bytes
 * into a database and checks that models survive a trip through JSON. ConfigPackage owns its
 * models in Models, while the links between them are raw pointers. Record and Bytes serialize that
 * list, and LoadedConfig feeds the bytes to ModelDatabase, so its reads resolve names against the
 * loaded models and not against the package's own objects. JsonParityFault works on any database:
 * it writes a model, reads the text back and compares the two.
 */
#pragma once

// A small config package holding one model of every config kind, each referring to others by
// name, with the members of every value form set (texts, sprites, numbers, amounts, lists,
// durations, enums, colours). Shared by the JSON form's tests and the LegacyConfigJson fuzz
// target. JsonOf/FromJson are the JSON entry points the tests use.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Logic/Models/Base/Model.h"  // before the package fixture, which uses it
#include "../Logic/PackageFixture.h"
#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Base/ModelDatabase.h"
#include "Logic/Models/Base/ModelPackage.h"
#include "Logic/Models/Base/ModelProtoContext.h"
#include "Logic/Models/Game/Caravan/CaravanModels.h"
#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Events/EventModels.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/Offers/OfferModels.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/Science/ScienceManagerConfig.h"
#include "Logic/Models/Game/Shop/ShopModels.h"
#include "Logic/Models/Game/WorldModels.h"
#include "Protobuf/ProtoSerializer.h"
#include "errors/Error.h"
#include "time/TimeSpan.h"

namespace LegacyTests {

// The value's JSON text (no context is needed to write).
inline std::string JsonOf(const Protobuf::ProtoValue& value) { return Protobuf::ProtoSerializer::Instance().SerializeAsJson(value, nullptr); }
// The explicit ProtoValue selects the overload above; passing the pointer on as it is would call
// this function again.
inline std::string JsonOf(const Protobuf::ObjectPtr& value) { return JsonOf(Protobuf::ProtoValue(value)); }

// The text read as the registry row `key`, into `given` (none: a new value).
inline Protobuf::ProtoValue FromJson(std::string_view json, std::int32_t key, Protobuf::ProtoValue given = {},
                                     Protobuf::IProtoContext* context = nullptr) {
    return Protobuf::ProtoSerializer::Instance().DeserializerFromJson(json, std::move(given), Protobuf::TypeRegistry::Find(key), context);
}
inline Protobuf::ObjectPtr ObjectFromJson(std::string_view json, std::int32_t key, Protobuf::ObjectPtr given = nullptr,
                                          Protobuf::IProtoContext* context = nullptr) {
    // The key must belong to a row that yields an object: std::get throws std::bad_variant_access
    // when the value read holds another kind. The pointer itself may still be null.
    return std::get<Protobuf::ObjectPtr>(FromJson(json, key, Protobuf::ProtoValue(std::move(given)), context));
}

class ConfigPackage {
public:
    // Models are added from the leaves up, because a link is the raw pointer of a model that must
    // already exist: items, then chests, missions and ranks, later the world, and the root last.
    // The pointers stay valid because Models holds a shared_ptr to each model.
    ConfigPackage() {
        using namespace Logic::Models::Game;
        using Logic::Game::BigNumber;
        using Logic::Models::Base::Ref::AssetRef;
        using Logic::Models::Base::Ref::SpriteRef;
        using Logic::Models::Base::Ref::TextId;
        // Makes a new BigNumber at each call, so no two members share one.
        const auto number = [](int n) { return std::make_shared<BigNumber>(n); };
        const auto amount = [&](const Items::Item* item, int n) { return std::make_shared<Logic::Game::ItemAmount>(item, number(n)); };

        // Comes first because every amount() call below takes gold as its item.
        auto gold = Add<Items::Item>("gold");
        gold->Icon = SpriteRef::Parse("icons/gold");
        gold->TitleId = TextId::Parse("item.gold");
        gold->_titleColor = "FFD700";
        auto gem = Add<Items::InAppItem>("gem");
        auto video = Add<Items::VideoItem>("video");
        auto skip = Add<TimeSkip::TimeSkipItem>("skip1h");
        skip->Duration = Platform::TimeSpan::FromHours(1);
        skip->TimeSkipItem::TitleId = TextId::Parse("skip.title");
        skip->TimeSkipItem::DescriptionId = TextId::Parse("skip.desc");
        auto chestItem = Add<Items::ChestItem>("chestItem");
        chestItem->IconMedium = SpriteRef::Parse("chest/medium");

        // Made without Add, so the rule gets no name and no entry in Models; the chest alone keeps
        // it alive through GenerateRule. The upgrade cost, offer reward and leaderboard timing
        // below are built the same way.
        auto rule = std::make_shared<ChestReward::Rule>();
        rule->ScienceMin = number(1);
        rule->ScienceMax = number(5);
        rule->Multiplier = RuleMultiplier::Premium;
        auto chest = Add<ChestReward>("chest");
        chest->ChestItem = chestItem.get();
        chest->GenerateRule = rule;
        chest->_reward = Logic::Game::ItemAmountList(std::vector<Logic::Game::ItemAmountPtr>{amount(gold.get(), 3)});

        auto mill = Add<Items::IndustryItem>("mill");
        mill->Production = amount(gold.get(), 2);
        mill->ProductionTime = Platform::TimeSpan::FromSeconds(3);
        mill->_cost = Logic::Game::ItemAmountList(std::vector<Logic::Game::ItemAmountPtr>{amount(gold.get(), 5)});
        mill->ScienceAmount = number(1);

        auto mission = Add<Ranks::MissionModel>("mission1");
        mission->Type = Ranks::MissionType::Collect;
        mission->_demand = amount(gold.get(), 100);
        // The same chest is also the target of the rank, the shop item and the event reward, so a
        // change to it shows through all of them.
        mission->Chest = chest.get();
        mission->PrefixId = TextId::Parse("mission.prefix");
        auto rank = Add<Ranks::RankConfig>("rank1");
        // Nothing here ties the counts to the lists: this rank asks for 3 missions and lists one.
        rank->MissionsToComplete = 3;
        rank->MissionsAtOnce = 2;
        rank->_missions = std::vector<const Ranks::MissionModel*>{mission.get()};
        rank->Reward = chest.get();
        rank->_scienceNormalMultiplier = number(2);
        rank->AvatarIcon = SpriteRef::Parse("avatars/1");

        auto rarity = Add<Science::RarityConfig>("common");
        rarity->_color = 0x336699;
        rarity->Index = 1;
        rarity->_upgradeCosts = std::vector<std::shared_ptr<Science::UpgradeCost>>{std::make_shared<Science::UpgradeCost>(1, 10)};
        auto card = Add<Science::CardItem>("card");
        card->Rarity = rarity.get();
        card->Booster = gold.get();
        card->QuoteId = TextId::Parse("card.quote");
        card->Index = 4;
        card->Base = number(2);
        // Set apart from the Rarity pointer: that one leads to the model named common, while the
        // enum says Epic, so the two are easy to tell apart in the output.
        card->RarityEnum = Science::CardRarity::Epic;

        auto ranks = Add<Ranks::RankManagerConfig>("ranks");
        ranks->_rankConfigs = std::vector<const Ranks::RankConfig*>{rank.get()};
        ranks->Item = gold.get();
        auto science = Add<Science::ScienceManagerConfig>("science");
        science->_researchesConfigs = std::vector<const Science::CardItem*>{card.get()};
        auto trade = Add<TradeManagerConfig>("trade");
        trade->_visibleRequirements = Logic::Game::ItemAmountList(std::vector<Logic::Game::ItemAmountPtr>{amount(gold.get(), 1)});
        auto goldConfig = Add<ManagerConfig>("goldConfig");
        goldConfig->Item = gold.get();
        // No other model points to haveRank2 or haveGold; they get into the record only because
        // Add puts them in Models.
        auto haveRank = Add<Requirements::HaveRank>("haveRank2");
        haveRank->Rank = 2;
        auto haveGold = Add<Requirements::HaveResource>("haveGold");
        haveGold->Resource = amount(gold.get(), 50);

        auto tier = Add<Shop::TierIapPrice>("tier1");
        tier->_iapId = "store.tier1";
        auto price = Add<Shop::CardPrice>("commonPrice");
        price->Rarity = rarity.get();
        // 1.5, like the 0.75 and 2.5 below, is exact in binary, so these doubles need no rounding
        // when written as text and parsed again.
        price->AdWatchStackModifier = 1.5;
        price->ScienceCost = amount(gold.get(), 7);
        auto slot = Add<Shop::CardSlotChance>("slot1");
        slot->SlotId = 1;
        slot->CommonChance = 0.75;
        auto counts = Add<Shop::CardRarityCount>("counts1");
        counts->Level = 2;
        counts->CommonCount = number(4);
        auto shopItem = Add<Shop::ShopItem>("shopChest");
        shopItem->Currency = amount(gold.get(), 20);
        shopItem->Category = Shop::ShopCategory::Chests;
        shopItem->Chest = chest.get();
        // Stacks is set to 0 and Cooldown to a default TimeSpan outright, whatever the constructor
        // leaves in them.
        shopItem->Stacks = 0;
        shopItem->Cooldown = Platform::TimeSpan();
        shopItem->BackId = 2;
        auto shop = Add<Shop::ShopConfig>("shop");
        shop->ShopItems = std::vector<const Shop::ShopItem*>{shopItem.get()};
        shop->SlotChances = std::vector<const Shop::CardSlotChance*>{slot.get()};
        shop->SlotRarityCounts = std::vector<const Shop::CardRarityCount*>{counts.get()};
        shop->CardPrices = std::vector<const Shop::CardPrice*>{price.get()};
        shop->HardItem = gem.get();
        shop->VideoAdItem = video.get();
        shop->ManagerRefreshTime = Platform::TimeSpan::FromHours(4);
        shop->_iapTires = std::vector<const Shop::TierIapPrice*>{tier.get()};

        auto caravanReward = Add<Caravan::CaravanReward>("caravanGold");
        caravanReward->RewardType = Caravan::CaravanRewardType::SoftCurrency;
        caravanReward->Amount = 2.5;
        caravanReward->IsAd = true;
        caravanReward->Message = TextId::Parse("caravan.gold");
        auto caravan = Add<Caravan::CaravanSettings>("caravan");
        caravan->AdsTiming = {60.0, 5.0};
        caravan->ShowDuration = Platform::TimeSpan::FromMinutes(2);
        caravan->Rewards = std::vector<const Caravan::CaravanReward*>{caravanReward.get()};

        auto reward = std::make_shared<Offers::OfferReward>();
        reward->Item = gold.get();
        reward->Amount = number(100);
        auto special = Add<Offers::SpecialOfferModel>("special");
        // Given as text, so it can name the world "main" before that model is added further down.
        // Renaming the world means changing this and the manager offer's WorldID by hand, as no
        // pointer links them.
        special->WorldId = "main";
        special->ContentRewards = std::vector<std::shared_ptr<Offers::OfferReward>>{reward};
        special->_iapId = "store.special";
        auto weekend = Add<Offers::WeekendOfferModel>("weekend");
        weekend->Week = 2;
        weekend->Type = Offers::OfferType::Timehack;
        auto levelUp = Add<Offers::LevelUpOfferModel>("levelUp");
        levelUp->Level = 5;
        auto periodic = Add<Offers::PeriodicOffer>("periodic");
        periodic->ResearcherId = "card";
        auto managerOffer = Add<Offers::ManagerOffer>("managerOffer");
        managerOffer->Researcher = card.get();
        managerOffer->WorldID = "main";

        auto wood = Add<IndustryModel>("wood");
        wood->TradeAmount = number(10);
        wood->_industryItems = std::vector<const Items::IndustryItem*>{mill.get()};
        wood->IndustryItem = gold.get();
        wood->TitleId = TextId::Parse("industry.wood");
        auto world = Add<WorldModel>("main");
        world->RankConfig = ranks.get();
        world->ScienceConfig = science.get();
        world->TradeConfig = trade.get();
        world->_industryConfigs = std::vector<const IndustryModel*>{wood.get()};
        world->SpeedBooster = gold.get();
        world->Common = rarity.get();
        world->VisualSettings = AssetRef::Parse("worlds/main");
        world->ShopConfig = shop.get();
        world->KaravanSettings = caravan.get();
        // The levelUp and periodic offers are not in this list; they reach the record through
        // Models alone.
        world->Offers = std::vector<const Offers::BaseOfferModel*>{special.get(), weekend.get()};
        world->ManagerOffers = std::vector<const Offers::ManagerOffer*>{managerOffer.get()};
        world->Banner = SpriteRef::Parse("banners/main");

        auto eventReward = Add<Events::EventRewardModel>("eventReward1");
        eventReward->Level = 1;
        eventReward->Rank = 3;
        eventReward->Reward = chest.get();
        eventReward->RewardAmount = 2;
        auto timing = std::make_shared<Events::LeaderboardTimingModel>();
        timing->Time = 3600;
        timing->Target = amount(gold.get(), 9);
        auto leaderboard = Add<Events::EventLeaderboardModel>("leaderboard1");
        leaderboard->Position = "1";
        leaderboard->Timings = std::vector<std::shared_ptr<Events::LeaderboardTimingModel>>{timing};
        leaderboard->Reward = gold.get();
        auto progress = Add<Events::BaseEventProgressModel>("progress");
        progress->EventId = "event1";
        auto schedule = Add<Events::EventSchedulerConfig>("events");
        schedule->RankToUnlock = 2;
        // The span runs from Friday over the weekend to Monday, so the start day comes later in
        // the week than the finish day.
        schedule->StartDay = Platform::DayOfWeek::Friday;
        schedule->StartHour = 10;
        schedule->FinishDay = Platform::DayOfWeek::Monday;
        schedule->_events = std::vector<const WorldModel*>{world.get()};
        schedule->_rewards = std::vector<const Events::EventRewardModel*>{eventReward.get()};
        schedule->_leaderboards = std::vector<const Events::EventLeaderboardModel*>{leaderboard.get()};
        auto eventRewards = Add<Events::EventRewardsConfig>("eventRewards");
        // The elements are pointers to the base Model, so a chest and an item can share one list.
        // The amounts that follow have the same two entries, 1 and 500.
        eventRewards->_models = std::vector<const Logic::Models::Base::Model*>{chest.get(), gold.get()};
        eventRewards->_amounts = std::vector<std::int32_t>{1, 500};

        auto battlePass = Add<Logic::Game::BattlePass::BattlePassConfig>("battlePass");
        battlePass->UnlockAtRank = 3;
        battlePass->TokenItem = gold.get();

        // Added last, since it points to the manager config, world, schedule and battle pass
        // above; it is therefore also the last entry of the record.
        auto root = Add<GameModel>("GameModel");
        root->GoldConfig = goldConfig.get();
        root->MainWorldConfig = world.get();
        root->EventSchedulerConfig = schedule.get();
        root->BattlePassConfig = battlePass.get();
        root->Iaps = std::vector<std::string>{"store.pack"};
    }

    // A copy would share the same model objects through the shared_ptrs, so an edit made through
    // one package would show in the other.
    ConfigPackage(const ConfigPackage&) = delete;
    ConfigPackage& operator=(const ConfigPackage&) = delete;

    // The package's models, in package order.
    std::vector<std::shared_ptr<Logic::Models::Base::Model>> Models;

    // The package record: one entry per model, its binary form as the entry's data.
    std::shared_ptr<Logic::Models::Base::ModelPackage> Record() const {
        // Built anew at each call, so edits made to Models beforehand are included. Name, Version
        // and Hash are fixed texts; Hash is not computed from the entries.
        auto package = std::make_shared<Logic::Models::Base::ModelPackage>();
        package->Name = "Models";
        package->Version = "7.1";
        package->Data.emplace();
        // Data has to be emplaced first, as push_back goes through the optional. Entries keep the
        // order of Models.
        for (const auto& model : Models) package->Data->push_back(PackageFixture::Entry(model));
        package->Hash = "hash";
        return package;
    }
    std::vector<std::uint8_t> Bytes() const { return Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ObjectPtr(Record())); }

private:
    // The model goes into Models before its members are set; the caller fills it through the
    // returned pointer, which shares the same object. Names are not checked for duplicates, so
    // each call needs a new one: references are by name and could not tell two such models apart.
    template <typename T>
    std::shared_ptr<T> Add(const std::string& name) {
        auto model = std::make_shared<T>();
        model->Name = name;
        Models.push_back(model);
        return model;
    }
};

// The package loaded from its binary form, and a context over it as JSON readers get one.
struct LoadedConfig {
    // The order of these three members matters, as they are initialized in the order declared:
    // Database needs the bytes of a finished Package, and Context needs Database.
    ConfigPackage Package;
    std::shared_ptr<Logic::Models::Base::ModelDatabase> Database = Logic::Models::Base::ModelDatabase::FromBytes(Package.Bytes());
    Logic::Models::Base::ModelProtoContext Context{Database};

    template <typename T>
    const T* Model(const std::string& name) const {
        // The address of a reference, so not null; do not keep it beyond the life of Database.
        return &Database->GetModel<T>(name);
    }
    // The text read as `key` against the loaded models.
    Protobuf::ObjectPtr Read(std::string_view json, std::int32_t key, Protobuf::ObjectPtr given = nullptr) {
        return ObjectFromJson(json, key, std::move(given), &Context);
    }
};

// Every model of the database written to JSON and read back against it (a context over the same
// database): the JSON text must come back. `strict` also asks for the same binary bytes and for
// every model to be written; otherwise a model whose text the JSON form cannot hold (a string that
// is not UTF-8) is passed over, and a double's NaN payload may change. The first fault as a text;
// empty when every model comes back.
inline std::string JsonParityFault(const std::shared_ptr<Logic::Models::Base::ModelDatabase>& database, bool strict) {
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    Logic::Models::Base::ModelProtoContext context(database);
    for (const auto& [name, model] : database->Models()) {
        std::string json;
        // Only a FormatError is handled while writing; another exception leaves the function.
        // While reading, any Platform::Error becomes a fault text instead.
        try {
            json = JsonOf(Protobuf::ObjectPtr(model));
        } catch (const Platform::FormatError& e) {
            if (strict) return "model " + name + " cannot be written: " + e.what();
            continue;
        }
        // Through this reference typeid gives the model's dynamic type, so a ShopItem held as a
        // base Model is read with the key of ShopItem.
        const Protobuf::ProtoObject& object = *model;
        Protobuf::ObjectPtr read;
        try {
            read = ObjectFromJson(json, serializer.Model().GetKeyImpl(typeid(object)), nullptr, &context);
        } catch (const Platform::Error& e) {
            return "model " + name + " cannot be read back from " + json + ": " + e.what();
        }
        // Null is tested first, so a failed read is reported and not written out again.
        if (!read || JsonOf(read) != json) return "model " + name + " does not come back to its text " + json;
        // A member that the JSON form leaves out would be missing from both texts and pass the
        // check above; comparing the binary bytes brings such a loss to light.
        if (strict && serializer.Serialize(read) != serializer.Serialize(Protobuf::ObjectPtr(model))) {
            return "model " + name + " read back from " + json + " differs from its binary form";
        }
    }
    return "";
}

}  // namespace LegacyTests
