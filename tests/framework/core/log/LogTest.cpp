#include "framework/core/log/Log.h"

#include "tests/framework/core/FrameworkTest.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using Maldrek::Log;

namespace
{
class LogTest : public FrameworkTest
{
protected:
    static const Engine::ConsoleEntry* Last()
    {
        const auto& lines = Engine::Console::Captured();
        return lines.empty() ? nullptr : &lines.back();
    }

    /// The texts printed by one message, tagged "<tag>".
    static std::vector<std::string> Printed(std::string_view tag)
    {
        ClearLog();
        Log::LogMsg(Log::EMsgType::eMsg, tag, "Hello");
        std::vector<std::string> texts;
        for (const auto& entry : Engine::Console::Captured())
            texts.push_back(entry.text);
        return texts;
    }
};
} // namespace

TEST_F(LogTest, WithoutSettingsTheSetupSaysSoOnceAndNothingIsPrinted)
{
    Log::LogMsg(Log::EMsgType::eError, "PrefsData", "Unable to read [Missing]");
    Log::LogMsg(Log::EMsgType::eWarning, "PrefsData", "Unable to read [Missing]");

    EXPECT_EQ(Infos(), (std::vector<std::string>{"[Log]Load debug data", "[Log]Unable to load debug log data"}));
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LogTest, TheSetupIsReportedAndReadOncePerRun)
{
    WriteLogSettings(true);
    StartFramework();
    EXPECT_EQ(Infos(), (std::vector<std::string>{"[Log]Load debug data", "[Log]Debug data loaded",
                                                 "[Log]Debug data :Enabled:True, outputFile:False, useFilters:False"}));

    // Later changes to the asset wait for the next run.
    WriteLogSettings(false);
    StartFramework();
    EXPECT_EQ(Printed("Tag"), std::vector<std::string>{"<Tag>Hello"});

    Relaunch();
    const auto afterRelaunch = Printed("Tag");
    ASSERT_FALSE(afterRelaunch.empty());
    EXPECT_EQ(afterRelaunch.back(), "[Log]Debug data :Enabled:False, outputFile:False, useFilters:False");
    EXPECT_TRUE(Printed("Tag").empty());
}

TEST_F(LogTest, EachTypePrintsAtItsLevelWithTheTagInAngleBrackets)
{
    StartFrameworkWithLog();
    const auto& manager = MakeObject("Audio Manager");

    struct Case
    {
        Log::EMsgType type;
        Engine::LogLevel level;
    };
    for (const auto [type, level] :
         {Case{Log::EMsgType::eError, Engine::LogLevel::Error},
          Case{Log::EMsgType::eWarning, Engine::LogLevel::Warning}, Case{Log::EMsgType::eMsg, Engine::LogLevel::Info}})
    {
        SCOPED_TRACE(static_cast<int>(type));
        Log::LogMsg(type, "SingletonBehavior", "Trying to create multiple instance of <AudioManager>", &manager);

        ASSERT_NE(Last(), nullptr);
        EXPECT_EQ(Last()->level, level);
        EXPECT_EQ(Last()->text, "<SingletonBehavior>Trying to create multiple instance of <AudioManager>");
        EXPECT_EQ(Last()->context, "Audio Manager");
    }

    ClearLog();
    Log::LogMsg(Log::EMsgType::eMsg, "", "");
    Log::LogMsg(Log::EMsgType::eWarning, "Tag", "Without context");
    Log::LogMsg(static_cast<Log::EMsgType>(3), "Tag", "Of no known type");
    ASSERT_EQ(Engine::Console::Captured().size(), 2u);
    EXPECT_EQ(Engine::Console::Captured()[0].text, "<>");
    EXPECT_EQ(Last()->context, "");
}

TEST_F(LogTest, FiltersLetThroughOnlyTheirExactTags)
{
    struct Case
    {
        bool useFilters;
        std::vector<std::string> filters;
        std::string report;
        std::vector<std::string> passing;
    };
    const std::vector<std::string> tags{"PrefsData", "prefsdata", "SceneManager"};
    for (const auto& [useFilters, filters, report, passing] : {
             Case{true, {"PrefsData"}, "useFilters:True\nFilters:PrefsData ", {"PrefsData"}},
             Case{
                 true, {"PrefsData", "SceneManager"}, "Filters:PrefsData SceneManager ", {"PrefsData", "SceneManager"}},
             Case{true, {}, "useFilters:True\nFilters:", tags},
             Case{false, {"PrefsData"}, "useFilters:False", tags},
         })
    {
        SCOPED_TRACE(report);
        Relaunch();
        WriteLogSettings(true, useFilters, filters);
        StartFramework();
        ASSERT_FALSE(Infos().empty());
        EXPECT_TRUE(Infos().back().ends_with(report)) << Infos().back();

        std::vector<std::string> passed;
        std::copy_if(tags.begin(), tags.end(), std::back_inserter(passed),
                     [](const std::string& tag) { return !Printed(tag).empty(); });
        EXPECT_EQ(passed, passing);
    }
}

TEST_F(LogTest, SwitchesChangedByCodeApplyToTheNextMessage)
{
    StartFrameworkWithLog();

    *Log::useFilters = true;
    *Log::filters = {"Haptics_Base"};
    EXPECT_TRUE(Printed("AnalyticsHandler").empty());
    EXPECT_EQ(Printed("Haptics_Base"), std::vector<std::string>{"<Haptics_Base>Hello"});

    *Log::enabled = false;
    EXPECT_TRUE(Printed("Haptics_Base").empty());
}
