/*
 * Builds a root SDK object with six manager templates and checks what happens when it wakes.
 * Activating the root makes it leave its parent, become the one instance and clone its templates
 * as children. A probe component on each template records the clone's name at creation, which
 * gives the order of the steps. The other tests cover a second root and a root without settings,
 * neither of which may create managers.
 */
#include "sdk/core/VorlaSDKManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "sdk/SdkTypes.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "tests/support/EngineTest.h"

using namespace VorlaInternal;

namespace
{
// Shared by all probes, because the clones are made by the root and the test has no hand on them
// at that moment. The fixture empties it before each test.
std::vector<std::string> creationOrder;

/// Notes the name its object had when it was created.
class CreationProbe : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

private:
    void OnComponentCreated() override { creationOrder.push_back(Owner().Name()); }
};
} // namespace

class VorlaSDKManagerTest : public EngineTest
{
protected:
    VorlaSDKManagerTest()
    {
        RegisterSdkTypes();
        Engine::TypeRegistry::AddComponent<CreationProbe>("CreationProbe");
        creationOrder.clear();
        // The root creates no managers without settings, so they have to be in place before
        // PlaceRoot is called.
        VorlaSDKSettings::SetInstance(std::make_shared<VorlaSDKSettings>());
        managers = std::make_shared<Engine::Template>();
    }

    Engine::SceneObject& ManagerTemplate(const std::string& name)
    {
        Engine::SceneObject& root = managers->CreateRoot(name + " template");
        root.AddComponent<CreationProbe>();
        return root;
    }

    /// A root under a parent, as a scene may place it, with a template for every manager.
    VorlaSDKManager& PlaceRoot()
    {
        Engine::SceneObject& parent = MakeObject("Parent");
        Engine::SceneObject& object = Engine::SceneObject::Create("VorlaSDK", &parent);
        // The object is inactive while the component is added and the templates are assigned, so
        // the root's creation step waits for the activation at the end. On an active object it
        // would run with the template pointers still unset.
        object.SetActive(false);
        auto& root = object.AddComponent<VorlaSDKManager>();
        root.abTestManager = &ManagerTemplate("ab");
        root.privacyManager = &ManagerTemplate("privacy");
        root.analyticsManager = &ManagerTemplate("analytics");
        root.adsManager = &ManagerTemplate("ads");
        root.ratingManager = &ManagerTemplate("rating");
        root.cloudServiceManager = &ManagerTemplate("cloud");
        object.SetActive(true);
        return root;
    }

    // Owns the template objects that the root refers to by plain pointer, so it has to live as
    // long as the roots do.
    std::shared_ptr<Engine::Template> managers;
};

TEST_F(VorlaSDKManagerTest, TheRootDetachesItselfAndMakesItsManagersInOrder)
{
    VorlaSDKManager& root = PlaceRoot();

    EXPECT_EQ(VorlaSDKManager::Instance(), &root);
    EXPECT_EQ(root.Owner().Parent(), nullptr);
    EXPECT_TRUE(Engine::Scenes::IsKeptAcrossLoads(root.Owner()));
    // The names still end in "(Clone)", whereas the children listed further down have their final
    // names, so the probes ran before the root renamed the clones.
    EXPECT_EQ(creationOrder,
              (std::vector<std::string>{"ab template(Clone)", "privacy template(Clone)", "analytics template(Clone)",
                                        "ads template(Clone)", "rating template(Clone)", "cloud template(Clone)"}))
        << "each child's creation runs during the root's, the A/B test first";

    std::vector<std::string> children;
    for (const Engine::SceneObject* child : root.Owner().Children())
        children.push_back(child->Name());
    EXPECT_EQ(children, (std::vector<std::string>{"VorlaABTestManager", "VorlaPrivacyManager", "VorlaAnalyticsManager",
                                                  "VorlaAdsManager", "VorlaRatingManager", "CloudServiceManager"}));
}

TEST_F(VorlaSDKManagerTest, ASecondRootTakesItsWholeObjectAndLeavesTheFirstAlone)
{
    VorlaSDKManager& first = PlaceRoot();
    // Forgets the first root's six entries, so that an empty list later proves the second root
    // cloned nothing.
    creationOrder.clear();
    VorlaSDKManager& second = PlaceRoot();

    // Checked before the next frame, while the second object is marked for destruction but its
    // reference can still be used.
    EXPECT_TRUE(second.Owner().IsBeingDestroyed());
    EXPECT_TRUE(creationOrder.empty());
    RunFrame();
    EXPECT_EQ(VorlaSDKManager::Instance(), &first);
    EXPECT_EQ(first.Owner().ChildCount(), 6U);
}

TEST_F(VorlaSDKManagerTest, WithoutSettingsNothingIsCreated)
{
    // Takes away the settings that the fixture's constructor installed.
    VorlaSDKSettings::SetInstance(nullptr);
    VorlaSDKManager& root = PlaceRoot();
    EXPECT_EQ(root.Owner().ChildCount(), 0U);
}
