// The JSON form of the config package records and of the one-string records, the parity of every
// config model's JSON form with its binary form, and hostile package texts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Logic/Models/Base/ModelAssets.h"
#include "Logic/Models/Base/ModelDatabase.h"
#include "Logic/Models/Base/ModelProtoContext.h"
#include "Logic/Models/Base/Ref/AssetRef.h"
#include "Logic/Models/Base/Ref/SpriteRef.h"
#include "Logic/Models/Base/Ref/TextId.h"
#include "errors/Error.h"
#include "ConfigJsonFixture.h"
#include "support/ConfigPackage.h"

namespace {

using namespace ConfigJsonFixture;
using namespace LegacyTests;
using Logic::Models::Base::ModelData;
using Logic::Models::Base::ModelDatabase;
using Logic::Models::Base::ModelPackage;
using Logic::Models::Base::Ref::AssetRef;
using Logic::Models::Base::Ref::SpriteRef;
using Logic::Models::Base::Ref::TextId;
using Protobuf::ObjectPtr;
using Protobuf::ProtoValue;

TEST(ModelPackageJsonTest, APackageRecordComesBackThroughItsJsonForm) {
    const ConfigPackage config;
    const auto record = config.Record();
    const std::string json = JsonOf(ObjectPtr(record));
    EXPECT_EQ(json.rfind("{\"Name\":\"Models\",\"Version\":\"7.1\",\"Data\":[{\"Name\":\"gold\",\"Type\":\"Logic.Models.Game.Items.Item\",\"Data\":\"", 0), 0u)
        << json.substr(0, 200);
    EXPECT_NE(json.find("\",\"TableName\":\"Table\"},{\"Name\":\"gem\""), std::string::npos);
    EXPECT_EQ(json.substr(json.size() - 17), "}],\"Hash\":\"hash\"}");

    // Reading only fills the records: each entry keeps the bytes of its model's binary form.
    const auto read = std::dynamic_pointer_cast<ModelPackage>(ObjectFromJson(json, 9));
    ASSERT_TRUE(read && read->Data);
    ASSERT_EQ(read->Data->size(), config.Models.size());
    EXPECT_EQ((*read->Data)[3]->Data, (*record->Data)[3]->Data);
    EXPECT_EQ(Protobuf::ProtoSerializer::Instance().Serialize(ObjectPtr(read)), config.Bytes());

    // The records read back load as the binary package does.
    const auto database = ModelDatabase::FromBytes(Protobuf::ProtoSerializer::Instance().Serialize(ObjectPtr(read)));
    EXPECT_TRUE(database->LoadErrors().empty());
    EXPECT_EQ(database->Models().size(), config.Models.size());
}

TEST(ModelPackageJsonTest, ModelDataAndAssetsWriteWhatTheyHold) {
    auto entry = std::make_shared<ModelData>();
    EXPECT_EQ(JsonOf(ObjectPtr(entry)), "{}");
    entry->Data = std::vector<std::uint8_t>{};
    EXPECT_EQ(JsonOf(ObjectPtr(entry)), "{\"Data\":\"\"}");
    entry->Data = std::vector<std::uint8_t>{0x08, 0x05};
    EXPECT_EQ(JsonOf(ObjectPtr(entry)), "{\"Data\":\"CAU=\"}");

    auto assets = std::make_shared<Logic::Models::Base::ModelAssets>();
    assets->Name = "assets";
    assets->Assets = std::vector<AssetRef>{AssetRef::Parse("a"), AssetRef{}};
    assets->Sprites = std::vector<SpriteRef>{};
    const std::string json = JsonOf(ObjectPtr(assets));
    EXPECT_EQ(json, "{\"Name\":\"assets\",\"Assets\":[{\"Path\":\"a\"},{}],\"Sprites\":[]}");
    const auto read = std::dynamic_pointer_cast<Logic::Models::Base::ModelAssets>(ObjectFromJson(json, 8));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Assets, assets->Assets);
    EXPECT_EQ(read->Sprites, assets->Sprites);
}

