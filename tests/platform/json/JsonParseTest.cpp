#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/Error.h"
#include "json/Parse.h"
#include "log/Log.h"

namespace Platform::Json {
namespace {

std::string Nested(int depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
}

std::string ParseError(std::string_view text, const ReadOptions& options = {}) {
    try {
        Parse(text, options);
    } catch (const FormatError& error) {
        return error.what();
    }
    return "no error";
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

TEST(JsonParseTest, RefusesNulBytesAndAnythingButWhiteSpaceAfterTheDocument) {
    using namespace std::string_literals;
    EXPECT_EQ(ParseError("{\"MainWorld\":{\"Rank\":1}}\0garbage"s), "Invalid JSON: NUL byte at offset 24");
    EXPECT_EQ(ParseError("[1]\0"s), "Invalid JSON: NUL byte at offset 3");
    EXPECT_EQ(ParseError("[\"a\0b\"]"s), "Invalid JSON: NUL byte at offset 3");
    EXPECT_THAT(ParseError("[1] x"), testing::StartsWith("Invalid JSON: "));
    EXPECT_EQ(Parse("[1] \t\r\n ").dump(), "[1]");
}

TEST(JsonParseTest, RefusesAMemberNameGivenTwiceInOneObject) {
    struct Case {
        const char* Text;
        const char* Message;  // nullptr: read
    };
    const Case cases[] = {
        {R"({"a": 1, "a": 2})", R"(duplicate member "a")"},
        {R"({"x": [{"b": 1, "c": {"b": 2}, "b": 3}]})", R"(["x"][0]: duplicate member "b")"},
        {R"({"q\"": 1, "q\"": 1})", R"(duplicate member "q\"")"},
        // Names differing in case are distinct; one name may recur in nested and sibling objects.
        {R"({"a": 1, "A": 2})", nullptr},
        {R"({"a": {"a": {"a": 1}}, "b": [{"a": 1}, {"a": 2}]})", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseError(c.Text), c.Message != nullptr ? c.Message : "no error") << c.Text;
    }
}

// Old saves: the tail after the document is ignored with one warning, a repeated member takes its
// later value in the first one's place; a NUL inside the document and every limit still refuse.
TEST(JsonParseTest, TolerantModeAcceptsATailAndRepeatedMembersOnly) {
    using namespace std::string_literals;
    const ReadOptions tolerant{.MaxTextBytes = 64, .Tolerant = true};
    struct Case {
        std::string Text;
        const char* Read;     // the document, or nullptr when refused
        std::size_t Warnings;
    };
    const Case cases[] = {
        {R"({"a":1} trailing {")", R"({"a":1})", 1},
        {"{\"a\":1}\0tail"s, R"({"a":1})", 1},
        {R"({"a":1,"b":2,"a":[3]})", R"({"a":[3],"b":2})", 0},
        {R"({"x":{"k":1,"k":{"z":0}}})", R"({"x":{"k":{"z":0}}})", 0},
        {"{\"a\":\"x\0\"}"s, nullptr, 0},
        {"{\"a\":\0}"s, nullptr, 0},
        {R"({"a":)", nullptr, 0},
        {"", nullptr, 0},
        {std::string(65, ' '), nullptr, 0},
    };
    for (const Case& c : cases) {
        ScopedLogCapture log;
        if (c.Read) {
            EXPECT_EQ(Parse(c.Text, tolerant).dump(), c.Read) << c.Text;
        } else {
            EXPECT_THROW(Parse(c.Text, tolerant), FormatError) << c.Text;
        }
        EXPECT_EQ(log.Lines().size(), c.Warnings) << c.Text;
    }
    EXPECT_EQ(ParseError("{\"a\":\"x\0\"}"s, tolerant), "Invalid JSON: NUL byte at offset 7");
}

TEST(JsonParseTest, ObjectsWithManyMembersKeepOrderAndFindARepeatedName) {
    constexpr int count = 100'000;
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    const std::string distinct = text + "\"last\":{\"k0\":0}}";

    const Document document = Parse(distinct);
    ASSERT_EQ(document.size(), count + 1u);
    EXPECT_EQ(document.begin().key(), "k0");
    EXPECT_EQ(document.at("k99999"), 99999);
    EXPECT_EQ(ParseError(text + "\"k77\":1}"), R"(duplicate member "k77")");
    // Past the names compared one by one, the tolerant mode still finds the first member's place.
    const Document repeated = Parse(text + "\"k77\":\"later\"}", ReadOptions{.Tolerant = true});
    ASSERT_EQ(repeated.size(), std::size_t{count});
    EXPECT_EQ(repeated.at("k77"), "later");
    EXPECT_EQ(std::next(repeated.begin(), 77).key(), "k77");
}

// Objects are gathered member by member and built when they close; siblings and nested objects at
// every depth come out whole, in order, as nlohmann's own parser builds them.
TEST(JsonParseTest, NestedAndSiblingObjectsAreBuiltWhole) {
    std::string wide = "{";
    for (int i = 0; i < 40; ++i) wide += "\"m" + std::to_string(i) + "\":{\"v\":" + std::to_string(i) + "},";
    wide += "\"end\":[]}";
    const std::string texts[] = {
        R"({"a":{"b":{"c":1,"d":[{"e":2},{"f":3,"g":{}}]},"h":4},"i":{"j":5},"k":6})",
        R"([{"a":1,"b":2,"c":3},{"d":4},{},{"e":{"f":{"g":{"h":"deep"}}},"i":[[],[{"j":null}]]}])",
        R"({"_producingIndustries":[{"_produceRemainingDuration":{"_mantissa":1.5,"_exponent":"3"},"StoreItem":{"Amount":{}}}]})",
        wide,
    };
    for (const std::string& text : texts) {
        const Document parsed = Parse(text);
        EXPECT_EQ(parsed, Document::parse(text)) << text;
        EXPECT_EQ(parsed.dump(), Document::parse(text).dump()) << text;
    }
    // A repeated member whose first value was an object takes the later value in its place.
    EXPECT_EQ(Parse(R"({"a":{"x":{"y":1}},"b":2,"a":{"z":3}})", ReadOptions{.Tolerant = true}).dump(), R"({"a":{"z":3},"b":2})");
    // A refusal inside a nested object leaves nothing behind for the next document.
    EXPECT_THROW(Parse(R"({"a":{"b":1,"b":2}})"), FormatError);
    EXPECT_EQ(Parse(R"({"a":{"c":1}})").dump(), R"({"a":{"c":1}})");
}

TEST(JsonParseTest, LimitsTextStringsAndEntries) {
    const ReadOptions small{.MaxTextBytes = 12, .MaxStringBytes = 3, .MaxEntries = 3};
    struct Case {
        const char* Text;
        const char* Message;  // nullptr: read
    };
    const Case cases[] = {
        {"[1, 2, 3, 4 ]", "JSON text of 13 bytes is longer than the limit of 12 bytes"},
        {"[1, 2, 3, 4]", "more than 3 elements in an array"},
        {R"(["abcd"])", "[0]: a string of 4 bytes is longer than the limit of 3 bytes"},
        {R"({"abcd":1})", "a member name of 4 bytes is longer than the limit of 3 bytes"},
        {R"(["abc",12])", nullptr},
        {R"({"a":[1,2]})", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseError(c.Text, small), c.Message != nullptr ? c.Message : "no error") << c.Text;
    }
    EXPECT_EQ(ParseError(R"({"x": {"a":1,"b":2,"c":3,"d":4}})", {.MaxEntries = 3}), R"(["x"]: more than 3 members in an object)");
    EXPECT_EQ(ParseError(R"({"a":1,"b":2,"c":3})", {.MaxEntries = 3}), "no error");

    // The default string limit is 1 MiB.
    const std::string mebibyte(std::size_t{1} << 20, 'x');
    EXPECT_EQ(Parse("[\"" + mebibyte + "\"]")[0].get_ref<const std::string&>().size(), mebibyte.size());
    EXPECT_EQ(ParseError("[\"" + mebibyte + "y\"]"), "[0]: a string of 1048577 bytes is longer than the limit of 1048576 bytes");
}

}  // namespace
}  // namespace Platform::Json
