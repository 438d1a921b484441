/*
 * Pins down the order in which components get their hooks. Recorder writes each hook to the shared
 * list sCalls and can then run an action of the test's, which is how tests act from the middle of
 * a frame. Add names a recorder, RunFrame drives the schedule, and Take returns the calls so far
 * and empties the list, so each comparison covers just what happened since the last Take. Within a
 * frame the order is Started, Frame, routines, LateFrame and, last, the teardown of what was
 * destroyed.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Rest.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
std::vector<std::string> sCalls;
// Read by the initializer of Recorder's label. AddComponent runs the creation hooks before it
// returns, so a name set afterwards would come too late for "Created" and "Enabled".
std::string sNextLabel = "r";

/// Writes "name.Hook" for every hook it gets, and runs an action of the test's in the hooks it is given.
class Recorder : public Behaviour
{
public:
    // Describing the label lets a copy made by Instantiate keep its name. Without it the copy
    // would take the current sNextLabel and report as "r".
    static void Describe(auto& fields) { fields("label", &Recorder::label); }

    std::string label = sNextLabel;
    std::function<void(Recorder&)> onCreated, onStarted, onFrame, onLateFrame, onDestroyed, onEnabled;

protected:
    void OnComponentCreated() override { Note("Created", onCreated); }
    void OnEnabled() override { Note("Enabled", onEnabled); }
    void OnDisabled() override { Note("Disabled", {}); }
    void OnComponentStarted() override { Note("Started", onStarted); }
    void OnFrame() override { Note("Frame", onFrame); }
    void OnLateFrame() override { Note("LateFrame", onLateFrame); }
    void OnComponentDestroyed() override { Note("Destroyed", onDestroyed); }

private:
    // The hook is noted before its action runs, so whatever the action sets off stands after it in
    // the list.
    void Note(const char* hook, const std::function<void(Recorder&)>& action)
    {
        sCalls.push_back(label + "." + hook);
        if (action)
            action(*this);
    }
};

/// Has no frame hook at all, so it never enters the frame list.
class Quiet : public Behaviour
{
};

class HookOrderTest : public EngineTest
{
protected:
    HookOrderTest()
    {
        TypeRegistry::AddComponent<Recorder>("Recorder");
        sCalls.clear();
    }

    static Recorder& Add(SceneObject& object, std::string label)
    {
        sNextLabel = std::move(label);
        auto& recorder = object.AddComponent<Recorder>();
        // Put back, so that a recorder added without Add is called "r" again.
        sNextLabel = "r";
        return recorder;
    }

    static std::vector<std::string> Take() { return std::exchange(sCalls, {}); }
};

using Calls = std::vector<std::string>;
} // namespace

TEST_F(HookOrderTest, AComponentGoesThroughItsHooksInOrder)
{
    SceneObject& object = MakeObject();
    Recorder& recorder = object.AddComponent<Recorder>();
    // Both hooks ran inside AddComponent; no frame has passed yet.
    EXPECT_EQ(Take(), (Calls{"r.Created", "r.Enabled"})) << "created and enabled at once on an active object";

    RunFrame();
    EXPECT_EQ(Take(), (Calls{"r.Started", "r.Frame", "r.LateFrame"}));

    recorder.SetEnabled(false);
    // This frame adds nothing to the list, as the component is disabled.
    RunFrame();
    recorder.SetEnabled(true);
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"r.Disabled", "r.Enabled", "r.Frame", "r.LateFrame"})) << "started only once";

    Destroy(object);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    RunFrame();
    // The component still gets its frame hooks in the frame that ends with its removal, and it is
    // disabled before it is destroyed.
    EXPECT_EQ(Take(), (Calls{"r.Frame", "r.LateFrame", "r.Disabled", "r.Destroyed"}));
}

TEST_F(HookOrderTest, AnInactiveObjectIsCreatedWhenFirstActivatedAndStartsOnlyWhenEnabled)
{
    SceneObject& object = MakeObject();
    // Switched off before the component is added; on an active object "Created" would come at
    // once.
    object.SetActive(false);
    Recorder& recorder = object.AddComponent<Recorder>();
    recorder.SetEnabled(false);
    RunFrame();
    EXPECT_TRUE(Take().empty());

    object.SetActive(true);
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"r.Created"})) << "created though disabled; not started";

    recorder.SetEnabled(true);
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"r.Enabled", "r.Started", "r.Frame", "r.LateFrame"}));
}

TEST_F(HookOrderTest, HooksRunByRegisteredOrderThenByCreation)
{
    SceneObject& object = MakeObject();
    Add(object, "a");
    Add(object, "b");
    RunFrame();
    // Throws away the creation and start calls, to look at a plain frame. There every Frame hook
    // comes before the first LateFrame hook.
    Take();
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"a.Frame", "b.Frame", "a.LateFrame", "b.LateFrame"}));
}

TEST_F(HookOrderTest, ARestingComponentSkipsItsFrameHooksInItsPlaceUntilWokenOrDisabled)
{
    SceneObject& object = MakeObject();
    Recorder& a = Add(object, "a");
    Add(object, "b");
    RunFrame();
    Take();

    // Put to rest by another component's hook, in the middle of the frame list.
    Recorder& c = Add(object, "c");
    RunFrame();
    Take();
    c.onFrame = [&a](Recorder&) { SetResting(a, true); };
    RunFrame();
    // "a" had its Frame hook before "c" put it to rest, so in this frame it loses just its
    // LateFrame.
    EXPECT_EQ(Take(), (Calls{"a.Frame", "b.Frame", "c.Frame", "b.LateFrame", "c.LateFrame"}));
    c.onFrame = {};
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"b.Frame", "c.Frame", "b.LateFrame", "c.LateFrame"})) << "no hook tells it";
    EXPECT_TRUE(IsResting(a));
    EXPECT_TRUE(a.Enabled());

    // Waking brings neither "Enabled" nor "Started", and "a" runs first again; it does not join
    // the end of the list.
    SetResting(a, false);
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"a.Frame", "b.Frame", "c.Frame", "a.LateFrame", "b.LateFrame", "c.LateFrame"}))
        << "woken, in its own place";

    // Disabling ends the rest, and enabling does not bring it back: "a" gets its frame hooks at
    // once.
    SetResting(a, true);
    a.SetEnabled(false);
    EXPECT_FALSE(IsResting(a)) << "disabling wakes it";
    a.SetEnabled(true);
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"a.Disabled", "a.Enabled", "a.Frame", "b.Frame", "c.Frame", "a.LateFrame", "b.LateFrame",
                             "c.LateFrame"}));

    object.SetActive(false);
    // The object is inactive here, so the request is ignored and can't leave the component asleep
    // when it is activated later.
    SetResting(a, true);
    EXPECT_FALSE(IsResting(a)) << "what is not running cannot rest";
}

TEST_F(HookOrderTest, AnObjectMadeInAHookStartsNextFrame)
{
    SceneObject& spawner = MakeObject("spawner");
    Recorder& maker = Add(spawner, "maker");
    maker.onFrame = [](Recorder& self)
    {
        Add(MakeObject("child"), "made");
        // The action removes itself, so a single child is made although the maker's hook runs
        // again in the next frame.
        self.onFrame = {};
    };
    Take();
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"maker.Started", "maker.Frame", "made.Created", "made.Enabled", "maker.LateFrame"}))
        << "the new component gets no late hook before it has started";
    RunFrame();
    // The start hooks of a frame come before all its frame hooks, so "made" starts ahead of the
    // older maker's Frame.
    EXPECT_EQ(Take(), (Calls{"made.Started", "maker.Frame", "made.Frame", "maker.LateFrame", "made.LateFrame"}));
}

TEST_F(HookOrderTest, DeactivatingOrDestroyingInsideAHookTakesEffectSoundly)
{
    SceneObject& first = MakeObject("first");
    SceneObject& second = MakeObject("second");
    Recorder& a = Add(first, "a");
    Add(second, "b");
    RunFrame();
    Take();

    // "a" switches off the object of "b", which comes after it in the same list.
    a.onFrame = [&second](Recorder&) { second.SetActive(false); };
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"a.Frame", "b.Disabled", "a.LateFrame"}));

    // Destroying itself inside its own hook: it finishes the frame, then goes.
    a.onFrame = [](Recorder& self) { Destroy(self.Owner()); };
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"a.Frame", "a.LateFrame", "a.Disabled", "a.Destroyed"}));
    RunFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(HookOrderTest, DestroyingAParentTearsDownTheWholeTreeParentsFirst)
{
    SceneObject& parent = MakeObject("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    Add(parent, "p");
    Recorder& c = Add(child, "c");
    Ref<Recorder> childRef(c);
    // Makes an object in the middle of the teardown. It must be created and enabled as usual and
    // must not upset the walk that is under way.
    c.onDestroyed = [](Recorder&) { Add(MakeObject("late"), "late"); };
    RunFrame();
    Take();

    Destroy(parent);
    EXPECT_TRUE(childRef) << "look-ups find the target until the end of the frame";
    RunFrame();
    // The teardown goes over the tree twice: every component is disabled, parents first, before
    // any is destroyed. So a Destroyed hook finds the whole tree already disabled.
    EXPECT_EQ(Take(), (Calls{"p.Frame", "c.Frame", "p.LateFrame", "c.LateFrame", "p.Disabled", "c.Disabled",
                             "p.Destroyed", "c.Destroyed", "late.Created", "late.Enabled"}));
    EXPECT_FALSE(childRef) << "a ref to a destroyed component is null";
}

TEST_F(HookOrderTest, AFailingHookIsReportedAndTheFrameGoesOn)
{
    SceneObject& object = MakeObject("Lamp");
    Recorder& broken = Add(object, "broken");
    Add(object, "next");
    broken.onFrame = [](Recorder&)
    {
        // An empty Ref reports an error when it is followed, which ends this hook there and then.
        Ref<Recorder> missing;
        missing->label = "never";
    };
    Take();
    RunFrame();
    // "next" still gets its hook, and "broken" itself still gets LateFrame: the failure costs the
    // rest of one hook, not the frame or the component.
    EXPECT_EQ(Take(), (Calls{"broken.Started", "next.Started", "broken.Frame", "next.Frame", "broken.LateFrame",
                             "next.LateFrame"}));
    ASSERT_EQ(Errors().size(), 1u);
    // The message names the type, the hook and the object, so a failure can be found from the log
    // alone.
    EXPECT_NE(Errors()[0].find("Recorder.OnFrame in Lamp failed: Followed a null reference to Recorder"),
              std::string::npos)
        << Errors()[0];
}

TEST_F(HookOrderTest, OnlyComponentsWithAFrameHookAreInItsList)
{
    for (int i = 0; i < 100; ++i)
        MakeObject().AddComponent<Quiet>();
    RunFrames(2);
    // Components without the hook cost nothing per frame, however many there are. Two frames have
    // passed, so a late entry into the list would show.
    EXPECT_EQ(Schedule::HookListSize(FrameHook::Frame), 0u);

    Add(MakeObject(), "busy");
    RunFrames(2);
    EXPECT_EQ(Schedule::HookListSize(FrameHook::Frame), 1u);
}

TEST_F(HookOrderTest, AnInstantiatedCopyRunsItsCreationHooksBeforeInstantiateReturns)
{
    auto source = std::make_shared<Template>("templates/Lamp");
    SceneObject& root = source->CreateRoot("Lamp");
    Add(root, "lamp");
    EXPECT_TRUE(Take().empty()) << "templates run no hooks";

    Instantiate(root);
    // No frame has run since the call, so the caller gets a copy that is ready for use. "lamp"
    // also shows that the fields were copied before the "Created" hook.
    EXPECT_EQ(Take(), (Calls{"lamp.Created", "lamp.Enabled"}));
}

TEST_F(HookOrderTest, QuittingRunsDestroyHooksOfCreatedComponentsOnly)
{
    SceneObject& object = MakeObject();
    Add(object, "live");
    SceneObject& sleeping = MakeObject();
    sleeping.SetActive(false);
    // Its object is inactive, so it is never created and owes no "Destroyed" either.
    Add(sleeping, "never");
    Take();

    Quit();
    EXPECT_EQ(Take(), (Calls{"live.Disabled", "live.Destroyed"}));
}

namespace
{
/// Makes an object, then switches another off, one step apart.
class Maker : public Behaviour
{
public:
    // Must be set before the routine's last step, which follows it.
    Ref<SceneObject> other;

    Routine MakeThenSwitchOff()
    {
        co_yield NextFrame();
        // Sets the label by hand, as Add is a protected member of the fixture and out of reach
        // here.
        sNextLabel = "made";
        SceneObject::Create("made").AddComponent<Recorder>();
        sNextLabel = "r";
        co_yield NextFrame();
        other->SetActive(false);
    }
};
} // namespace

TEST_F(HookOrderTest, ObjectsMadeOrDeactivatedInARoutineFollowTheHookOrder)
{
    SceneObject& watched = MakeObject("watched");
    Add(watched, "w");
    auto& maker = MakeObject("maker").AddComponent<Maker>();
    maker.other = watched;
    RunFrame();
    Take();

    maker.StartRoutine(maker.MakeThenSwitchOff());
    RunFrame();
    EXPECT_EQ(Take(), (Calls{"w.Frame", "made.Created", "made.Enabled", "w.LateFrame"}))
        << "made in the routines step, after the frame hooks; no late hook before it has started";
    RunFrame();
    // In the second frame the routine resumes after both Frame hooks and switches "w" off, so "w"
    // has its Frame but loses its LateFrame.
    EXPECT_EQ(Take(), (Calls{"made.Started", "w.Frame", "made.Frame", "w.Disabled", "made.LateFrame"}));
}
