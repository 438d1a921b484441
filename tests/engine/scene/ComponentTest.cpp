/*
 * Checks that Destroy first marks a component, or an object's whole tree, and removes it when the
 * frame ends.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Schedule.h"
#include "tests/support/EngineTest.h"

namespace
{
class Marker : public Engine::Behaviour
{
};

class ComponentTest : public EngineTest
{
};
} // namespace

TEST_F(ComponentTest, DestroyMarksTheComponentUntilTheFrameEnds)
{
    auto& object = MakeObject();
    auto& own = object.AddComponent<Marker>();
    auto& child = MakeObject("Child");
    child.SetParent(&object);
    auto& underParent = child.AddComponent<Marker>();
    auto& other = MakeObject("Other").AddComponent<Marker>();
    const Engine::Ref<Marker> ownRef(own);

    Engine::Destroy(own);
    EXPECT_TRUE(own.IsBeingDestroyed());
    // Still found, as hooks later in the frame may need it.
    EXPECT_EQ(object.GetComponent<Marker>(), &own);
    EXPECT_FALSE(underParent.IsBeingDestroyed());

    Engine::Destroy(object);
    EXPECT_TRUE(underParent.IsBeingDestroyed());
    EXPECT_FALSE(other.IsBeingDestroyed());

    RunFrame();
    // The ref tells of the removal without touching the dead component.
    EXPECT_FALSE(ownRef);
}
