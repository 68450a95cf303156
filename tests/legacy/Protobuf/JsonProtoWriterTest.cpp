/*
 * Checks the exact text the JSON writer produces, since other code reads it back character for
 * character. Written gives each case a fresh text writer, runs the case's calls on a
 * JsonProtoWriter over it and returns the collected text. One table fixes the form of each kind of
 * value and of nested containers. Two further tests send double texts back through JsonProtoReader
 * and check that strings which are not UTF-8 are refused.
 */
#include "Protobuf/JsonProtoWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Protobuf/JsonProtoReader.h"
#include "errors/Error.h"
#include "json/Parse.h"

namespace {

using namespace Protobuf;

// Both writers live only for this call, so no open container or separator state carries over from
// one case to the next.
std::string Written(const std::function<void(JsonProtoWriter&)>& write) {
    JsonTextWriter text;
    JsonProtoWriter writer(text, nullptr);
    write(writer);
    return text.TakeText();
}

TEST(JsonProtoWriterTest, ValueForms) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::function<void(JsonProtoWriter&)> Write;
        std::string Text;
    };
    const Case cases[] = {
        {[](auto& w) { JsonProtoWriter::WriteInt32(-7, w); }, "-7"},
        {[](auto& w) { JsonProtoWriter::WriteInt64(-5, w); }, "\"-5\""},
        {[](auto& w) { JsonProtoWriter::WriteUInt64(18446744073709551615ULL, w); }, "\"18446744073709551615\""},
        {[](auto& w) { JsonProtoWriter::WriteDouble(2, w); }, "2.0"},
        {[](auto& w) { JsonProtoWriter::WriteDouble(-0.0, w); }, "0.0"},
        {[](auto& w) { JsonProtoWriter::WriteDouble(1.5, w); }, "1.5"},
        {[](auto& w) { JsonProtoWriter::WriteDouble(0.1, w); }, "0.1"},
        {[](auto& w) { JsonProtoWriter::WriteDouble(1e300, w); }, "1E+300"},
        {[](auto& w) { JsonProtoWriter::WriteDouble(1e-5, w); }, "1E-05"},
        {[](auto& w) { JsonProtoWriter::WriteDouble(0.1 + 0.2, w); }, "0.30000000000000004"},
        {[](auto& w) { JsonProtoWriter::WriteDouble(std::nan(""), w); }, "\"NaN\""},
        {[inf](auto& w) { JsonProtoWriter::WriteDouble(-inf, w); }, "\"-Infinity\""},
        {[](auto& w) { JsonProtoWriter::WriteBoolean(false, w); }, "false"},
        {[](auto& w) { JsonProtoWriter::WriteString(std::optional<std::string>(), w); }, "null"},
        {[](auto& w) { JsonProtoWriter::WriteString(std::string_view("q\"b\\s/\n\t\x01\x1f\xC3\xA9"), w); }, R"("q\"b\\s/\n\t\u0001\u001fé")"},
        {[](auto& w) { JsonProtoWriter::WriteBytes(std::vector<std::uint8_t>{}, w); }, "\"\""},
        {[](auto& w) { JsonProtoWriter::WriteBytes(std::vector<std::uint8_t>{0xFB, 0xFF}, w); }, "\"+/8=\""},
        {[](auto& w) {
             const EnumName names[] = {{"First", 1}, {"Second", 2}};
             w.WriteStartArray();
             JsonProtoWriter::WriteEnum(2, names, w);
             // No name has the value 9, so the number is written as a string, a form that ReadEnum
             // accepts.
             JsonProtoWriter::WriteEnum(9, names, w);
             w.WriteEndArray();
         },
         R"(["Second","9"])"},
        {[](auto& w) {
             JsonProtoWriter::WriteString(JsonProtoWriter::DateText(Platform::DateTime(2019, 3, 5, 14, 7, 9)), w);
         },
         "\"05:03:2019 14:07:09\""},
        {[](auto& w) { JsonProtoWriter::WriteString(JsonProtoWriter::DateText(Platform::DateTime()), w); }, "\"01:01:0001 00:00:00\""},
        // Compact: no white space between tokens, commas only between entries.
        {[](auto& w) {
             w.WriteStartObject();
             w.WritePropertyName("a");
             JsonProtoWriter::WriteInt32(1, w);
             w.WritePropertyName("b");
             w.WriteStartArray();
             w.WriteStartObject();
             w.WriteEndObject();
             w.WriteStartArray();
             w.WriteEndArray();
             w.WriteEndArray();
             w.WriteEndObject();
         },
         R"({"a":1,"b":[{},[]]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.Write), c.Text);
}

// Every finite double's text reads back to the same double.
TEST(JsonProtoWriterTest, DoubleTextReadsBackExactly) {
    // The list includes the smallest positive double, 5e-324, and the largest finite one. 0.1 +
    // 0.2 needs 17 significant digits; a shorter text would read back as a neighbouring double.
    const double values[] = {0.1 + 0.2, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, 123456789012345678.0, -2.5e-7, 1e21, 100.0};
    for (double value : values) {
        const std::string text = JsonProtoWriter::DoubleText(value);
        const auto document = Platform::Json::Parse(text);
        JsonTokenReader tokens(document);
        tokens.Read();
        EXPECT_EQ(JsonProtoReader(tokens, nullptr).ReadDouble(), value) << text;
    }
}

TEST(JsonProtoWriterTest, TextThatIsNotUtf8IsRefusedNamingTheProperty) {
    // In turn: a byte that never occurs in UTF-8, a two-byte character cut after its first byte,
    // an encoded surrogate (U+D800), and an overlong form of the slash.
    for (const std::string bad : {"\xFF", "ab\xC3", "\xED\xA0\x80", "\xC0\xAF"}) {
        try {
            Written([&](JsonProtoWriter& w) {
                w.WriteStartObject();
                // The error is expected to name the property being written, so the bad string
                // needs one in front of it.
                w.WritePropertyName("ModelVersion");
                JsonProtoWriter::WriteString(std::string_view(bad), w);
            });
            // ADD_FAILURE records the failure and lets the loop go on to the remaining texts,
            // where FAIL would leave the test.
            ADD_FAILURE() << "written";
        } catch (const Platform::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find("\"ModelVersion\" is not valid UTF-8"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
