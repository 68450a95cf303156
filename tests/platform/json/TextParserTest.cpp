/*
 * Runs the same text through nlohmann's JSON parser and the project's own and expects the same
 * outcome from both. Agree makes that comparison and describes the first difference; the tests
 * feed it a table of edge cases, files from disk, and texts that Generator builds and Mutated
 * damages. Random draws all go through Generator::Below from fixed seeds, so adding or moving a
 * draw changes the texts that follow it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/JsonEventLog.h"

namespace Platform::Json::Detail {
namespace {

using JsonEventLog::ByNlohmann;
using JsonEventLog::ByTextParser;
using JsonEventLog::Outcome;

// Bytes outside 0x20 to 0x7E come out as escapes, a newline as \x0A, and input past 300 bytes is
// dropped to keep failure messages short.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, 300)) {
        // Without the cast, a signed char of 0xFF would print as FFFFFFFF and overrun the format's
        // two digits; as an unsigned byte it gives four characters, which fit the buffer.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Same acceptance, same events with the same values, same error message.
::testing::AssertionResult Agree(std::string_view text) {
    const Outcome expected = ByNlohmann(text);
    const Outcome actual = ByTextParser(text);
    if (expected == actual) return ::testing::AssertionSuccess();
    // Finds the first differing character. If one log is the beginning of the other, this stops at
    // the shorter one's end.
    std::size_t at = 0;
    while (at < expected.Log.size() && at < actual.Log.size() && expected.Log[at] == actual.Log[at]) ++at;
    // Shows up to 200 characters before the difference: 1000 gives 800. The test for less than 200
    // keeps the unsigned subtraction from wrapping.
    const std::size_t from = at < 200 ? 0 : at - 200;
    return ::testing::AssertionFailure() << "text: " << Shown(text) << "\nnlohmann "
                                         << (expected.Accepted ? "accepts" : "refuses") << ", ours "
                                         << (actual.Accepted ? "accepts" : "refuses") << "\nnlohmann: ..."
                                         << Shown(expected.Log.substr(from, 400)) << "\nours: ..."
                                         << Shown(actual.Log.substr(from, 400));
}

// Binary mode keeps line endings as stored. A file that cannot be opened gives an empty string,
// not an exception.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> FolderTexts(const char* folder) {
    // The fuzz folder lies beside the parent of the test data folder: /a/tests/data leads to
    // /a/fuzz. The iterator throws if the folder is missing and gives its entries in no fixed
    // order.
    const auto fuzz = std::filesystem::path(BRINDLEMOOR_TEST_DATA).parent_path().parent_path() / "fuzz";
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz / folder)) texts.push_back(FileText(entry.path()));
    return texts;
}

// The shipped balances and events calendar, and the saves the fuzzing of states starts from.
std::vector<std::string> ShippedTexts() {
    std::vector<std::string> texts;
    // These four must stay first: the mutation test recognises them by an index below 4.
    for (const char* name : {"main.json", "orchard_fair.json", "river_fair.json", "EventsConfig.json"}) {
        texts.push_back(FileText(std::filesystem::path(BRINDLEMOOR_TEST_RESOURCES) / "Balance" / name));
    }
    for (std::string& text : FolderTexts("corpus/State")) texts.push_back(std::move(text));
    return texts;
}

// The texts that once failed the fuzzing of states and balances, but for those with a NUL byte,
// which the reader refuses before parsing.
std::vector<std::string> RegressionTexts() {
    std::vector<std::string> texts;
    for (const char* folder : {"regressions/State", "regressions/GameBalance", "regressions/EventsConfig"}) {
        for (std::string& text : FolderTexts(folder)) {
            if (text.find('\0') == std::string::npos) texts.push_back(std::move(text));
        }
    }
    return texts;
}

// Random documents in the shapes of saves and balances: records, id-keyed maps, big-number texts,
// times, and every form of number, escape and UTF-8 sequence, with white space between tokens.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : _random(seed) {}

    std::string Text() {
        std::string text = Space();
        Value(text, 0);
        return text + Space();
    }

    // Draws from 0 to limit - 1, so Below(3) == 0 holds one time in three. The limit must be at
    // least 1, since 0 - 1 wraps to the largest 32-bit value.
    std::uint32_t Below(std::uint32_t limit) { return std::uniform_int_distribution<std::uint32_t>(0, limit - 1)(_random); }

    std::string Number() {
        // Values at the borders of number types: integers at and just past the 64-bit limits, 2^53
        // + 1, which a double cannot hold, and decimals just either side of where a double
        // overflows or rounds to zero.
        static const char* const edges[] = {
            "0", "-0", "0.0", "-0.0", "1", "-1", "9007199254740993", "18446744073709551615", "18446744073709551616",
            "-9223372036854775808", "-9223372036854775809", "99999999999999999999999", "1e308", "1.7976931348623157e308",
            "1.7976931348623159e308", "1e309", "-1e400", "4.9e-324", "2.4703282292062328e-324",
            "2.4703282292062327e-324", "1e-400", "-1e-400", "0.000001e-320", "0e99999", "123.456E+2", "5e-0", "1E2",
            "3456789.25", "0.1", "1.5e+25"};
        if (Below(3) == 0) return edges[Below(std::size(edges))];
        std::string text = Below(4) == 0 ? "-" : "";
        if (Below(5) == 0) {
            // JSON allows no digit after a leading zero, so the integer part ends here.
            text += '0';
        } else {
            text += static_cast<char>('1' + Below(9));
            // One time in three up to 24 more digits follow, enough to pass the 64-bit range;
            // otherwise at most 7.
            for (std::uint32_t n = Below(Below(3) == 0 ? 25 : 8); n > 0; --n) text += Digit();
        }
        if (Below(2) == 0) {
            text += '.';
            for (std::uint32_t n = 1 + Below(20); n > 0; --n) text += Digit();
        }
        if (Below(3) == 0) {
            text += Below(2) == 0 ? 'e' : 'E';
            if (Below(2) == 0) text += Below(2) == 0 ? '+' : '-';
            for (std::uint32_t n = 1 + Below(3); n > 0; --n) text += Digit();
        }
        return text;
    }

    std::string String() {
        std::string text = "\"";
        for (std::uint32_t n = Below(6); n > 0; --n) {
            switch (Below(8)) {
                case 0: text += "generator_" + std::to_string(Below(100)); break;
                case 1: text += std::to_string(Below(10)) + "." + std::to_string(Below(100000)) + "E+" + std::to_string(Below(400)); break;
                case 2: text += "2026-03-29T12:30:00.2500000Z"; break;
                case 3: {
                    static const char* const escapes[] = {"\\\"", "\\\\", "\\/", "\\b", "\\f", "\\n", "\\r", "\\t"};
                    text += escapes[Below(std::size(escapes))];
                    break;
                }
                case 4: text += UnicodeEscape(); break;
                case 5: text += Utf8(); break;
                default: text += "Gold mine"; break;
            }
        }
        return text + "\"";
    }

private:
    char Digit() { return static_cast<char>('0' + Below(10)); }

    std::string Space() {
        static const char* const spaces[] = {"", "", "", " ", "\n  ", "\t", "\r\n"};
        return spaces[Below(std::size(spaces))];
    }

    // Writes four digits, highest first, in one letter case per call: 0xE9 becomes 00e9 or 00E9.
    // Bits above the lowest 16 would be lost.
    std::string Hex(std::uint32_t value) {
        static const char* const digits[] = {"0123456789abcdef", "0123456789ABCDEF"};
        const char* set = digits[Below(2)];
        std::string text;
        for (int shift = 12; shift >= 0; shift -= 4) text += set[(value >> shift) & 0xF];
        return text;
    }

    std::string UnicodeEscape() {
        switch (Below(4)) {
            case 0: return "\\u" + Hex(Below(0x80));
            // A high surrogate followed by a low one, the order in which two escapes form one
            // character above U+FFFF.
            case 1: return "\\u" + Hex(0xD800 + Below(0x400)) + "\\u" + Hex(0xDC00 + Below(0x400));
            default: {
                std::uint32_t code = Below(0x10000);
                // Moves a lone surrogate down to 0xD000 to 0xD7FF, as 0xDC00 to 0xD400, so that
                // the generated text stays valid.
                if (code >= 0xD800 && code <= 0xDFFF) code -= 0x800;
                return "\\u" + Hex(code);
            }
        }
    }

    std::string Utf8() {
        std::uint32_t code;
        // Chooses the sequence length first, so two, three and four bytes are equally likely
        // despite the very different sizes of their ranges.
        switch (Below(3)) {
            case 0: code = 0x80 + Below(0x780); break;
            case 1: code = 0x800 + Below(0xF800); break;
            default: code = 0x10000 + Below(0x100000); break;
        }
        // UTF-8 has no valid form for surrogates; 0xE000 is the first code after them.
        if (code >= 0xD800 && code <= 0xDFFF) code = 0xE000;
        std::string text;
        const auto put = [&](std::uint32_t byte) { text += static_cast<char>(byte); };
        if (code < 0x800) {
            put(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
            // U+20AC, for example, gives E2 here, 82 on the next line and AC from the last put,
            // which all lengths share.
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
        }
        put(0x80 | (code & 0x3F));
        return text;
    }

    void Value(std::string& text, int depth) {
        // From depth 5 the draw is 2 to 7, which leaves out arrays and objects. This ends the
        // recursion, with at most five containers inside one another.
        switch (depth < 5 ? Below(8) : 2 + Below(6)) {
            case 0:
            case 1: {
                const bool object = Below(2) == 0;
                text += object ? '{' : '[';
                for (std::uint32_t n = Below(7), i = 0; i < n; ++i) {
                    if (i > 0) text += ',';
                    text += Space();
                    // Names are drawn independently, so an object can hold the same one twice.
                    if (object) text += String() + Space() + ":" + Space();
                    Value(text, depth + 1);
                    text += Space();
                }
                text += object ? '}' : ']';
                break;
            }
            case 2:
            case 3: text += Number(); break;
            case 4: text += Below(2) == 0 ? "true" : "false"; break;
            case 5: text += "null"; break;
            default: text += String(); break;
        }
    }

    std::mt19937 _random;
};

// A few random edits: bytes that matter to the grammar, or any byte, put in, taken out or replaced;
// a cut, or a span doubled. Texts with a NUL byte are left to the reader, which refuses them first.
std::string Mutated(std::string text, Generator& generator) {
    static const std::string_view fragments[] = {
        "\\", "\"", "u", "\\u", "\\ud800", "\\udc00", "d8", "\xC0", "\xC2", "\xE0", "\xED\xA0\x80", "\xF4\x90",
        "\xF0\x9F\x98", "\xFF", "\x7F", "\x1F", "-", ".", "e", "E+", "0", "9", ",", ":", "[", "]", "{", "}",
        " ", "tru", "nul", "\xEF\xBB\xBF"};
    // Makes one to three edits, stopping early if a cut or removal empties the text, because Below
    // needs a size of at least 1.
    for (std::uint32_t edits = 1 + generator.Below(3); edits > 0 && !text.empty(); --edits) {
        const std::size_t at = generator.Below(static_cast<std::uint32_t>(text.size()));
        std::string fragment(fragments[generator.Below(std::size(fragments))]);
        // The range 1 to 255 covers any byte but NUL.
        if (generator.Below(4) == 0) fragment = std::string(1, static_cast<char>(1 + generator.Below(255)));
        switch (generator.Below(5)) {
            case 0: text.insert(at, fragment); break;
            case 1: text.erase(at, 1 + generator.Below(3)); break;
            case 2: text.resize(at); break;
            // Doubles up to 19 bytes, clipped at the end: ab12 with two bytes from position 2
            // becomes ab1212. A length of 0 changes nothing.
            case 3: text.insert(at, text.substr(at, generator.Below(20))); break;
            default: text.replace(at, 1, fragment); break;
        }
    }
    return text;
}

TEST(TextParserTest, AgreesWithNlohmannOnEdgeCases) {
    const std::string_view cases[] = {
        "", " ", "[]", "{}", "[1]", " \t\r\n[1] \t\r\n", "\xEF\xBB\xBF[1]", "\xEF\xBB[1]", "[\xEF\xBB\xBF]",
        "[1] x", "{} {}", "[1,]", "[,1]", "{\"a\" 1}", "{\"a\":}", "{\"a\":1,}", "{1:2}", "[1 2]", "[01]", "[1.]",
        "[.5]", "[-]", "[-a]", "[1e]", "[1e+]", "[+1]", "[0x1]", "[Infinity]", "[NaN]", "tru", "truex", "nulll",
        "[true,false,null]", "\"\\ud800\"", "\"\\ud800\\udc00\"", "\"\\uDBFF\\uDFFF\"", "\"\\udc00\"",
        "\"\\ud800\\u0041\"", "\"\\ud800x\"", "\"\\u00e9\\u0000\\u12AB\"", "\"\\u12G4\"", "\"\\x\"", "\"\\'\"",
        "\"\xC2\xA9\"", "\"\xC0\xAF\"", "\"\xC1\xBF\"", "\"\xE0\x80\xAF\"", "\"\xE0\xA0\x80\"", "\"\xED\x9F\xBF\"",
        "\"\xED\xA0\x80\"", "\"\xF0\x8F\xBF\xBF\"", "\"\xF0\x90\x80\x80\"", "\"\xF4\x8F\xBF\xBF\"",
        "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"\xC2\"", "\"\xE2\x82\"", "\"\x7F\"",
        "\"\x01\"", "\"\x1F\"", "\"\t\"", "\"abc", "\"abc\\", "{\"a\":1,\"a\":2}", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
    };
    for (const std::string_view text : cases) EXPECT_TRUE(Agree(text));
    Generator generator(21);
    for (int i = 0; i < 3000; ++i) EXPECT_TRUE(Agree("[" + generator.Number() + "]"));
}

TEST(TextParserTest, AgreesWithNlohmannOnShippedSavedAndGeneratedDocuments) {
    for (const std::string& text : ShippedTexts()) {
        // An unreadable file arrives here as empty text, on which both parsers could agree without
        // testing anything.
        ASSERT_FALSE(text.empty());
        // Agreement alone would also hold if both parsers refused a shipped file.
        EXPECT_TRUE(ByTextParser(text).Accepted);
        EXPECT_TRUE(Agree(text));
    }
    for (const std::string& text : RegressionTexts()) EXPECT_TRUE(Agree(text));
    Generator generator(7);
    for (int i = 0; i < 2000; ++i) EXPECT_TRUE(Agree(generator.Text()));
}

TEST(TextParserTest, AgreesWithNlohmannOnMutatedTexts) {
    Generator generator(1234);
    std::vector<std::string> seeds = ShippedTexts();
    // Marks the end of the shipped texts: seeds 0 to 3 get 8 mutants each, the others before this
    // index 40, and the regression and generated texts 20.
    const std::size_t shipped = seeds.size();
    for (std::string& text : RegressionTexts()) seeds.push_back(std::move(text));
    for (int i = 0; i < 200; ++i) seeds.push_back(generator.Text());
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        // The large balances take few edits each; the small texts many.
        const int count = s < 4 ? 8 : s < shipped ? 40 : 20;
        for (int i = 0; i < count; ++i) {
            // Each mutant starts from the unchanged seed, so damage does not build up from one
            // round to the next.
            const std::string text = Mutated(seeds[s], generator);
            if (text.find('\0') == std::string::npos) {
                EXPECT_TRUE(Agree(text));
            }
        }
    }
}

}  // namespace
}  // namespace Platform::Json::Detail
