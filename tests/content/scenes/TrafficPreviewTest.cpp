/*
 * Runs the baked traffic scene with animation and checks it from the ride's view and from close
 * up: the number of triangles, the life of the hit effects, a rider's feet on the pedals, and the
 * change from full to lighter models. Objects are found by the start of their names, and most
 * pictures come from moving the main camera, drawing a frame and keeping it under the shot's name.
 * The test of lighter models draws the same still view twice, with and without them, and compares
 * the pixels inside the object's box on the screen.
 */
#include "content/scenes/TrafficPreview.h"

#include "content/effects/ContactParticles.h"
#include "content/shapes/Pieces.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/content/BakedSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace
{
/// The baked traffic preview, run and drawn offscreen as the game would, from the ride's view and close up; each
/// view is kept as a PNG under KERBSIDE_SHOTS.
class TrafficPreviewTest : public BakedSceneTest
{
protected:
    void SetUp() override
    {
        BakedSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The system joins before the scene opens, and only when the base setup has succeeded.
        App().AddSystem(animation);
        OpenScene("TrafficPreview");
    }

    void TearDown() override
    {
        // The system is a member of this fixture, so it has to leave the app before the fixture is
        // destroyed.
        App().RemoveSystem(animation);
        BakedSceneTest::TearDown();
    }

    AnimationSystem animation;

    // Matches the start of a name, so "Building 1" would also find a "Building 12". The result
    // keeps the scene's order and is empty when nothing matches, which callers that take front()
    // check first.
    static std::vector<SceneObject*> AllNamed(std::string_view prefix)
    {
        std::vector<SceneObject*> found;
        for (SceneObject* object : Scenes::ActiveScene().Get()->AllObjects())
            if (object->Name().starts_with(prefix))
                found.push_back(object);
        return found;
    }

    // The camera stays where this puts it, field of view included, for the frames that follow. The
    // eye and the target must differ, or there is no direction to look in.
    std::vector<Color32> ViewFrom(Vector3 eye, Vector3 target, const std::string& shot, float fieldOfView = 50)
    {
        Camera& camera = *Camera::Main();
        camera.fieldOfView = fieldOfView;
        camera.Owner().SetPosition(eye);
        camera.Owner().SetRotation(LookRotation(target - eye));
        std::vector<Color32> pixels = Frame();
        Keep(pixels, shot + ".png");
        return pixels;
    }
};
} // namespace

