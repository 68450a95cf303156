#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "errors/Error.h"
#include "json/Parse.h"

namespace Platform::Json {
namespace {

std::string Nested(int depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonParseTest, KeepsMemberOrderAndSkipsByteOrderMark) {
    auto document = Parse("\xEF\xBB\xBF{\"b\": 1, \"a\": [true, null, \"x\"]}");
    EXPECT_EQ(document.dump(), R"({"b":1,"a":[true,null,"x"]})");
}

TEST(JsonParseTest, RefusesDocumentsNestedDeeperThanTheLimit) {
    EXPECT_NO_THROW(Parse(Nested(MaxDepth, '[', ']')));
    EXPECT_THROW(Parse(Nested(MaxDepth + 1, '[', ']')), FormatError);

    std::string objects;
    for (int i = 0; i < MaxDepth; ++i) objects += "{\"a\":";
    EXPECT_NO_THROW(Parse(objects + "1" + std::string(MaxDepth, '}')));
    try {
        Parse("[" + objects + "1" + std::string(MaxDepth, '}') + "]");
        FAIL() << "no error";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "JSON document nested deeper than 256 levels");
    }

    // Brackets inside strings, escaped quotes included, are text, not nesting.
    std::string text = "\"\\\"" + std::string(1000, '[') + "\"";
    EXPECT_EQ(Parse("[" + text + "]")[0], "\"" + std::string(1000, '['));
}

TEST(JsonParseTest, SyntaxErrorsAreFormatErrors) {
    for (const char* text : {"", "{", "{\"a\": }", "[1,]", "tru", "{} {}", "[1e99999]", "\"\xFF\""}) {
        try {
            Parse(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Invalid JSON: ")) << text;
        }
    }
}

}  // namespace
}  // namespace Platform::Json
