#include "engine/core/Data.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(DataTest, JsonWrittenAndReadAgainIsTheSameTree)
{
    Data tree = Data::MakeObject();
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
    EXPECT_EQ(error.rfind("line 3, column 8: ", 0), 0u) << error;
}
