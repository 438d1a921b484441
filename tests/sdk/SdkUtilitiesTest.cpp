/*
 * Exercises the small SDK helpers: remapping, packing integers into bits, XML lookup and editing,
 * and integers kept in files. The arithmetic needs no engine and uses plain tests, while the XML
 * and file tests use the fixture for its data and save folders. Bad input is expected to give an
 * empty result, false or the caller's default.
 */
#include "engine/device/Application.h"
#include "sdk/prefs/BitUtility.h"
#include "sdk/prefs/VorlaFileSaver.h"
#include "sdk/prefs/VorlaUtility.h"
#include "sdk/prefs/XmlUtility.h"
#include "tests/support/EngineTest.h"

#include <fstream>

using namespace VorlaInternal;

class SdkUtilitiesTest : public EngineTest
{
};

TEST(SdkRemapTest, MapsLinearlyAndExtrapolates)
{
    // 5 lies halfway through 0 to 10 and gives 150. 15 lies outside that range and is carried on
    // to 250, not clamped to 200.
    EXPECT_FLOAT_EQ(VorlaUtility::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(VorlaUtility::Remap(15, 0, 10, 100, 200), 250);
    EXPECT_FLOAT_EQ(VorlaUtility::Remap(0.5f, 0, 1, 0.7f, 1), 0.85f);
}

TEST(SdkBitUtilityTest, PacksIntsIntoBitsAndBack)
{
    // The lowest bit comes first, so 2 in three bits is false, true, false.
    EXPECT_EQ(BitUtility::GetBitsFromInt(2, 3), (BitArray{false, true, false}));
    // A value too large gives all ones, here 3, and not its low bits, which would be true, false.
    EXPECT_EQ(BitUtility::GetBitsFromInt(5, 2), (BitArray{true, true})) << "5 does not fit in two bits";
    EXPECT_TRUE(BitUtility::GetBitsFromInt(7, -1).empty());
    // Asking for 40 bits gives 31, the value bits of a non-negative int.
    EXPECT_EQ(BitUtility::GetBitsFromInt(1 << 30, 40).size(), 31U);

    // 3 in two bits is 1, 1 and 1 in three bits is 1, 0, 0. Joined in that order they read 1 + 2 +
    // 4 = 7.
    const BitArray combined = BitUtility::Combine({BitUtility::GetBitsFromInt(3, 2), BitUtility::GetBitsFromInt(1, 3)});
    EXPECT_EQ(combined, (BitArray{true, true, true, false, false}));
    EXPECT_EQ(BitUtility::GetIntFromBit(combined), 7);
    for (const int value : {0, 1, 77, 123456, 2147483647})
        EXPECT_EQ(BitUtility::GetIntFromBit(BitUtility::GetBitsFromInt(value, 31)), value);
}

TEST_F(SdkUtilitiesTest, FindsNodesAndSetsAttributes)
{
    WriteData("Config.xml", "<Root><Settings><Item name=\"a\" kind=\"x\">1</Item><Item name=\"b\">2</Item></Settings>"
                            "<Settings><Item>3</Item></Settings></Root>");
    std::unique_ptr<XmlDocument> document;
    ASSERT_TRUE(XmlUtility::LoadXmlFromResources("Config", document));

    const XmlNode settings = XmlUtility::GetNode(*document, "Settings");
    EXPECT_EQ(XmlUtility::GetNode(settings, "Item").InnerText(), "1") << "the first Settings, its first Item";
    EXPECT_EQ(XmlUtility::GetNode(settings, "Item", "name", "b").InnerText(), "2");
    EXPECT_FALSE(XmlUtility::GetNode(settings, "Item", "name", "B")) << "comparisons are exact";
    EXPECT_FALSE(XmlUtility::GetNode(XmlNode(), "Item", "name", "b"));

    XmlNode added = XmlUtility::AddNode(*document, settings, "Extra");
    EXPECT_FALSE(added.HasAttributes());
    XmlUtility::SetNodeAttribute(*document, added, "android", "name", "http://example.com/android", "first");
    // Setting the same attribute again replaces its value, and the prefix's namespace has to be
    // declared in the written document.
    XmlUtility::SetNodeAttribute(*document, added, "android", "name", "http://example.com/android", "second");
    EXPECT_EQ(added.Attribute("android:name"), "second");
    EXPECT_NE(document->ToString().find("xmlns:android=\"http://example.com/android\""), std::string::npos);
}

TEST_F(SdkUtilitiesTest, MalformedOrMissingXmlGivesNoDocument)
{
    // Infos is never closed, so the parser must reject the text.
    WriteData("Broken.xml", "<Settings><Infos></Settings>");
    std::unique_ptr<XmlDocument> document;
    EXPECT_FALSE(XmlUtility::LoadXmlFromResources("Broken", document));
    EXPECT_EQ(document, nullptr);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error, "Broken"));
    EXPECT_FALSE(XmlUtility::LoadXmlFromResources("Missing", document));
    EXPECT_FALSE(XmlUtility::TryGetXmlDocument((SaveFolder().Path() / "none.xml").string(), document));
}

TEST_F(SdkUtilitiesTest, FileSaverKeepsIntegersAndRefusesDamagedFilesAndForeignNames)
{
    EXPECT_EQ(VorlaFileSaver::ReadIntValue("counter", 7), 7);
    EXPECT_TRUE(VorlaFileSaver::WriteIntValue("counter", -42));
    EXPECT_EQ(VorlaFileSaver::ReadIntValue("counter", 7), -42);
    EXPECT_TRUE(std::filesystem::exists(VorlaFileSaver::Folder() / "counter.vorla"));

    // Text after the digits and a number beyond the range of int count as damage just as letters
    // do, and the default of 3 comes back.
    for (const char* text : {"abc", "12abc", "", "99999999999999"})
    {
        SCOPED_TRACE(text);
        std::ofstream(VorlaFileSaver::Folder() / "damaged.vorla", std::ios::trunc) << text;
        EXPECT_EQ(VorlaFileSaver::ReadIntValue("damaged", 3), 3);
    }

    // A name that is empty or could lead out of the folder is refused for reading as well as
    // writing.
    for (const char* name : {"../escape", "..", "a/b", "/tmp/x", ""})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(VorlaFileSaver::WriteIntValue(name, 1));
        EXPECT_EQ(VorlaFileSaver::ReadIntValue(name, 5), 5);
    }
    EXPECT_FALSE(std::filesystem::exists(SaveFolder().Path() / "escape.vorla"));
}
