/*
 * Checks the helpers that find, remove, switch, copy and walk components and objects, using one
 * small object tree. The fixture builds the tree and attaches test behaviours that note their
 * destruction in a shared list, which makes the order of removals visible. Immediate removals can
 * be checked right away, while deferred ones need a frame to run first. Walks are expected to go
 * depth first, parents before children, and many of the expected lists follow from that order.
 */
#include "framework/core/scenes/SceneObjectHelper.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "tests/framework/core/FrameworkTest.h"

#include <array>
#include <string>
#include <vector>

using Engine::SceneObject;
using Maldrek::Helper::ComponentType;
using Maldrek::Helper::SceneObjectHelper;

namespace
{
// Lives outside the fixture, so entries of an earlier test would remain; the fixture's constructor
// clears it.
std::vector<std::string> sDestroyed;

/// A behaviour that notes its destruction, so that the order of removals shows.
class Wheel : public Engine::Behaviour
{
protected:
    // FrontWheel inherits this, so its removal is noted as "Wheel on Frame" as well.
    void OnComponentDestroyed() override { sDestroyed.push_back("Wheel on " + Owner().Name()); }
};

// Adds nothing to Wheel. It lets the tests tell a search by base type, which finds it, from a
// search by the exact subtype, which finds it alone.
class FrontWheel : public Wheel
{
};

class Spoke : public Engine::Behaviour
{
protected:
    void OnComponentDestroyed() override { sDestroyed.push_back("Spoke on " + Owner().Name()); }
};

/// "Bike" holds "Frame" (with "Fork" under it) and "Seat"; each carries a wheel, and "Fork" a spoke too.
class SceneObjectHelperTest : public FrameworkTest
{
protected:
    // The object members are initialised before this body, so the tree already stands when the
    // framework starts. The components follow once the list is empty.
    SceneObjectHelperTest()
    {
        StartFrameworkWithLog();
        sDestroyed.clear();
        bike.AddComponent<Wheel>();
        frame.AddComponent<FrontWheel>();
        fork.AddComponent<Wheel>();
        fork.AddComponent<Spoke>();
        seat.AddComponent<Wheel>();
    }

    // Turns found components into the names of their owners, keeping the order. Each pointer is
    // dereferenced, so the list must not contain null.
    template <typename T>
    static std::vector<std::string> OwnerNames(const std::vector<T*>& wheels)
    {
        std::vector<std::string> names;
        names.reserve(wheels.size());
        for (const T* wheel : wheels)
            names.push_back(wheel->Owner().Name());
        return names;
    }

    // Members are initialised in the order of declaration, so a parent has to be declared before
    // its children. Frame before Seat also fixes the order of siblings that the expected lists
    // rely on.
    SceneObject& bike = MakeObject("Bike");
    SceneObject& frame = SceneObject::Create("Frame", &bike);
    SceneObject& fork = SceneObject::Create("Fork", &frame);
    SceneObject& seat = SceneObject::Create("Seat", &bike);
};

using Names = std::vector<std::string>;
} // namespace

TEST_F(SceneObjectHelperTest, LookUpsOverScenesGoInSceneOrderAndSkipInactiveObjectsUnlessAsked)
{
    // The second scene is made active so that Trailer is created there and not beside Bike.
    Engine::Scenes::SetActiveScene(Engine::Scenes::CreateScene("Second"));
    MakeObject("Trailer").AddComponent<Wheel>();
    // Switching Frame off also hides Fork, which is still active itself but has an inactive
    // parent.
    frame.SetActive(false);

    EXPECT_EQ(OwnerNames(SceneObjectHelper::FindObjectsOfType<Wheel>()), (Names{"Bike", "Seat", "Trailer"}));
    EXPECT_EQ(OwnerNames(SceneObjectHelper::FindObjectsOfType<Wheel>(true)),
              (Names{"Bike", "Frame", "Fork", "Seat", "Trailer"}));

    // Now the whole first tree is inactive, so the search has to move on to the second scene. The
    // only FrontWheel sits on Frame and is found only when inactive objects are included.
    bike.SetActive(false);
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType<Wheel>()->Owner().Name(), "Trailer");
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType<FrontWheel>(), nullptr);
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType<FrontWheel>(true), frame.GetComponent<FrontWheel>());
}

TEST_F(SceneObjectHelperTest, AChildLookUpSearchesTheDirectChildrenOnly)
{
    // Frame carries a FrontWheel, so this also shows that a search for Wheel accepts a subtype.
    EXPECT_EQ(SceneObjectHelper::GetComponentInObjectChildren<Wheel>(bike), frame.GetComponent<Wheel>())
        << "the first child in order, not the object itself";
    EXPECT_EQ(SceneObjectHelper::GetComponentInObjectChildren<Spoke>(bike), nullptr) << "only a grandchild has one";
    EXPECT_EQ(SceneObjectHelper::GetComponentInObjectChildren<Spoke>(frame), fork.GetComponent<Spoke>());
}

