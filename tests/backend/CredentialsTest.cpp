/*
 * Checks two helpers that credentials rest on. Sha256 runs over inputs of chosen lengths and its
 * digest is compared as hex text with a known one, while SameBytes is tried on equal, altered and
 * shortened texts.
 */
#include "Credentials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Backend {
namespace {

// High half first, then low half, both looked up in the digit table: 0xba gives "ba", so 32 bytes
// become 64 lowercase characters.
std::string Hex(const std::array<std::uint8_t, 32>& digest) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : digest) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

TEST(CredentialsTest, Sha256MatchesTheStandardVectors) {
    struct Case {
        std::string Input;
        const char* Digest;
    };
    // The lengths sit around the 64-byte block. 55 bytes, the marker byte and the 8-byte length
    // fill one block exactly; 56 or 64 bytes push the padding into a second.
    const std::vector<Case> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},  // one block, just
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Input.size());
        EXPECT_EQ(Hex(Sha256(c.Input)), c.Digest);
    }
    EXPECT_EQ(CredentialHash("abc").size(), 32u);
}

TEST(CredentialsTest, SameBytesComparesWholeTexts) {
    EXPECT_TRUE(SameBytes("token", "token"));
    EXPECT_FALSE(SameBytes("token", "tokem"));
    // A shared prefix is not enough, the length has to agree too.
    EXPECT_FALSE(SameBytes("token", "toke"));
    EXPECT_TRUE(SameBytes("", ""));
}

}  // namespace
}  // namespace Backend
