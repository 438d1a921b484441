/*
 * Checks the conversion of code points to UTF-8 and the empty text, with a logged error, for
 * numbers that are no character.
 */
#include "framework/core/text/CharHelper.h"

#include "tests/framework/core/FrameworkTest.h"

using Maldrek::Helper::CharHelper;

TEST_F(FrameworkTest, ACodePointBecomesItsUtf8Text)
{
    StartFrameworkWithLog();
    struct Case
    {
        std::int32_t code;
        const char* text;
    };
    // Covers each UTF-8 length from one to four bytes, up to the last code point, 0x10FFFF.
    for (const auto [code, text] : {Case{'A', "A"}, Case{0xE9, "\xC3\xA9"}, Case{0x2190, "\xE2\x86\x90"},
                                    Case{0x1F6B2, "\xF0\x9F\x9A\xB2"}, Case{0x10FFFF, "\xF4\x8F\xBF\xBF"}})
        EXPECT_EQ(CharHelper::GetCharFromUtf32(code), text) << code;

    EXPECT_EQ(CharHelper::GetArrowChar(CharHelper::ArrowCharacter::eArrowThickDown), "\xE2\x87\xA9");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FrameworkTest, ANumberThatIsNoCharacterGivesEmptyText)
{
    StartFrameworkWithLog();
    // Both ends of the surrogate range, the first number past Unicode's end, and a negative one.
    for (const std::int32_t code : {0xD800, 0xDFFF, 0x110000, -1})
        EXPECT_EQ(CharHelper::GetCharFromUtf32(code), "") << code;
    EXPECT_EQ(Errors().size(), 4u);
    EXPECT_EQ(Errors().front(),
              "<CharHelper>Unable to make a character of the code point 55296 [Not a Unicode scalar value]");
}
