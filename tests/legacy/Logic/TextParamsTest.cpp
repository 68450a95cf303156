/*
 * Checks the printed form of a text key with its parameters, and how text, sprite and asset
 * references compare and hash. Both parts rest on the difference between a text that is absent and
 * one that is merely empty.
 */
#include "Logic/Models/Base/TextParams.h"

#include <gtest/gtest.h>

#include "Logic/Models/Base/Ref/AssetRef.h"
#include "Logic/Models/Base/Ref/SpriteRef.h"
#include "Logic/Models/Base/Ref/TextId.h"
#include "errors/Error.h"

namespace {

using Logic::Models::Base::TextParams;
using namespace Logic::Models::Base::Ref;

TEST(TextParamsTest, TextsOfKeyAndParameters) {
    struct Case {
        TextParams Params;
        const char* Text;
        bool Empty;
    };
    // An unnamed parameter is listed under its position, so 5 becomes '0=5'. An empty key prints
    // as None, just like an absent one. A parameter map that exists but has no entries prints
    // nothing after "Params:", while a missing map prints None.
    const Case cases[] = {
        {TextParams("k", 5), "TextID:k, Params:'0=5'", false},
        {TextParams(""), "TextID:None, Params:None", true},
        {TextParams::Empty, "TextID:None, Params:None", true},
        {TextParams::Format("shop.price", "amount", 1.5, "item", "gold"), "TextID:shop.price, Params:'amount=1.5';'item=gold'", false},
        {TextParams::Format("flag", "on", true), "TextID:flag, Params:'on=True'", false},
        {TextParams(std::nullopt, TextParams::Map{}), "TextID:None, Params:", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Params.ToString(), c.Text);
        EXPECT_EQ(c.Params.IsEmpty(), c.Empty) << c.Text;
    }
    EXPECT_THROW(TextParams::Format("k", "a", 1, "a", 2), Platform::ArgumentError);
}

TEST(TextParamsTest, ReferenceValuesCompareAndHashByTheirText) {
    EXPECT_FALSE(TextId::None.HasValue());
    // An empty text counts as having no value, yet it is not the same as None: the ordering below
    // puts None before it.
    EXPECT_FALSE(TextId(std::string("")).HasValue());
    EXPECT_EQ(TextId(std::string("a")), TextId::Parse("a"));
    EXPECT_EQ(TextId(std::string("a")).GetHashCode(), TextId::Parse("a").GetHashCode());
    EXPECT_EQ(TextId::None.GetHashCode(), 0);
    EXPECT_EQ(static_cast<std::string>(TextId(std::string("k"))), "k");
    // The hash depends on the text alone, so references of different kinds with equal text share
    // it.
    EXPECT_EQ(SpriteRef::Parse("a").GetHashCode(), TextId::Parse("a").GetHashCode());
    EXPECT_EQ(SpriteRef::Parse("icons/gold").ToString(), "SpriteRef Path: icons/gold");
    EXPECT_EQ(AssetRef::Parse("fx").ToString(), "AssetRef Path: fx");
    // Ordinal order, a null text first.
    EXPECT_EQ(TextId::None.CompareTo(TextId::Parse("")), -1);
    // Ordinal order compares character codes: 'B' is 66 and 'a' is 97, so the capital comes first.
    EXPECT_EQ(TextId::Parse("B").CompareTo(TextId::Parse("a")), -1);
    EXPECT_EQ(AssetRef::Parse("b").CompareTo(AssetRef::Parse("a")), 1);
    EXPECT_EQ(SpriteRef::None.CompareTo(SpriteRef::None), 0);
}

}  // namespace
