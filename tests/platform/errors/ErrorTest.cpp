/*
 * Checks that a thrown error can be caught through its base type with its text intact in both
 * Message() and what(), and that the argument and key errors fall under their broader types.
 */
#include <gtest/gtest.h>

#include "errors/Error.h"

namespace Platform {
namespace {

TEST(ErrorTest, FamilyCarriesMessageAndBaseTypes) {
    try {
        throw OverflowError("Value was either too large or too small.");
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.Message(), "Value was either too large or too small.");
        EXPECT_STREQ(error.what(), "Value was either too large or too small.");
    }
    EXPECT_THROW(throw ArgumentNullError("x"), ArgumentError);
    EXPECT_THROW(throw ArgumentOutOfRangeError("x"), ArgumentError);
    EXPECT_THROW(throw KeyNotFoundError("x"), Error);
}

}  // namespace
}  // namespace Platform