TEST(ModelPackageJsonTest, OneStringRecordsAreObjectsReadFromTheGivenText) {
    EXPECT_EQ(JsonOf(ProtoValue(TextId::Parse("k"))), "{\"Key\":\"k\"}");
    EXPECT_EQ(JsonOf(ProtoValue(TextId())), "{}");
    EXPECT_EQ(JsonOf(ProtoValue(SpriteRef::Parse("p"))), "{\"Path\":\"p\"}");
    EXPECT_EQ(JsonOf(ProtoValue(AssetRef::Parse("a"))), "{\"Path\":\"a\"}");

    struct Case {
        const char* Json;
        std::optional<std::string> Expected;
    };
    const Case cases[] = {
        {"{}", "given"},
        {"{\"Key\":\"a\",\"Key\":\"b\"}", "b"},
        {"{\"__classType\":\"Logic.Models.Base.Ref.TextId\",\"Key\":\"k\"}", "k"},
        {"{\"Other\":[1,{\"Key\":\"x\"}],\"Key\":\"k\",\"More\":{}}", "k"},
        {"{\"Key\":null}", std::nullopt},
    };
    for (const Case& c : cases) {
        const ProtoValue read = FromJson(c.Json, 4, ProtoValue(TextId::Parse("given")));
        EXPECT_EQ(std::get<TextId>(read).Key, c.Expected) << c.Json;
    }
    EXPECT_EQ(std::get<SpriteRef>(FromJson("{\"Path\":\"s\"}", 5)).Path, "s");

    EXPECT_EQ(FormatErrorOf([] { FromJson("{\"__classType\":\"Logic.Models.Base.Ref.SpriteRef\"}", 4); }),
              "Invalid class type: Logic.Models.Base.Ref.SpriteRef");
    EXPECT_EQ(FormatErrorOf([] { FromJson("\"k\"", 4); }), "Unexpected token type: String");
    // As a member too: the record's place holds an object, never a bare string.
    EXPECT_EQ(FormatErrorOf([] { ObjectFromJson("{\"Name\":\"i\",\"TitleId\":\"k\"}", 14); }), "Unexpected token type: String");
}

// Every model of the package, read from its binary form, written to JSON and read back against
// the loaded database: the same text and the same binary bytes.
TEST(ModelPackageJsonTest, EveryModelReadBackFromJsonEqualsTheBinaryOne) {
    const ConfigPackage config;
    const auto database = ModelDatabase::FromBytes(config.Bytes());
    ASSERT_TRUE(database->LoadErrors().empty());
    ASSERT_EQ(database->Models().size(), config.Models.size());
    EXPECT_EQ(JsonParityFault(database, true), "");
}

TEST(ModelPackageJsonTest, HostilePackageTextsAreFormatErrors) {
    const ConfigPackage config;
    auto record = config.Record();
    record->Data->resize(3);
    const std::string json = JsonOf(ObjectPtr(record));
    for (std::size_t cut = 0; cut < json.size(); ++cut) {
        EXPECT_THROW(FromJson(std::string_view(json).substr(0, cut), 9), Platform::FormatError) << "cut at " << cut;
    }

    EXPECT_NE(FormatErrorOf([] { FromJson("{\"Data\":[{\"Name\":\"x\",\"Data\":\"not Base64!\"}]}", 9); }).find("Invalid Base64 text"),
              std::string::npos);
    // A Data text longer than the parser's string limit is refused with the package.
    const std::string huge = "{\"Data\":[{\"Data\":\"" + std::string((std::size_t{1} << 20) + 4, 'A') + "\"}]}";
    EXPECT_THROW(FromJson(huge, 9), Platform::FormatError);

    // Bytes that are no model are the loader's to refuse, as in any package.
    const std::string bad = "{\"Data\":[{\"Name\":\"x\",\"Type\":\"Logic.Models.Game.Items.Item\",\"Data\":\"/w==\"}]}";
    const auto read = ObjectFromJson(bad, 9);
    PackageFixture::ScopedLogRecord log;
    const auto database = ModelDatabase::FromBytes(Protobuf::ProtoSerializer::Instance().Serialize(read));
    ASSERT_EQ(database->LoadErrors().size(), 1u);
    EXPECT_EQ(database->LoadErrors()[0].rfind("Unable to find x: ", 0), 0u) << database->LoadErrors()[0];
}

}  // namespace
