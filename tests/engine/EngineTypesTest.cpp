/*
 * Checks that RegisterEngineTypes makes physics components reachable through TypeRegistry, both by
 * name and by C++ type. The fixture's constructor registers the types before a test body runs, so
 * the tests can look types up at once. Copying goes through the registered type's copy function,
 * and the result is judged by the getters of the copy.
 */
#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

class EngineTypesTest : public EngineTest
{
protected:
    EngineTypesTest() { RegisterEngineTypes(); }
};

TEST_F(EngineTypesTest, PhysicsComponentsAreKnownByName)
{
    // Repeats the registration the fixture has already done, so the lookups must also hold after a
    // second call.
    RegisterEngineTypes();
    for (const char* name :
         {"BoxCollider", "SphereCollider", "CapsuleCollider", "RigidBody", "CharacterJoint", "BoxCollider2D"})
    {
        SCOPED_TRACE(name);
        const TypeInfo* type = TypeRegistry::Find(name);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->kind, TypeInfo::Kind::Component);
    }
}

TEST_F(EngineTypesTest, CopyKeepsThePhysicsSettings)
{
    SceneObject& crate = MakeObject("Crate");
    auto& box = crate.AddComponent<BoxCollider>();
    box.SetSize({2, 4, 2});
    box.SetCenter({0, 2, 0});
    box.SetIsTrigger(true);
    auto& body = crate.AddComponent<RigidBody>();
    body.SetMass(30);
    body.SetIsKinematic(true);
    body.SetConstraints(RigidBodyConstraints::FreezeRotation);

    SceneObject& copy = MakeObject("Copy");
    auto& copiedBox = copy.AddComponent<BoxCollider>();
    auto& copiedBody = copy.AddComponent<RigidBody>();
    TypeRegistry::Of<BoxCollider>()->copy(box, copiedBox);
    TypeRegistry::Of<RigidBody>()->copy(body, copiedBody);

    EXPECT_EQ(copiedBox.Size(), Vector3(2, 4, 2));
    EXPECT_EQ(copiedBox.Center(), Vector3(0, 2, 0));
    EXPECT_TRUE(copiedBox.IsTrigger());
    EXPECT_EQ(copiedBody.Mass(), 30);
    EXPECT_TRUE(copiedBody.IsKinematic());
    EXPECT_TRUE(copiedBody.FreezeRotation());
}
