/*
 * World ids compare with their case kept, so "Main" is not "main", and the locale key None stands
 * for JSON null, which differs from an empty text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TypedEntities/LocaleKey.h"
#include "TypedEntities/WorldId.h"

namespace TypedEntities {
namespace {

TEST(WorldIdTest, MainIsMain) {
    EXPECT_EQ(WorldId::Main(), WorldId("main"));
    EXPECT_NE(WorldId::Main(), WorldId("Main"));
}

TEST(LocaleKeyTest, NoneIsTheNullKey) {
    EXPECT_EQ(LocaleKey::None(), nlohmann::json(nullptr).get<LocaleKey>());
    EXPECT_NE(LocaleKey::None(), LocaleKey(""));
    EXPECT_TRUE(nlohmann::json(LocaleKey::None()).is_null());
}

}  // namespace
}  // namespace TypedEntities