TEST_F(TrafficPreviewTest, TheRideViewOfABusyStreetStaysWithinItsTriangles)
{
    std::vector<Color32> pixels = Frame();
    Keep(pixels, "traffic-ride.png");
    // Read straight after the ride's frame, whose numbers these are.
    const FrameStats stats = Graphics::LastFrame();
    // Triangles drawn for shadows are taken off both limits: 90000 in all with 30000 for shadows
    // counts as 60000 and passes. The lower limit catches a street that is all but empty, which
    // would meet the upper one easily.
    EXPECT_GT(stats.triangles - stats.shadowTriangles, 10000) << "the street and its traffic are drawn";
    EXPECT_LT(stats.triangles - stats.shadowTriangles, 70000);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(TrafficPreviewTest, CloseUps)
{
    // Each kind of thing once, from its front and a little to the side.
    for (const char* kind : {"Pedestrian TealTee", "Pedestrian VioletCoat", "Pedestrian SunPolo",
                             "Pedestrian LeafDress", "Pedestrian CoralHoodie", "Pedestrian RoseJacket", "Hatchback",
                             "Sedan", "Van", "Pickup", "Moto", "Bus", "Flock Rider"})
    {
        const std::vector<SceneObject*> found = AllNamed(kind);
        ASSERT_FALSE(found.empty()) << kind;
        const SceneObject& thing = *found.front();
        const bool person = std::string_view(kind).starts_with("Pedestrian");
        // A string_view compares the characters; == on the bare pointers would compare addresses.
        const std::string_view name = kind;
        const float away = person                                    ? 3.2f
                           : name == "Bus"                           ? 15.0f
                           : name == "Moto" || name == "Flock Rider" ? 4.5f
                                                                     : 9.0f;
        const Vector3 middle = thing.Position() + Vector3{0, person ? 0.9f : 1.0f, 0};
        // The direction is in the object's own frame, so the eye is in front of it whichever way
        // it faces. Normalising makes `away` the true distance: for a person at 3.2 the offset is
        // about (1.8, 0.64, 2.57).
        const Vector3 eye = middle + thing.TransformDirection(Normalized(Vector3{0.7f, 0.25f, 1})) * away;
        ViewFrom(eye, middle, std::string("traffic-") + kind, 45);
    }
    // Most of the street shots are placed relative to the rider's z, so they move along with it.
    constexpr float riderZ = Content::TrafficPreviewView::RiderZ;
    ViewFrom({10.5f, 2.2f, riderZ + 8}, {5.5f, 1, riderZ + 15}, "traffic-car");
    ViewFrom({2.5f, 3.5f, riderZ + 14}, {0, 1.8f, riderZ + 24}, "traffic-bus", 60);
    ViewFrom({9.5f, 1.8f, riderZ + 31}, {6, 0.9f, riderZ + 36}, "traffic-moto");
    ViewFrom({5, 3.5f, 60}, {10, 3.5f, 74}, "traffic-lights", 60);
    std::vector<SceneObject*> lights = AllNamed("TrafficLight");
    for (std::size_t index = 0; index < lights.size(); ++index)
    {
        const SceneObject& light = *lights[index];
        const Vector3 middle = light.Position() + Vector3{0, 2.6f, 0};
        // The eye stands 6 units behind the light in the light's own frame and a little to its
        // left, and the index keeps each light's picture under its own name.
        ViewFrom(middle + light.TransformDirection({-2.5f, 0.6f, -6}), middle - light.Right() * 1.5f,
                 "traffic-light" + std::to_string(index), 50);
    }
    ViewFrom({8, 1.8f, 12}, {12.6f, 1, 18}, "traffic-people", 55);
    ViewFrom({6, 1.6f, riderZ + 1}, {5, 0.9f, riderZ + 7}, "traffic-flock", 60);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(TrafficPreviewTest, AHitThrowsSparksAndDustThatClearAway)
{
    const Vector3 contact{4.8f, 0.8f, 21.6f}; ///< On the rear bumper of the car ahead of the rider.
    for (const char* path : {Content::HitBurstTemplate, Content::KerbKnockTemplate})
    {
        SCOPED_TRACE(path);
        SceneObject& burst = Instantiate(*Assets::Load<Template>(path)->Root(), contact, QuaternionIdentity);
        // Taken while the burst lives, and turns false once it is destroyed. After the longer run
        // below only this may be asked, not `burst` itself.
        const Ref<SceneObject> alive(&burst);
        // Long enough for particles to be thrown and short enough that they are still there to
        // count and to draw.
        RunSeconds(0.12);
        int particles = 0;
        // An effect may spread its particles over several systems in its children, so the counts
        // are added up.
        for (const ParticleSystem* system : burst.GetComponentsInChildren<ParticleSystem>())
            particles += system->ParticleCount();
        EXPECT_GT(particles, 10);
        ViewFrom(contact + Vector3{1.5f, 1.2f, -3.5f}, contact, std::string("traffic-") + burst.Name(), 50);
        RunSeconds(2);
        EXPECT_FALSE(alive) << "gone once its last particle has died";
    }
}

TEST_F(TrafficPreviewTest, AFlockRiderKeepsItsFeetOnThePedalsAsItRides)
{
    std::vector<SceneObject*> riders = AllNamed("Flock Rider");
    ASSERT_FALSE(riders.empty());
    SceneObject& rider = *riders.front();
    for (int frame = 0; frame < 30; ++frame)
    {
        // The test moves the rider itself, 0.2 a frame and 6 over the loop. The move comes before
        // the frame, so the feet are measured after the animation has answered it.
        rider.SetPosition(rider.Position() + Vector3{0, 0, 0.2f});
        RunFrame();
        for (const char* side : {"Right", "Left"})
        {
            const SceneObject* foot = Content::Pieces::Named(rider, std::string(side) + "Foot");
            const SceneObject* target = Content::Pieces::Named(rider, std::string(side) + "FootTarget");
            ASSERT_NE(foot, nullptr);
            ASSERT_NE(target, nullptr);
            // Checked in each frame for both feet, so a slip in one part of the pedals' turn is
            // not missed.
            EXPECT_LT(Distance(foot->Position(), target->Position()), 0.05f) << side << " foot, frame " << frame;
        }
    }
}

TEST_F(TrafficPreviewTest, FromJustPastTheirSwitchPeopleAndVehiclesLookAsTheyDoInFull)
{
    struct Case
    {
        const char* kind;
        float metres; ///< A little past where the far model takes over.
    };
    // Still, so that the two frames differ only in what they draw.
    for (Behaviour* behaviour : Scenes::FindObjectsOfType<Behaviour>())
        behaviour->SetEnabled(false);
    for (Animator* animator : Scenes::FindObjectsOfType<Animator>())
        animator->SetEnabled(false);
    for (NavMeshAgent* agent : Scenes::FindObjectsOfType<NavMeshAgent>())
        agent->SetEnabled(false);
    for (const auto [kind, metres] :
         {Case{"Pedestrian TealTee", 42}, Case{"Pedestrian LeafDress", 42}, Case{"Flock Rider", 17},
          Case{"Hatchback", 47}, Case{"Moto", 47}, Case{"Building 7", 72}, Case{"Building 1", 72}})
    {
        SCOPED_TRACE(kind);
        const std::vector<SceneObject*> found = AllNamed(kind);
        ASSERT_FALSE(found.empty());
        const Vector3 at = found.front()->Position() + Vector3{0, 1, 0};
        // Nearly all of the distance lies along z: for 42 metres the eye is sqrt(1.5² + 2² + 42²),
        // or about 42.07, from the target, so it stays past the switch.
        const Vector3 eye = at + Vector3{1.5f, 2, -metres};
        const std::vector<Color32> far = ViewFrom(eye, at, std::string("far-") + kind, 60);
        // Levels are asked for after the far view has been drawn. Level 0 is the full model, and
        // one renderer above it is enough; without this check two identical full views would pass.
        int switched = 0;
        for (const SkinnedMeshRenderer* skin : found.front()->GetComponentsInChildren<SkinnedMeshRenderer>())
            switched += skin->LodLevel(DrawPass::View) > 0 ? 1 : 0;
        for (const MeshRenderer* mesh : found.front()->GetComponentsInChildren<MeshRenderer>())
            switched += mesh->LodLevel(DrawPass::View) > 0 ? 1 : 0;
        EXPECT_GT(switched, 0) << "a lighter model is drawn";

        // The same view with this one in full.
        std::vector<std::pair<MeshRenderer*, std::vector<MeshLod>>> meshes;
        std::vector<std::pair<SkinnedMeshRenderer*, std::vector<MeshLod>>> skins;
        // The exchange hands the list over and leaves the renderer with an empty one, so it has no
        // lighter model to pick in the next view.
        for (MeshRenderer* renderer : found.front()->GetComponentsInChildren<MeshRenderer>())
            meshes.emplace_back(renderer, std::exchange(renderer->lods, {}));
        for (SkinnedMeshRenderer* renderer : found.front()->GetComponentsInChildren<SkinnedMeshRenderer>())
            skins.emplace_back(renderer, std::exchange(renderer->lods, {}));
        const std::vector<Color32> full = ViewFrom(eye, at, std::string("full-") + kind, 60);
        // The lists go back before the checks below, so the kinds that follow are drawn among
        // complete neighbours.
        for (auto& [renderer, lods] : meshes)
            renderer->lods = std::move(lods);
        for (auto& [renderer, lods] : skins)
            renderer->lods = std::move(lods);

        // Where the thing shows on the screen: its renderers' boxes, bent as the world bends.
        Bounds box(at, {});
        // The box starts as the single point `at` and grows to hold every renderer below the
        // object.
        for (const Renderer* renderer : found.front()->GetComponentsInChildren<Renderer>())
            box.Encapsulate(renderer->WorldBounds());
        const WorldBendController* bend = WorldBendController::Active();
        // The limits start inside out, so the first corner replaces all four.
        float left = 1e9f;
        float bottom = 1e9f;
        float right = -1e9f;
        float top = -1e9f;
        for (int corner = 0; corner < 8; ++corner)
        {
            // The three bits of the corner's number pick the low or high side of x, y and z:
            // corner 5 is binary 101, which gives high x, low y and high z.
            const Vector3 point{corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                                corner & 4 ? box.Max().z : box.Min().z};
            // Without an active bend the corner is projected as it stands.
            const Vector3 screen = Camera::Main()->WorldToScreenPoint(bend ? bend->BentPosition(point) : point);
            left = std::min(left, screen.x);
            bottom = std::min(bottom, screen.y);
            right = std::max(right, screen.x);
            top = std::max(top, screen.y);
        }
        // A pixel of it that changes by more than a shade is one that a player could catch in the switch.
        constexpr int Shade = 40;
        int changed = 0;
        int pixels = 0;
        // The box is cut to the frame, last row and column included: in a frame 270 wide, a left
        // of -12.4 starts at 0 and a right of 300 ends at 269. A box wholly off the screen leaves
        // no pixels, and the check of their number then fails.
        for (int y = std::max(0, static_cast<int>(bottom)); y <= std::min(height - 1, static_cast<int>(top)); ++y)
        {
            for (int x = std::max(0, static_cast<int>(left)); x <= std::min(width - 1, static_cast<int>(right)); ++x)
            {
                const Color32 a = PixelAt(far, x, y);
                const Color32 b = PixelAt(full, x, y);
                ++pixels;
                // The largest change in one channel decides, not the sum: 30 in all three channels
                // does not count, while 45 in red alone does.
                changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > Shade ? 1 : 0;
            }
        }
        EXPECT_GT(pixels, 100) << "it is in view";
        // At most one pixel in fifty may change, so 2600 pixels allow 52. The share is of the
        // whole box, including what shows of the street around the object.
        EXPECT_LE(changed, pixels / 50) << "of " << pixels << " pixels";
    }
}
