#include "framework/core/files/SettingsFile.h"

#include "tests/framework/core/FrameworkTest.h"

#include <string>
#include <typeindex>
#include <vector>

using Maldrek::Data::SettingsFile;

namespace
{
class SettingsFileTest : public FrameworkTest
{
protected:
    SettingsFileTest() { StartFrameworkWithLog(); }

    std::string Value(const std::string& name) const { return settings.settingsValues.at(name).serializedValue; }

    SettingsFile settings;
};

using Messages = std::vector<std::string>;
} // namespace

TEST_F(SettingsFileTest, AValueIsTypedFromItsTextAndOnlyTheFirstColonSeparates)
{
    SaveFolder().Write("bike.cfg", "speed:2.5\nlives:3\nname:a:b\nno colon here\nhuge:3000000000\nsigned: -7 \n"
                                   "gap:inf\n");
    settings.LoadFromFile("bike.cfg");

    struct Case
    {
        const char* name;
        std::type_index type;
        const char* value;
    };
    for (const auto& [name, type, value] :
         {Case{"speed", typeid(float), "2.5"}, Case{"lives", typeid(int), "3"},
          Case{"name", typeid(std::string), "a:b"}, Case{"huge", typeid(float), "3000000000"},
          Case{"signed", typeid(int), "-7"}, Case{"gap", typeid(std::string), "inf"}})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(settings.GetSettingType(name), type);
        EXPECT_EQ(Value(name), value);
    }
    EXPECT_EQ(settings.settingsValues.size(), 6u) << "a line without a colon is skipped";
    EXPECT_FALSE(settings.GetSettingType("no colon here"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SettingsFileTest, ALaterLineOverridesOnlyASettingOfTheSameType)
{
    SaveFolder().Write("bike.cfg", "lives:3\nlives:5\nlives:many\n");
    settings.LoadFromFile("bike.cfg");

    EXPECT_EQ(Value("lives"), "5");
    EXPECT_EQ(Errors(), Messages{"<SettingsFile>Unable to override setting lives (not the same type)"});
}

TEST_F(SettingsFileTest, AddingIsRefusedForANameThatExistsOrATypeThatIsNotKept)
{
    settings.AddSetting("lives", 3);
    settings.AddSetting("lives", 4);
    settings.AddSetting("ratio", 0.5);
    settings.AddSetting<std::string>("title", "Kerbside");

    EXPECT_EQ(Value("lives"), "3");
    EXPECT_FALSE(settings.GetSettingType("ratio"));
    EXPECT_EQ(settings.GetSettingType("title"), typeid(std::string));
    EXPECT_EQ(Errors(),
              (Messages{"<SettingsFile>Unable to add setting lives already exist [Use override settings instead]",
                        "<SettingsFile>Unable to add setting ratio type not valid (double)"}));
}

TEST_F(SettingsFileTest, OverridingAddsAMissingSettingAndKeepsTheType)
{
    settings.OverrideSettingFloat("speed", 1.5f);
    settings.OverrideSettingFloat("speed", 2);
    settings.OverrideSettingString("speed", "fast");
    settings.OverrideSetting("title", "Kerbside");

    EXPECT_EQ(Value("speed"), "2.0");
    EXPECT_EQ(settings.GetSettingType("title"), typeid(std::string));
    EXPECT_EQ(Errors(), Messages{"<SettingsFile>Unable to override setting speed (not the same type)"});
}

TEST_F(SettingsFileTest, ASavedFileLoadsBackAsTheSameSettings)
{
    settings.AddSetting("lives", -3);
    settings.AddSetting("speed", 2.0f);
    settings.AddSetting("tiny", 1e-7f);
    settings.AddSetting<std::string>("name", "a:b c");
    settings.SaveToFile("bike.cfg");
    EXPECT_EQ(SaveFolder().Read("bike.cfg"), "lives:-3\nname:a:b c\nspeed:2.0\ntiny:1e-07\n");

    SettingsFile loaded;
    loaded.LoadFromFile("bike.cfg");
    ASSERT_EQ(loaded.settingsValues.size(), settings.settingsValues.size());
    for (const auto& [name, value] : settings.settingsValues)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(loaded.settingsValues.at(name).serializedValue, value.serializedValue);
        EXPECT_EQ(loaded.settingsValues.at(name).type, value.type);
    }
}

TEST_F(SettingsFileTest, ASettingThatOneLineCannotHoldIsLeftOutOfTheFile)
{
    settings.AddSetting<std::string>("motto", "ride\nlives:99");
    settings.AddSetting("top:speed", 9);
    settings.AddSetting("lives", 3);
    settings.SaveToFile("bike.cfg");

    EXPECT_EQ(SaveFolder().Read("bike.cfg"), "lives:3\n");
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(SettingsFileTest, AFileOutsideTheSaveFolderOrMissingIsRefused)
{
    settings.AddSetting("lives", 3);
    settings.SaveToFile("../escape.cfg");
    settings.LoadFromFile("/etc/passwd");
    settings.LoadFromFile("missing.cfg");

    EXPECT_FALSE(std::filesystem::exists(SaveFolder().Path().parent_path() / "escape.cfg"));
    EXPECT_EQ(settings.settingsValues.size(), 1u);
    EXPECT_EQ(Errors().size(), 4u);
    EXPECT_EQ(Errors().back(), "<SettingsFile>Unable to load settings from missing.cfg [File not found]");
}
