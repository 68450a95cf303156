/*
 * Pins the binary form of the config models byte by byte: a table pairs small models with the
 * bytes they must serialize to, and one test writes each, compares, reads the bytes back and
 * writes them again. Expected bytes are in protobuf wire form, where a tag is the field number
 * times 8 plus the wire type. Members of a derived class travel in a nested message, the include,
 * written ahead of the base's own fields. A second test checks the same rule on a model packed as
 * a package entry and loaded through the database.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Logic/Models/Base/ModelAssets.h"
#include "Logic/Models/Base/ModelDatabase.h"
#include "Logic/Models/Game/Caravan/CaravanModels.h"
#include "Logic/Models/Game/Events/EventModels.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/Offers/OfferModels.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/Shop/ShopModels.h"
#include "../Logic/ModelFixture.h"
#include "../Logic/PackageFixture.h"
#include "Protobuf/ProtoSerializer.h"

namespace {

using namespace Logic::Models::Game;
using Bytes = std::vector<std::uint8_t>;
using Protobuf::ObjectPtr;

// Make is a function, not a finished model, so a model is built only when its row is run. What is
// the label printed when a row fails.
struct Case {
    const char* What;
    std::function<ObjectPtr()> Make;
    Bytes Expected;
};

// T is named by the caller because the generic lambda passed as fill gives nothing to deduce it
// from. The result is returned as the base pointer the serializer takes.
template <typename T>
ObjectPtr Make(const std::function<void(T&)>& fill) {
    auto model = std::make_shared<T>();
    fill(*model);
    return model;
}

const std::vector<Case>& Cases() {
    using namespace Logic::Models::Game::Requirements;
    using namespace Logic::Models::Game::Offers;
    using namespace Logic::Models::Game::Events;
    using namespace Logic::Models::Game::Shop;
    using Logic::Models::Game::Caravan::CaravanSettings;
    using Logic::Models::Game::TimeSkip::TimeSkipItem;
    // In the first row AA 06 is the varint 810, which is 101 * 8 + 2: field 101, length-delimited.
    // The 02 after it is the length, and 08 05 is field 1 with the value 5. A negative int32 is
    // widened to 64 bits, so Stacks -1 takes ten bytes after its tag 58. The one-minute Cooldown
    // is 600,000,000 ticks of 100 ns, which gives 80 8C 8D 9E 02.
    static const std::vector<Case> cases = {
        {"HaveRank 5", [] { return Make<HaveRank>([](auto& m) { m.Rank = 5; }); }, {0xAA, 0x06, 0x02, 0x08, 0x05}},
        {"HaveRank 0: the include is written empty", [] { return Make<HaveRank>([](auto&) {}); }, {0xAA, 0x06, 0x00}},
        {"WeekendOfferModel week 2", [] { return Make<WeekendOfferModel>([](auto& m) { m.Week = 2; }); },
         {0xD2, 0x16, 0x02, 0x08, 0x02, 0x2A, 0x00, 0x32, 0x00, 0x3A, 0x00, 0x42, 0x00}},
        {"BaseEventProgressModel", [] { return Make<BaseEventProgressModel>([](auto&) {}); }, {0x1A, 0x00}},
        {"BaseEventProgressModel EventId is field 6", [] { return Make<BaseEventProgressModel>([](auto& m) { m.EventId = "e"; }); },
         {0x1A, 0x00, 0x32, 0x01, 0x65}},
        {"EventRewardModel", [] { return Make<EventRewardModel>([](auto&) {}); }, {0x9A, 0x19, 0x00, 0x1A, 0x00}},
        {"CaravanSettings", [] { return Make<CaravanSettings>([](auto&) {}); }, {0x12, 0x00, 0x1A, 0x00, 0x20, 0x00, 0x30, 0x00}},
        {"_amounts 0, 5", [] { return Make<EventRewardsConfig>([](auto& m) { m._amounts = std::vector<std::int32_t>{0, 5}; }); },
         {0x18, 0x00, 0x18, 0x05}},
        {"ShopItem Stacks 0", [] { return Make<ShopItem>([](auto& m) { m.Stacks = 0; }); }, {0x2A, 0x00, 0x32, 0x00, 0x3A, 0x00, 0x58, 0x00}},
        {"ShopItem Stacks -1", [] { return Make<ShopItem>([](auto& m) { m.Stacks = -1; }); },
         {0x2A, 0x00, 0x32, 0x00, 0x3A, 0x00, 0x58, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"ShopItem Cooldown one minute", [] { return Make<ShopItem>([](auto& m) { m.Cooldown = Platform::TimeSpan::FromMinutes(1); }); },
         {0x2A, 0x00, 0x32, 0x00, 0x3A, 0x00, 0x60, 0x80, 0x8C, 0x8D, 0x9E, 0x02}},
        {"CardPrice modifier 1.5", [] { return Make<CardPrice>([](auto& m) { m.AdWatchStackModifier = 1.5; }); },
         {0x1A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}},
        {"CardPrice RarityEnum is field 7", [] { return Make<CardPrice>([](auto& m) { m.RarityEnum = Science::CardRarity::Epic; }); },
         {0x38, 0x02}},
        {"ModelAssets with an asset without a path",
         [] {
             return Make<Logic::Models::Base::ModelAssets>([](auto& m) {
                 // The second asset is default-made and has no path. It still gets its own entry,
                 // 1A 00, so the list keeps its length.
                 m.Assets = std::vector<Logic::Models::Base::Ref::AssetRef>{Logic::Models::Base::Ref::AssetRef::Parse("a"), {}};
             });
         },
         {0x1A, 0x03, 0x0A, 0x01, 0x61, 0x1A, 0x00}},
        {"TimeSkipItem keeps both text-id pairs",
         [] {
             return Make<TimeSkipItem>([](auto& m) {
                 // Derived class and base both declare a TitleId, so the qualified names are
                 // needed to reach the two separately. "t" (74) must land inside the include and
                 // "i" (69) after it, among the base's fields.
                 m.TimeSkipItem::TitleId.Key = "t";
                 m.Items::Item::TitleId.Key = "i";
             });
         },
         {0xD2, 0x06, 0x09, 0x08, 0x00, 0x1A, 0x03, 0x0A, 0x01, 0x74, 0x22, 0x00, 0x12, 0x00, 0x1A, 0x03, 0x0A, 0x01, 0x69, 0x22, 0x00}},
    };
    return cases;
}

TEST(ConfigBinaryFormTest, GoldenBytesAndTheirReadBack) {
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    for (const Case& c : Cases()) {
        const ObjectPtr model = c.Make();
        const Bytes bytes = serializer.Serialize(model);
        EXPECT_EQ(bytes, c.Expected) << c.What;
        const Protobuf::ProtoObject& object = *model;
        // The row is resolved from the name of the object's actual class, because the bytes alone
        // do not say which model they hold.
        const Protobuf::TypeRow* row = &serializer.ResolveType(PackageFixture::TypeNameOf(object));
        // The null object means there is no existing instance to read into, so the reader has to
        // create one.
        const auto read = serializer.Deserialize(&bytes, Protobuf::ProtoValue(ObjectPtr()), row, nullptr);
        const ObjectPtr readObject = std::get<ObjectPtr>(read);
        ASSERT_TRUE(readObject) << c.What;
        const Protobuf::ProtoObject& readRef = *readObject;
        // The class is compared as well as the bytes, since a base object could otherwise pass for
        // the derived one when their bytes agree.
        EXPECT_EQ(typeid(readRef), typeid(object)) << c.What;
        EXPECT_EQ(serializer.Serialize(readObject), bytes) << c.What << ": read back equal";
    }
}

TEST(ConfigBinaryFormTest, AnIndustryItemEntryIsAnItemMessageOpeningWithItsInclude) {
    auto producer = ModelFixture::Named<Items::IndustryItem>("mill");
    // The duration is set to zero on purpose: it must still be written, as 10 00 (field 2, value
    // 0) inside the include.
    producer->ProductionTime = Platform::TimeSpan();
    const auto entry = PackageFixture::Entry(producer);
    EXPECT_EQ(entry->Type, "Logic.Models.Game.Items.IndustryItem");
    ASSERT_GE(entry->Data->size(), 4u);
    EXPECT_EQ((Bytes(entry->Data->begin(), entry->Data->begin() + 5)), (Bytes{0xA2, 0x06, 0x02, 0x10, 0x00})) << "field 100 holding ProductionTime 0";
    const auto database = Logic::Models::Base::ModelDatabase::FromBytes(PackageFixture::Package({entry}));
    // Finding the model by name as an IndustryItem shows that the loader rebuilt the derived class
    // from the entry, and that the base's Name came through after the include.
    EXPECT_EQ(database->GetModel<Items::IndustryItem>(std::string("mill")).Name, "mill");
}

}  // namespace
