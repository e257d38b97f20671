// The quick JSON reader against the JSON library it stands in front of: on every text it either
// gives the library's tree (values of the same types, members in the same order) or declines;
// it never accepts a text the library refuses, and it reads the content pack's files itself.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/reflect/JsonTreeParser.h"

namespace {

using engine::JsonTreeParser;
using Json = nlohmann::ordered_json;

constexpr int kDepth = 1000;

// Equal as trees: the library's own == takes 1 and 1u and 1.0 for the same number.
::testing::AssertionResult SameTree(const Json& quick, const Json& library) {
    if (quick.type() != library.type()) {
        return ::testing::AssertionFailure()
               << quick.dump() << " (" << quick.type_name() << ") against " << library.dump()
               << " (" << library.type_name() << ")";
    }
    if (quick.is_object() || quick.is_array()) {
        if (quick.size() != library.size()) {
            return ::testing::AssertionFailure() << quick.dump() << " against " << library.dump();
        }
        auto theirs = library.begin();
        for (auto ours = quick.begin(); ours != quick.end(); ++ours, ++theirs) {
            if (quick.is_object() && ours.key() != theirs.key()) {
                return ::testing::AssertionFailure()
                       << "member \"" << ours.key() << "\" against \"" << theirs.key() << "\"";
            }
            if (auto same = SameTree(*ours, *theirs); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (quick.is_number_float()) {
        // Bit for bit: -0.0 and 0.0 differ.
        const double a = quick.get<double>();
        const double b = library.get<double>();
        if (std::memcmp(&a, &b, sizeof a) != 0) {
            return ::testing::AssertionFailure() << quick.dump() << " against " << library.dump();
        }
        return ::testing::AssertionSuccess();
    }
    if (quick != library) {
        return ::testing::AssertionFailure() << quick.dump() << " against " << library.dump();
    }
    return ::testing::AssertionSuccess();
}

std::optional<Json> LibraryParse(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// What must hold on every text.
::testing::AssertionResult AgreesWithTheLibrary(const std::string& text) {
    const std::optional<Json> quick = JsonTreeParser::Parse(text, kDepth);
    const std::optional<Json> library = LibraryParse(text);
    if (!quick) return ::testing::AssertionSuccess();  // declined: the library reads it
    if (!library) {
        return ::testing::AssertionFailure()
               << "accepted what the library refuses: " << ::testing::PrintToString(text);
    }
    return SameTree(*quick, *library) << " in " << ::testing::PrintToString(text);
}

TEST(JsonTreeParser, ReadsWellFormedTextAsTheLibraryDoes) {
    const char* const texts[] = {
        "{}",
        "[]",
        " \t\r\n{ \"a\" : [ 1 , -2 , 3.5 , true , false , null ] } \n",
        // runs of spaces shorter than, as long as and longer than eight, mixed with other white
        // space, and at the end of the text
        "{\n       \"a\":\t[1,\r\n        2,         3],\n                 \"b\" :{} }        ",
        "[1,\t        \n        \t2]         ",
        R"({"b": 1, "a": 2, "c": {"z": [], "y": {}}})",
        // objects inside arrays inside objects, and back out to a next member at each level
        R"([{"a": [[{"b": [{"c": 1}, {"d": [[{}]]}], "e": 2}]], "f": 3}, {"g": 4}])",
        // a repeated member: the last value, in the first place
        R"({"a": 1, "b": 2, "a": [3]})",
        R"({"a": {"x": [1, {"y": 2}]}, "b": 2, "a": [3, {"z": {}}], "c": {"a": 1, "a": {}}})",
        // arrays of several lengths side by side and inside each other
        R"([[1, 2, 3], [4], [], [[5, 6], [7, [8, 9, 10, 11]]], {"a": [[], [12]]}, 13])",
        // integers: unsigned without a sign, signed with one, the ends of both ranges
        "[0, -0, 7, -7, 18446744073709551615, -9223372036854775808, 9223372036854775808]",
        // doubles, correctly rounded
        "[0.1, -0.0, 1e2, 1E+2, 2.5e-3, 1.7976931348623157e308, 2.2250738585072014e-308, "
        "123456789012345678901234567890.5, 0.30000000000000004]",
        // escapes and UTF-8
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u4e2d\ud83d\ude00", "\u0000", "中文 é 😀"])",
        R"("a lone string")",
        "42",
        "true",
    };
    for (const std::string text : texts) {
        const std::optional<Json> quick = JsonTreeParser::Parse(text, kDepth);
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_TRUE(SameTree(*quick, Json::parse(text))) << text;
    }
}

TEST(JsonTreeParser, DeclinesWhatTheLibraryRefusesOrReadsDifferently) {
    const char* const texts[] = {
        "",
        "   ",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a:1}",
        "[1] x",
        "[1,       \v2]",
        "[1,          x2]",
        "[1]         \f",
        "[1][2]",
        "01",
        "1.",
        ".5",
        "1e",
        "1e+",
        "+1",
        "-",
        "--1",
        "tru",
        "nul",
        "True",
        "NaN",
        "Infinity",
        // numbers the reader leaves to the library: beyond 64 bits, beyond the double range
        "18446744073709551616",
        "-9223372036854775809",
        "1e400",
        "-1e400",
        "1e-400",
        // strings: unterminated, raw control characters, bad escapes, lone surrogates
        "\"abc",
        "\"a\nb\"",
        "\"a\tb\"",
        R"("\x")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\ud800")",
        R"("\ud800\u0041")",
        R"("\udc00")",
        R"("\ud800\ud800")",
        // bad UTF-8: a stray continuation, overlong forms, surrogates, past U+10FFFF, cut short
        "\"\x80\"",
        "\"\xC0\x80\"",
        "\"\xC1\xBF\"",
        "\"\xE0\x80\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF0\x80\x80\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xE4\xB8\"",
        "\"\xE4\xB8",
        "\"\xFF\"",
        // a byte-order mark, which the library skips
        "\xEF\xBB\xBF{}",
    };
    for (const std::string text : texts) {
        EXPECT_FALSE(JsonTreeParser::Parse(text, kDepth).has_value())
            << ::testing::PrintToString(text);
        EXPECT_TRUE(AgreesWithTheLibrary(text));
    }
    // a NUL byte, between values and inside a string
    for (const std::string& text : {std::string("[1,\0 2]", 7), std::string("\"a\0b\"", 5)}) {
        EXPECT_FALSE(JsonTreeParser::Parse(text, kDepth).has_value())
            << ::testing::PrintToString(text);
        EXPECT_TRUE(AgreesWithTheLibrary(text));
    }
}

// Strings are scanned a word at a time: every kind of byte that ends the plain run must be
// found wherever it falls in the word, and near the end of the text.
TEST(JsonTreeParser, FindsWhatEndsAPlainRunAtEveryPlaceInAString) {
    for (std::size_t plain = 0; plain <= 17; ++plain) {
        const std::string run(plain, 'a');
        for (const std::string next : {"", "\\n", "\\\"", "\\u00e9", "é", "中", "😀"}) {
            const std::string text = "[\"" + run + next + std::string(plain % 9, 'b') + "\", 1]";
            const std::optional<Json> quick = JsonTreeParser::Parse(text, kDepth);
            ASSERT_TRUE(quick.has_value()) << text;
            EXPECT_TRUE(SameTree(*quick, Json::parse(text))) << text;
        }
        for (const std::string bad : {"\x01", "\x1f", "\x80", "\xff", "\xc3"}) {
            const std::string text = "[\"" + run + bad + "b\"]";
            EXPECT_FALSE(JsonTreeParser::Parse(text, kDepth).has_value()) << plain << " " << bad;
        }
        EXPECT_FALSE(JsonTreeParser::Parse("\"" + run, kDepth).has_value()) << plain;
    }
}

TEST(JsonTreeParser, DeclinesATextNestedDeeperThanItsBound) {
    struct Case {
        const char* text;
        bool read;
    };
    const Case cases[] = {
        {"[[[1]]]", true},
        {"[[[[1]]]]", false},
        {R"([{"a": [1]}])", true},
        {R"([{"a": [{}]}])", false},
        {R"({"a": {"b": {}}})", true},
        {R"({"a": {"b": {"c": []}}})", false},
        {R"(["[[[["])", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonTreeParser::Parse(c.text, 3).has_value(), c.read) << c.text;
    }
}

TEST(JsonTreeParser, FreesATreeOfAnyDepthToNull) {
    for (const int depth : {0, 1, 4, JsonTreeParser::kFreedLevels + 3}) {
        Json tree = "a string long enough to live on the heap";
        for (int level = 0; level < depth; ++level) {
            tree = level % 2 ? Json{{"inner", tree}, {"beside", {1, "x"}}}
                             : Json::array({tree, Json::object(), "y"});
        }
        JsonTreeParser::Free(tree);
        EXPECT_TRUE(tree.is_null()) << depth;
    }
}

std::vector<std::filesystem::path> PackJsonFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(CF_SOURCE_DIR "/assets")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    return files;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(JsonTreeParser, ReadsEveryFileOfTheContentPackItself) {
    const std::vector<std::filesystem::path> files = PackJsonFiles();
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) {
        const std::string text = ReadFile(file);
        const std::optional<Json> quick = JsonTreeParser::Parse(text, kDepth);
        ASSERT_TRUE(quick.has_value()) << file;
        EXPECT_TRUE(SameTree(*quick, Json::parse(text))) << file;
    }
}

// Damaged copies of real content: bytes changed, dropped and doubled at seeded places.
TEST(JsonTreeParser, AgreesWithTheLibraryOnDamagedContent) {
    const std::string original = ReadFile(CF_SOURCE_DIR "/assets/Scenes/Game.json");
    ASSERT_FALSE(original.empty());
    const std::string alphabet = "{}[]\",:\\u0123456789.eE+- \n\x80\xC3\xE4\xED\xF0tfn";
    std::mt19937 random(20261228);
    for (int round = 0; round < 3000; ++round) {
        std::string text = original;
        const int damages = 1 + static_cast<int>(random() % 3);
        for (int damage = 0; damage < damages && !text.empty(); ++damage) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = alphabet[random() % alphabet.size()];
                    break;
                case 1:
                    text.erase(at, 1);
                    break;
                default:
                    text.insert(at, 1, text[at]);
                    break;
            }
        }
        ASSERT_TRUE(AgreesWithTheLibrary(text)) << "round " << round;
    }
}

}  // namespace
