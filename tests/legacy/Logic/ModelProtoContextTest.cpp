/*
 * Checks the context that the serializer asks for references while it reads. Names set on the
 * context are answered first, among them the database under two names, and other names go on to
 * the database. GetReference hands its answer to a callback, while TryGetReference returns at once
 * and covers only the set names. A given type row makes both check the type, and a null row leaves
 * the check out.
 */
#include "Logic/Models/Base/ModelProtoContext.h"

#include <gtest/gtest.h>

#include "Logic/Models/Base/ModelDatabase.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/WorldModels.h"
#include "ModelFixture.h"
#include "PackageFixture.h"
#include "errors/Error.h"

namespace {

using Logic::Models::Base::ModelDatabase;
using Logic::Models::Base::ModelProtoContext;
using Logic::Models::Game::Items::Item;
using Protobuf::ObjectPtr;

// Returns the address of the serializer's own row, so nothing has to be released.
const Protobuf::TypeRow* Row(const char* name) { return &Protobuf::ProtoSerializer::Instance().ResolveType(name); }

std::shared_ptr<ModelDatabase> Database() {
    return ModelDatabase::FromBytes(PackageFixture::Package({PackageFixture::Entry(ModelFixture::Named<Item>("gold"))}));
}

TEST(ModelProtoContextTest, SetReferencesAnswerAtOnceAndOtherNamesGoToTheDatabase) {
    const auto database = Database();
    ModelProtoContext context(database);
    std::vector<ObjectPtr> seen;
    const auto keep = [&](const ObjectPtr& value) { seen.push_back(value); };
    context.GetReference(nullptr, "ModelDatabase", keep);
    context.GetReference(nullptr, "IModelDatabase", keep);
    // Both names are there from construction, without a call to SetReference.
    EXPECT_EQ(seen, (std::vector<ObjectPtr>{database, database}));

    const auto state = std::make_shared<Protobuf::ProtoObject>();
    context.SetReference("GameState", state);
    context.SetReference("Blank", nullptr);
    context.GetReference(nullptr, "GameState", keep);
    // The typed row doesn't reject a null: there is no object whose type could be wrong.
    context.GetReference(Row("Logic.Models.Game.Items.Item"), "Blank", keep);
    context.GetReference(Row("Logic.Models.Game.Items.Item"), "gold", keep);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[2], state);
    EXPECT_EQ(seen[3], nullptr) << "a null reference is handed over as null";
    // "gold" was not set on the context, so this is the database's own instance.
    EXPECT_EQ(seen[4].get(), &database->GetModel(std::string("gold")));

    // A set name shadows the database's model of that name and can be replaced.
    const auto other = ModelFixture::Named<Item>("gold");
    // Setting the name affects only lookups through this context; the database keeps its model.
    context.SetReference("gold", other);
    context.GetReference(nullptr, "gold", keep);
    EXPECT_EQ(seen.back(), other);
}

TEST(ModelProtoContextTest, MismatchesAndUnknownNames) {
    const auto database = Database();
    ModelProtoContext context(database);
    int calls = 0;
    const auto count = [&](const ObjectPtr&) { ++calls; };
    // A set object of another type is refused; the database's model of another type is skipped.
    EXPECT_THROW(context.GetReference(Row("Logic.Models.Game.WorldModel"), "ModelDatabase", count), Platform::InvalidCastError);
    context.GetReference(Row("Logic.Models.Game.WorldModel"), "gold", count);
    // A name the database never loaded waits for good.
    context.GetReference(nullptr, "silver", count);
    EXPECT_EQ(calls, 0);
    // A context can't exist without a database, since it passes unknown names on to it.
    EXPECT_THROW(ModelProtoContext(nullptr), Platform::ArgumentNullError);
}

// The readers ask TryGetReference first: it must answer what GetReference hands over at once, with
// the same type check, and leave every model name to the database.
TEST(ModelProtoContextTest, TryGetReferenceAnswersOnlyTheSetReferences) {
    const auto database = Database();
    ModelProtoContext context(database);
    context.SetReference("Blank", nullptr);
    // Starts as non-null, so the null below proves that the call wrote its answer.
    ObjectPtr value = std::make_shared<Protobuf::ProtoObject>();
    EXPECT_TRUE(context.TryGetReference(Row("Logic.Models.Game.Items.Item"), "Blank", value));
    EXPECT_EQ(value, nullptr);
    EXPECT_TRUE(context.TryGetReference(nullptr, "ModelDatabase", value));
    EXPECT_EQ(value, database);
    EXPECT_THROW(context.TryGetReference(Row("Logic.Models.Game.WorldModel"), "ModelDatabase", value), Platform::InvalidCastError);
    // Cleared so that the check at the end shows that a false answer leaves the value alone.
    value = nullptr;
    EXPECT_FALSE(context.TryGetReference(Row("Logic.Models.Game.Items.Item"), "gold", value)) << "models come through a setter";
    EXPECT_FALSE(context.TryGetReference(nullptr, "silver", value));
    EXPECT_EQ(value, nullptr);
}

}  // namespace
