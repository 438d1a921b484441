/*
 * Checks that a disposable scope is set up and opened on construction and closed once, whether by
 * an explicit call or at the end of its block. Profiler scopes build on this: closing one adds to
 * the count and seconds kept under its name, which a relaunch clears. The last test sets up a
 * profile scope directly to see how its parameter becomes a name.
 */
#include "framework/core/debug/Profiler.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

using Maldrek::Disposable;
using Maldrek::DisposableClass;
using Maldrek::Profiler;

namespace
{
/// Counts how often it is opened and closed, in counters that outlive it.
class CountedScope : public DisposableClass
{
public:
    static inline int opens = 0;
    static inline int closes = 0;
    static inline std::string lastParam;

    // The parameter must hold a std::string; the cast throws for another type.
    void Setup(const std::any& param) override { lastParam = std::any_cast<std::string>(param); }
    void Open() override { ++opens; }
    void Close() override { ++closes; }
};

class ProfilerTest : public EngineTest
{
protected:
    ProfilerTest()
    {
        // The counters are static and outlive a test, so they start again from 0 here.
        CountedScope::opens = 0;
        CountedScope::closes = 0;
    }
};
} // namespace

TEST_F(ProfilerTest, AScopeIsOpenedOnceAndClosedOnceHoweverItEnds)
{
    {
        Disposable<CountedScope> scope(std::string("setup"));
        EXPECT_EQ(CountedScope::lastParam, "setup");
        EXPECT_EQ(CountedScope::opens, 1);
        EXPECT_EQ(CountedScope::closes, 0);

        scope.Dispose();
        // With the end of the block this makes three endings, yet one close is counted.
        scope.Dispose();
        EXPECT_EQ(CountedScope::closes, 1);
    }
    EXPECT_EQ(CountedScope::closes, 1);

    {
        const Disposable<CountedScope> scope(std::string("end of block"));
    }
    EXPECT_EQ(CountedScope::opens, 2);
    EXPECT_EQ(CountedScope::closes, 2);
}

TEST_F(ProfilerTest, ClosedScopesAddUpUnderTheirName)
{
    for (int i = 0; i < 3; ++i)
    {
        const auto scope = Profiler::ProfileScope("Culling");
        EXPECT_EQ(scope->Name(), "Culling");
    }
    {
        auto open = Profiler::ProfileScope("Traffic");
        // An open scope has not been added yet; the total changes when it is closed.
        EXPECT_EQ(Profiler::Measured("Traffic").count, 0);
        open.Dispose();
        // The scope object can still be read after it has been disposed of.
        EXPECT_GE(open->Seconds(), 0);
    }

    const Profiler::Sample culling = Profiler::Measured("Culling");
    EXPECT_EQ(culling.count, 3);
    EXPECT_GE(culling.seconds, 0);
    EXPECT_EQ(Profiler::Measured("Traffic").count, 1);
    EXPECT_EQ(Profiler::Measured("Never").count, 0);

    Relaunch();
    EXPECT_EQ(Profiler::Measured("Culling").count, 0);
}

TEST_F(ProfilerTest, AScopeIsNamedByTheTextFormOfItsParameter)
{
    struct Case
    {
        std::any param;
        std::string name;
    };
    // Text is taken as it stands, a number in decimal and an empty parameter as no name; a struct
    // without a text form gives its type name.
    for (const auto& [param, name] : {
             Case{std::string("text"), "text"},
             Case{static_cast<const char*>("characters"), "characters"},
             Case{42, "42"},
             Case{std::any(), ""},
             Case{Profiler::Sample{}, "Maldrek::Profiler::Sample"},
         })
    {
        Maldrek::ProfilerInternal::ProfileScope scope;
        scope.Setup(param);
        EXPECT_EQ(scope.Name(), name);
    }
}
