/*
 * Checks how a callback list is edited and called, by having targets append their names to one
 * shared string and comparing the result. That string shows both which entries ran and in what
 * order. It outlives a single test, so the fixture empties it at the start and the tests empty it
 * again before a call they measure.
 */
#include "engine/core/Callback.h"

#include "engine/scene/Schedule.h"
#include "tests/support/EngineTest.h"

#include <string>

using namespace Engine;

namespace
{
std::string sCalls;

class Target : public Behaviour
{
public:
    std::string name;
    Callback<> hook;

    void Hit() { sCalls += name; }
    // Changes the list that is running when it is itself called through `hook`.
    void AddLater() { hook += Callback<>(this, &Target::Hit); }
};

class CallbackTest : public EngineTest
{
protected:
    CallbackTest() { sCalls.clear(); }

    static Target& Make(const std::string& name)
    {
        auto& target = MakeObject(name).AddComponent<Target>();
        target.name = name;
        return target;
    }
};
} // namespace

TEST_F(CallbackTest, RemovingTakesTheLastMatchingRunAndNothingElse)
{
    Target& a = Make("a");
    Target& b = Make("b");
    const Callback<> hitA(&a, &Target::Hit);
    const Callback<> hitB(&b, &Target::Hit);

    struct Case
    {
        std::vector<const Callback<>*> added;
        Callback<> removed;
        std::string calls;
    };
    Callback<> runAB = hitA;
    runAB += hitB;
    // Taking A from A B A leaves "ab", where removing the first match would leave "ba". The list
    // AB matches only as neighbours in that order: it takes the last pair of A B A B, and nothing
    // from B A.
    for (const auto& [added, removed, calls] :
         {Case{{&hitA, &hitB, &hitA}, hitA, "ab"}, Case{{&hitA, &hitA}, hitA, "a"},
          Case{{&hitA, &hitB}, Callback<>(), "ab"}, Case{{&hitA, &hitB, &hitA, &hitB}, runAB, "ab"},
          Case{{&hitB, &hitA}, runAB, "ba"}})
    {
        SCOPED_TRACE(calls);
        Callback<> list;
        for (const Callback<>* entry : added)
            list += *entry;
        list -= removed;
        sCalls.clear();
        list();
        EXPECT_EQ(sCalls, calls);
    }
}

TEST_F(CallbackTest, ACallRunsTheListAsItStoodAndSkipsDestroyedTargets)
{
    Target& a = Make("a");
    Target& b = Make("b");
    a.hook += Callback<>(&a, &Target::AddLater);
    a.hook += Callback<>(&b, &Target::Hit);
    a.hook();
    EXPECT_EQ(sCalls, "b") << "an entry added during the call waits for the next one";

    Destroy(b.Owner());
    // The frame lets the destruction take effect. The list now holds AddLater, b's Hit and the Hit
    // added by the first call, so just "a" is recorded.
    RunFrame();
    sCalls.clear();
    a.hook();
    EXPECT_EQ(sCalls, "a") << "the destroyed target is skipped";
}

TEST_F(CallbackTest, EntriesAddedByNameCallTheRegisteredMethod)
{
    Target& a = Make("a");
    Callback<> byName;
    byName.AddPersistent(a, "Missing");
    byName();
    EXPECT_TRUE(Logged(LogLevel::Error, "has no method Missing to call"));
}