TEST_F(SceneObjectHelperTest, GetOrAddAddsOnlyWhatIsMissing)
{
    Wheel& existing = *bike.GetComponent<Wheel>();
    // Comparing addresses proves that the existing component came back and not an equal new one.
    EXPECT_EQ(&SceneObjectHelper::GetOrAddComponent<Wheel>(bike), &existing);

    Spoke& added = SceneObjectHelper::GetOrAddComponent<Spoke>(bike);
    EXPECT_EQ(bike.GetComponent<Spoke>(), &added);
    // The fixture's wheel and the one new spoke; a needless addition would make it three.
    EXPECT_EQ(bike.Components().size(), 2u);
}

TEST_F(SceneObjectHelperTest, RemovingAComponentTakesEffectAtTheEndOfTheFrameOrAtOnce)
{
    // Bike has no spoke, and the result says whether there was anything to remove.
    EXPECT_FALSE(SceneObjectHelper::RemoveComponent<Spoke>(bike, false));

    EXPECT_TRUE(SceneObjectHelper::RemoveComponent<Wheel>(bike, false));
    EXPECT_NE(bike.GetComponent<Wheel>(), nullptr) << "found until the end of the frame";
    RunFrame();
    EXPECT_EQ(bike.GetComponent<Wheel>(), nullptr);

    // The second argument true removes at once, so no frame is needed before the look-up. The
    // wheel on the same object must stay.
    EXPECT_TRUE(SceneObjectHelper::RemoveComponent<Spoke>(fork, true));
    EXPECT_EQ(fork.GetComponent<Spoke>(), nullptr);
    EXPECT_NE(fork.GetComponent<Wheel>(), nullptr);
}

TEST_F(SceneObjectHelperTest, RemovingATypeFromAHierarchyTakesItsSubtypesAndLeavesInactiveObjects)
{
    seat.SetActive(false);
    // Frame's FrontWheel goes along with the plain wheels, while Seat is passed over because it is
    // inactive.
    SceneObjectHelper::RemoveAllComponentInHierarchy<Wheel>(bike, true);
    EXPECT_EQ(sDestroyed, (Names{"Wheel on Bike", "Wheel on Frame", "Wheel on Fork"}));
    EXPECT_NE(seat.GetComponent<Wheel>(), nullptr);
    EXPECT_NE(fork.GetComponent<Spoke>(), nullptr);

    // Seat has to be active again, or the next removal would skip it too.
    seat.SetActive(true);
    // Component is the base of everything, so this takes what is left: the spoke on Fork and the
    // wheel on Seat. With the three from before that makes 5, counted after the frame because the
    // removal is deferred.
    SceneObjectHelper::RemoveAllComponentInHierarchy(bike, ComponentType::Of<Engine::Component>(), false);
    RunFrame();
    EXPECT_EQ(sDestroyed.size(), 5u);
}

TEST_F(SceneObjectHelperTest, StrippingAHierarchyKeepsItsObjectsAndGoesParentsFirst)
{
    // Works on Frame's own components only; Fork below it keeps its wheel and its spoke.
    SceneObjectHelper::RemoveAllComponents(frame, true);
    EXPECT_TRUE(frame.Components().empty());
    EXPECT_EQ(frame.Parent(), &bike);
    EXPECT_EQ(frame.Child(0), &fork) << "the object survives with its hierarchy";
    EXPECT_EQ(fork.Components().size(), 2u);

    // Clears the entry from Frame, so that the next list shows the hierarchy call alone. Frame is
    // absent from it because it has nothing left to remove.
    sDestroyed.clear();
    SceneObjectHelper::RemoveAllComponentsInHierarchy(bike, true);
    EXPECT_EQ(sDestroyed, (Names{"Wheel on Bike", "Wheel on Fork", "Spoke on Fork", "Wheel on Seat"}));
    EXPECT_EQ(bike.ChildCount(), 2u);
}

TEST_F(SceneObjectHelperTest, APriorityOrderRemovesItsTypesFirstThroughTheWholeHierarchy)
{
    // Each listed type is taken from the whole tree before the next one, and the rest follows
    // parents first. So Fork's spoke goes before Bike's wheel although Bike is the root.
    const std::array types{ComponentType::Of<Spoke>(), ComponentType::Of<FrontWheel>()};
    SceneObjectHelper::RemoveAllComponentsInHierarchyWithPriorityOrder(bike, types, true);
    EXPECT_EQ(sDestroyed,
              (Names{"Spoke on Fork", "Wheel on Frame", "Wheel on Bike", "Wheel on Fork", "Wheel on Seat"}));
}

