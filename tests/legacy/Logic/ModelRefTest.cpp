/*
 * Checks ModelRef, a reference that holds a model's name and looks the model up in a database on
 * use, or that is made directly from a model. Equality and hash depend on the name alone, so they
 * work without a database. Value throws when no model can be had, while GetValueOrDefault answers
 * null for an invalid reference.
 */
#include "Logic/Models/Base/ModelRef.h"

#include <gtest/gtest.h>

#include "Logic/Models/Base/ModelDatabase.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/WorldModels.h"
#include "ModelFixture.h"
#include "PackageFixture.h"
#include "errors/Error.h"

namespace {

using Logic::Models::Base::ModelDatabase;
using Logic::Models::Base::ModelRef;
using Logic::Models::Game::WorldModel;
using Logic::Models::Game::Items::Item;

TEST(ModelRefTest, ResolvesOnceThroughTheDatabaseAndComparesByName) {
    const std::shared_ptr<const ModelDatabase> database =
        ModelDatabase::FromBytes(PackageFixture::Package({PackageFixture::Entry(ModelFixture::Named<Item>("gold"))}));
    const ModelRef<Item> gold(std::string("gold"), database);
    const ModelRef<Item> copy = gold;  // copied before first use: resolves on its own
    EXPECT_TRUE(gold.IsValid());
    EXPECT_EQ(&gold.Value(), &database->GetModel<Item>(std::string("gold")));
    EXPECT_EQ(copy.GetValueOrDefault(), &gold.Value());
    EXPECT_EQ(gold.ToString(), "Item:gold");
    // The other reference has no database and could not resolve, yet it is equal because the names
    // match.
    EXPECT_EQ(gold, ModelRef<Item>(std::string("gold"), nullptr));
    EXPECT_EQ(gold.GetHashCode(), ModelRef<Item>(std::string("gold"), nullptr).GetHashCode());

    // An unknown name raises the database's error; text falls back to the name.
    const ModelRef<Item> silver(std::string("silver"), database);
    EXPECT_THROW(silver.Value(), Platform::Error);
    // ToString doesn't pass on the failed lookup that makes Value throw.
    EXPECT_EQ(silver.ToString(), "silver");
    // Another class is the database's cast error.
    EXPECT_THROW((ModelRef<WorldModel>(std::string("gold"), database).Value()), Platform::InvalidCastError);
}

TEST(ModelRefTest, FromAModelOrNothing) {
    const auto world = ModelFixture::Named<WorldModel>("main");
    // No database is involved: the reference takes its name from the model and leads back to the
    // same object.
    const ModelRef<WorldModel> direct(world.get());
    EXPECT_EQ(direct.Name(), "main");
    EXPECT_EQ(&static_cast<const WorldModel&>(direct), world.get());
    EXPECT_EQ(direct.ToString(), "main");

    // Three ways to be invalid: no name, an empty name, and a name without a database to look it
    // up in.
    for (const ModelRef<Item>& invalid : {ModelRef<Item>(), ModelRef<Item>(std::string(""), nullptr), ModelRef<Item>(std::string("x"), nullptr)}) {
        EXPECT_EQ(invalid.GetValueOrDefault(), nullptr);
        try {
            invalid.Value();
            ADD_FAILURE();
        } catch (const Platform::InvalidOperationError& error) {
            // A missing name is shown as empty quotes, the same as an empty one.
            EXPECT_EQ(std::string(error.what()), "Failed to get model: '" + invalid.Name().value_or("") + "'");
        }
    }
    EXPECT_EQ(ModelRef<Item>().ToString(), "Invalid");
    EXPECT_EQ(ModelRef<Item>().GetHashCode(), 0u);
    EXPECT_FALSE(ModelRef<Item>(std::string(""), nullptr).IsValid());
}

}  // namespace
