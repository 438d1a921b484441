/*
 * Checks how editor attributes turn text or channel values into colours, including the fallback
 * for text that cannot be read.
 */
#include "framework/core/editor/EditorAttributes.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Color;
using Maldrek::Editor::ColoredAttribute;
using Maldrek::Editor::LabelField;

TEST(EditorAttributesTest, ColoursReadFromTextFallBackToWhite)
{
    struct Case
    {
        std::string text;
        Color color;
    };
    // The leading # is optional and eight digits carry alpha; five digits, a non-hex digit or
    // empty text give white.
    for (const auto& [text, color] : {
             Case{"#703CBC", Color::FromHex("#703CBC")},
             Case{"000000", Color::Black},
             Case{"#FF000080", Color::FromHex("#FF000080")},
             Case{"#12345", Color::White},
             Case{"#GG0000", Color::White},
             Case{"", Color::White},
         })
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(ColoredAttribute(text).attributeColor, color);
    }
    // Three channels without an alpha give an opaque colour.
    EXPECT_EQ(ColoredAttribute(0.5f, 0, 1).attributeColor, (Color{0.5f, 0, 1, 1}));
}

TEST(EditorAttributesTest, ALabelIsClearUnlessGivenAColour)
{
    constexpr LabelField plain;
    constexpr LabelField tinted(1, 0, 0);
    EXPECT_EQ(plain.PropertyColor, Color::Clear);
    EXPECT_EQ(tinted.PropertyColor, Color::Red);
}
