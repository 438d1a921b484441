/*
 * Checks JSON writing and reading of Data trees in both directions. Each expected tree is built by
 * hand and compared as a whole with the parsed one, so a lost field or a wrong value anywhere in
 * it fails the test. Some checks look at the written text itself, because a round trip alone would
 * not show its layout. Refused texts must also leave a message that starts with the place of the
 * error.
 */
#include "engine/core/Data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

TEST(DataTest, JsonWrittenAndReadAgainIsTheSameTree)
{
    Data tree = Data::MakeObject();
    // The space after \x01 matters: a C++ hex escape swallows every hex digit that follows it. The
    // string mixes characters that JSON must escape with non-ASCII text.
    tree.Set("name", "Quote \" back \\ slash\nline\ttab \x01 ünï");
    tree.Set("whole", 42);
    tree.Set("real", 0.1);
    tree.Set("round", 3.0);
    tree.Set("list", Data(Data::Array{Data(1), Data(2.5), Data(true), Data(nullptr)}));
    Data nested = Data::MakeObject();
    nested.Set("empty", Data::MakeArray());
    tree.Set("nested", nested);

    for (const bool pretty : {true, false})
    {
        const std::string text = ToJson(tree, pretty);
        const auto parsed = ParseJson(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, tree) << text;
    }
    EXPECT_NE(ToJson(tree).find("[1, 2.5, true, null]"), std::string::npos) << "plain lists stay on one line";
    EXPECT_NE(ToJson(tree).find("\"round\": 3.0"), std::string::npos) << "a float keeps its point";
}

TEST(DataTest, AParseErrorGivesTheLineAndColumn)
{
    std::string error;
    EXPECT_FALSE(ParseJson("{\n  \"a\": 1,\n  \"b\": ]\n}", &error));
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // Both counts begin at 1: on the third line two spaces, "b", the colon and a space fill
    // columns 1 to 7, which puts the bracket at 8.
    EXPECT_EQ(error.rfind("line 3, column 8: ", 0), 0u) << error;
}

TEST(DataTest, TheReaderTakesWhatJsonAllows)
{
    struct Case
    {
        const char* text;
        Data value;
    };
    // The surrogate pair d83d, de00 is one code point, U+1F600, and so four UTF-8 bytes. The least
    // 64-bit integer is written as a subtraction because its positive half does not fit the type.
    const Case cases[] = {
        {R"("\u00e9\ud83d\ude00\/")", Data("\xc3\xa9\xf0\x9f\x98\x80/")},
        {"\"caf\xc3\xa9\"", Data("caf\xc3\xa9")},
        {" -0.5e+2 ", Data(-50.0)},
        {"-9223372036854775808", Data(std::int64_t{-9223372036854775807 - 1})},
        {"[]", Data::MakeArray()},
        {"{}", Data::MakeObject()},
    };
    for (const Case& c : cases)
    {
        const auto parsed = ParseJson(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
    // Lists and objects inside one another, each closed before its outer one goes on.
    Data inner = Data::MakeObject();
    inner.Set("b", Data(Data::Array{Data(2), Data::MakeArray(), Data(3)}));
    inner.Set("c", Data::MakeObject());
    Data outer = Data::MakeObject();
    outer.Set("a", Data(Data::Array{Data(Data::Array{Data(1), inner}), Data(4)}));
    outer.Set("d", "e");
    const auto nested = ParseJson(R"({"a": [[1, {"b": [2, [], 3], "c": {}}], 4], "d": "e"})");
    ASSERT_TRUE(nested);
    EXPECT_EQ(*nested, outer) << ToJson(*nested, false);

    // A name given twice keeps its first place and its last value, as a writer that set it twice meant.
    const auto twice = ParseJson(R"({"a": 1, "b": {"a": 5}, "a": 3})");
    ASSERT_TRUE(twice);
    ASSERT_EQ(twice->Fields().size(), 2u);
    EXPECT_EQ(twice->Fields()[0].first, "a");
    EXPECT_EQ((*twice)["a"].AsInt(), 3);
    EXPECT_EQ((*twice)["b"]["a"].AsInt(), 5) << "an inner object's names are its own";
}

TEST(DataTest, TheReaderRefusesWhatJsonDoesNot)
{
    // The brackets balance, so depth is the only ground for refusal. A reader that recursed
    // without a limit could run out of stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : std::vector<std::string>{
             "",         "{",        "[1,]",      "{\"a\" 1}",   "{\"a\":1,}",  "01",       "1.",
             "1e",       "-",        "+1",        "tru",         "nul",         "'a'",      "\"a",
             "\"\x01\"", "\"\\x\"",  "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"", "\"\xff\"", "\"\xc0\xaf\"",
             "1 2",      "1e400000", "NaN",       deep})
    {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << text.substr(0, 20);
        EXPECT_EQ(error.rfind("line 1, column ", 0), 0u) << error;
    }
}
