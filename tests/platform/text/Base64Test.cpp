/*
 * Checks the Base64 encoder and decoder against known pairs, by a round trip of all byte values,
 * and by the messages for refused text. ToBase64 takes its bytes as a string while FromBase64
 * gives a vector, so AsText turns the vector into a string to compare.
 */
#include "text/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/Error.h"

namespace {

using Platform::Text::FromBase64;
using Platform::Text::ToBase64;

std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Base64Test, Rfc4648VectorsBothWays) {
    // Lengths 0 to 6 meet each remainder by 3: "f" leaves one byte and ends in "==", "fo" leaves
    // two and ends in "=", "foo" needs no padding.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(ToBase64(plain), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded)), plain) << encoded;
    }
}

TEST(Base64Test, EveryByteValueRoundTripsWithTheWholeAlphabet) {
    std::string all;
    // Values above 127 turn negative where char is signed, so the encoder has to read them as
    // unsigned.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    const std::string text = ToBase64(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(AsText(FromBase64(text)), all);
}

TEST(Base64Test, RefusesTextThatIsNotBase64) {
    // The length is judged before the characters: the text with a line break has 9 characters and
    // fails on that, not on the break at 4. Padding may only end the text, so "Zg==Zm8=" fails at
    // 2.
    const std::pair<std::string, std::string> cases[] = {
        {"Zg=", "Invalid Base64 text: its length 3 is not a multiple of 4"},
        {"Zg", "Invalid Base64 text: its length 2 is not a multiple of 4"},
        {"Z===", "Invalid Base64 text: bad character at 1"},
        {"====", "Invalid Base64 text: bad character at 0"},
        {"Zg=A", "Invalid Base64 text: bad character at 2"},
        {"Zg==Zm8=", "Invalid Base64 text: bad character at 2"},
        {"Zm9v\nYg==", "Invalid Base64 text: its length 9 is not a multiple of 4"},
        {"Zm-v", "Invalid Base64 text: bad character at 2"},
        {"Zm9 ", "Invalid Base64 text: bad character at 3"},
    };
    for (const auto& [text, message] : cases) {
        try {
            FromBase64(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Platform::FormatError& error) {
            EXPECT_EQ(std::string(error.what()), message) << text;
        }
    }
}

}  // namespace