TEST_F(SceneObjectHelperTest, AllComponentsInObjectAndChildrenPutTheOwnOneFirstAndAgainInTheHierarchy)
{
    // Frame's wheel is found once as its own and once more by the search through its hierarchy.
    // Code that counts or changes the results has to expect that duplicate.
    EXPECT_EQ(OwnerNames(SceneObjectHelper::GetAllComponentsInObjectAndChildren<Wheel>(frame, false)),
              (Names{"Frame", "Frame", "Fork"}));

    fork.SetActive(false);
    EXPECT_EQ(OwnerNames(SceneObjectHelper::GetAllComponentsInObjectAndChildren<Wheel>(frame, false)),
              (Names{"Frame", "Frame"}));
    EXPECT_EQ(OwnerNames(SceneObjectHelper::GetAllComponentsInObjectAndChildren<Wheel>(frame, true)),
              (Names{"Frame", "Frame", "Fork"}));

    SceneObject& rack = SceneObject::Create("Rack", &seat);
    rack.AddComponent<Wheel>();
    EXPECT_EQ(OwnerNames(SceneObjectHelper::GetAllComponentsInObjectAndChildren<Wheel>(seat, false)),
              (Names{"Seat", "Seat", "Rack"}));
    EXPECT_EQ(OwnerNames(SceneObjectHelper::GetAllComponentsInObjectAndChildren<FrontWheel>(bike, false)),
              (Names{"Frame"}))
        << "without one of its own, just the hierarchy's";
}

TEST_F(SceneObjectHelperTest, CollidersBehavioursAnimatorsSoundsAndRenderersAreSwitchedByTypeAndTheRestIsWarnedOf)
{
    Engine::Animator& animator = bike.AddComponent<Engine::Animator>();
    Engine::BoxCollider& collider = bike.AddComponent<Engine::BoxCollider>();
    Engine::MeshRenderer& renderer = bike.AddComponent<Engine::MeshRenderer>();
    Engine::AudioSource& horn = bike.AddComponent<Engine::AudioSource>();
    Engine::Light& lamp = bike.AddComponent<Engine::Light>();

    // Collider and Renderer are base types, through which the box collider and the mesh renderer
    // are reached. Two entries end in a warning for different reasons: the light is there but is
    // not a kind that can be switched, and the spoke could be switched but Bike has none.
    for (const ComponentType& type :
         {ComponentType::Of<Wheel>(), ComponentType::Of<Engine::Animator>(), ComponentType::Of<Engine::Collider>(),
          ComponentType::Of<Engine::AudioSource>(), ComponentType::Of<Engine::Renderer>(),
          ComponentType::Of<Engine::Light>(), ComponentType::Of<Spoke>()})
        SceneObjectHelper::SetComponentEnabled(bike, type, false);

    EXPECT_FALSE(bike.GetComponent<Wheel>()->Enabled());
    EXPECT_FALSE(animator.Enabled());
    EXPECT_FALSE(collider.Enabled());
    EXPECT_FALSE(renderer.Enabled());
    EXPECT_FALSE(horn.Enabled());
    EXPECT_TRUE(lamp.Enabled());
    EXPECT_EQ(Warnings(), (Names{"<SceneObjectUtils>Can't set enable <Engine::Light> on Bike",
                                 "<SceneObjectUtils>Can't set enable <(anonymous namespace)::Spoke> on Bike"}));
}

TEST_F(SceneObjectHelperTest, SwitchingByTheTypeItselfWarnsOnlyWhenTheObjectHasNone)
{
    SceneObjectHelper::SetComponentEnabled<Spoke>(fork, false);
    SceneObjectHelper::SetComponentEnabled<Spoke>(seat, false);

    EXPECT_FALSE(fork.GetComponent<Spoke>()->Enabled());
    EXPECT_EQ(Warnings(), (Names{"<SceneObjectUtils>Can't set enable <(anonymous namespace)::Spoke> on Seat"}));
}

TEST_F(SceneObjectHelperTest, NullAndDestroyedAreToldApart)
{
    // The references do not keep their targets alive, so they can be asked again after the
    // destruction; the last one never had a target.
    const Engine::Ref<Wheel> wheel(bike.GetComponent<Wheel>());
    const Engine::Ref<SceneObject> object(seat);
    const Engine::Ref<SceneObject> none;
    EXPECT_FALSE(SceneObjectHelper::IsNull(wheel));
    EXPECT_TRUE(SceneObjectHelper::IsNull(nullptr));
    EXPECT_FALSE(SceneObjectHelper::IsDestroyed(object));
    EXPECT_FALSE(SceneObjectHelper::IsDestroyed(none)) << "a plain null reference";

    // Both destructions wait for the end of the frame. Only afterwards do the references change,
    // and the one to Seat then reports destroyed, which the reference without a target never does.
    Engine::Destroy(*wheel);
    Engine::Destroy(seat);
    EXPECT_FALSE(SceneObjectHelper::IsDestroyed(object)) << "not before the end of the frame";
    RunFrame();
    EXPECT_TRUE(SceneObjectHelper::IsNull(wheel));
    EXPECT_TRUE(SceneObjectHelper::IsDestroyed(object));
}

TEST_F(SceneObjectHelperTest, AnObjectOfATemplateBelongsToNoScene)
{
    const auto bikeTemplate = Engine::Template::CopyOf(bike);
    // Asks about a child of the template's root, so the answer has to hold for the whole template
    // tree and not just its top.
    EXPECT_TRUE(SceneObjectHelper::IsObjectTemplate(*bikeTemplate->Root()->Child(0)));
    EXPECT_FALSE(SceneObjectHelper::IsObjectTemplate(frame));
    // Instantiating puts a copy into a scene, so the copy no longer counts as a template.
    EXPECT_FALSE(SceneObjectHelper::IsObjectTemplate(Engine::Instantiate(*bikeTemplate->Root())));
}

TEST_F(SceneObjectHelperTest, AnObjectIsAChildOfItselfAndOfEverythingAboveIt)
{
    EXPECT_TRUE(SceneObjectHelper::IsChild(bike, bike));
    // Fork is two levels below Bike, so the search goes up through every parent. The order of the
    // arguments matters: the candidate child comes first, and swapping them gives false.
    EXPECT_TRUE(SceneObjectHelper::IsChild(fork, bike));
    EXPECT_FALSE(SceneObjectHelper::IsChild(bike, fork));
    EXPECT_FALSE(SceneObjectHelper::IsChild(seat, frame));
}

TEST_F(SceneObjectHelperTest, WalksVisitAnObjectBeforeItsChildrenAndAChildsChildrenBeforeItsSibling)
{
    Names visited;
    SceneObjectHelper::ApplyOnHierarchy(bike, [&](SceneObject& object) { visited.push_back(object.Name()); });
    EXPECT_EQ(visited, (Names{"Bike", "Frame", "Fork", "Seat"}));

    // Adds a second object of the same name deeper in the tree. The walk reaches Fork's child
    // before Bike's second child, so the new Seat wins although the older one is nearer to the
    // root.
    SceneObject::Create("Seat", &fork);
    EXPECT_EQ(SceneObjectHelper::FindObjectByName(bike, "Seat")->Parent(), &fork);
    EXPECT_EQ(SceneObjectHelper::FindObjectByName(bike, "Bike"), nullptr) << "the object itself is no candidate";
    EXPECT_EQ(SceneObjectHelper::FindObjectByName(bike, "Pedal"), nullptr);
}

TEST_F(SceneObjectHelperTest, AHierarchyCopyHasTheNamesAndPlacesButNoComponents)
{
    // Position is set on the top object, scale and rotation on its child, so the checks below
    // cover values at both levels.
    frame.SetLocalPosition({1, 2, 3});
    fork.SetLocalScale({-1, 1, 2});
    fork.SetLocalEulerAngles({0, 90, 0});
    SceneObject& garage = MakeObject("Garage");

    SceneObject& copy = SceneObjectHelper::CopyHierarchyOnly(frame, &garage);
    EXPECT_EQ(copy.Parent(), &garage);
    EXPECT_EQ(copy.Name(), "Frame");
    EXPECT_EQ(copy.LocalPosition(), frame.LocalPosition());
    ASSERT_EQ(copy.ChildCount(), 1u);
    const SceneObject& forkCopy = *copy.Child(0);
    EXPECT_EQ(forkCopy.Name(), "Fork");
    EXPECT_EQ(forkCopy.LocalScale(), fork.LocalScale());
    EXPECT_EQ(forkCopy.LocalRotation(), fork.LocalRotation());
    EXPECT_TRUE(copy.Components().empty());
    EXPECT_TRUE(forkCopy.Components().empty());
}

TEST_F(SceneObjectHelperTest, ACopyMadeUnderItsOwnSourceIsNotCopiedAgain)
{
    // The copy lands inside the tree that is being copied. Bike, Frame, Fork and Seat make 4; if
    // the walk also took in the new objects under Fork, the count would be higher.
    SceneObject& copy = SceneObjectHelper::CopyHierarchyOnly(bike, &fork);
    EXPECT_EQ(copy.Parent(), &fork);
    int copied = 0;
    SceneObjectHelper::ApplyOnHierarchy(copy, [&](SceneObject&) { ++copied; });
    EXPECT_EQ(copied, 4);
}
