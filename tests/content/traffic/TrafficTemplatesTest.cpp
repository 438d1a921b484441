/*
 * Loads the templates for vehicles, the traffic light, contact particles and score texts, and
 * checks the names, sizes, layers and components they carry. Tests that cover vehicles walk the
 * list from Vehicles(), load each template by path and inspect its object tree; Wheels and
 * Triangles gather what they need from that tree. The loaded template is held in a local for as
 * long as pointers into its tree are used. An assertion that fails inside a loop ends the whole
 * test, while a failed expectation lets the remaining templates be checked.
 */
#include "content/effects/ContactParticles.h"
#include "content/shapes/Pieces.h"
#include "content/traffic/TrafficLights.h"
#include "content/traffic/Vehicles.h"
#include "content/ui/ScoreTexts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "tests/content/ContentTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace Engine;
namespace Traffic = Content::Traffic;
using Content::Pieces::Named;

namespace
{
/// The traffic's templates as the bake writes them, read back as the level builder and the traffic read them.
class TrafficTemplatesTest : public BakedContentTest
{
protected:
    static std::vector<std::string> Vehicles()
    {
        // Joins cars, buses and motos into one list, so a test that loops over it covers the three
        // kinds. The path is all that tells them apart afterwards.
        std::vector<std::string> all = Traffic::CarTemplates();
        for (const auto& list : {Traffic::BusTemplates(), Traffic::MotoTemplates()})
            all.insert(all.end(), list.begin(), list.end());
        return all;
    }

    static std::vector<SceneObject*> Wheels(const SceneObject& root)
    {
        std::vector<SceneObject*> wheels;
        // Looks at direct children only and matches the end of the name, so a wheel nested deeper
        // or named otherwise drops out of the checks built on this.
        for (SceneObject* child : root.Children())
            if (child->Name().ends_with("Wheel"))
                wheels.push_back(child);
        return wheels;
    }

    /// Triangles drawn by the renderers of the template that are seen, or by those that cast its shadow.
    static int Triangles(const SceneObject& root, bool casters = false)
    {
        int count = 0;
        for (const auto* renderer : root.GetComponentsInChildren<MeshRenderer>())
        {
            // A renderer that is both drawn and casts a shadow counts in either total. ShadowsOnly
            // drops out of the seen count and Off out of the caster count: a body of 600 triangles
            // set to Off beside an outline of 100 set to ShadowsOnly gives 600 seen and 100
            // casting.
            const bool seen = renderer->shadowCastingMode != ShadowCastingMode::ShadowsOnly;
            const bool casts = renderer->shadowCastingMode != ShadowCastingMode::Off;
            if (renderer->mesh && (casters ? casts : seen))
                count += renderer->mesh->TriangleCount();
        }
        return count;
    }
};
} // namespace

TEST_F(TrafficTemplatesTest, EveryVehicleIsAnObstacleTaggedAsAVehicleWithABodyThatCanDipAndWheelsThatTurn)
{
    // An empty list would let the loop below pass without looking at a single vehicle of that
    // kind.
    ASSERT_GE(Traffic::CarTemplates().size(), 4u);
    ASSERT_FALSE(Traffic::BusTemplates().empty());
    ASSERT_FALSE(Traffic::MotoTemplates().empty());
    for (const std::string& path : Vehicles())
    {
        SCOPED_TRACE(path);
        const auto vehicle = Load(path);
        ASSERT_NE(vehicle, nullptr);
        const SceneObject& root = *vehicle->Root();
        EXPECT_EQ(root.Layer(), 10) << "the vehicles' layer, which the lane and crossing probes cast on";
        EXPECT_EQ(LayerMask::LayerToName(root.Layer()), "Obstacle");
        EXPECT_EQ(root.Tag(), "Vehicule");
        const auto* collider = root.GetComponent<BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->IsTrigger());

        const auto* animator = root.GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->controller, nullptr);
        // The result is an index, so 0 is a valid answer and only a negative one fails.
        EXPECT_GE(animator->controller->FindParameter("Start_Braking"), 0);

        const SceneObject* body = root.Find("Body");
        ASSERT_NE(body, nullptr);
        const auto* bodyRenderer = body->GetComponent<MeshRenderer>();
        ASSERT_NE(bodyRenderer, nullptr);
        // The car measures its front and rear from the body's bounds: they reach the ends of the vehicle.
        EXPECT_GT(bodyRenderer->WorldBounds().Size().z, collider->Size().z - 0.3f);

        const std::vector<SceneObject*> wheels = Wheels(root);
        EXPECT_GE(wheels.size(), 2u);
        for (const SceneObject* wheel : wheels)
        {
            EXPECT_NE(wheel->GetComponent<MeshRenderer>(), nullptr) << wheel->Name();
            EXPECT_LT(Angle(wheel->LocalRotation(), QuaternionIdentity), 0.01f) << "turns about its own x: the axle";
            // With no rotation of its own the wheel has its axle along x, so its bounds must be
            // narrower in x than they are high.
            const Bounds box = wheel->GetComponent<MeshRenderer>()->WorldBounds();
            EXPECT_LT(box.Size().x, box.Size().y) << wheel->Name() << " stands on its tread";
        }
    }
}

TEST_F(TrafficTemplatesTest, WheelsAndPostsStandOnTheGroundAndNothingHangsBelowIt)
{
    for (const std::string& path : Vehicles())
    {
        SCOPED_TRACE(path);
        const auto vehicle = Load(path);
        const SceneObject& root = *vehicle->Root();
        for (const SceneObject* wheel : Wheels(root))
            EXPECT_NEAR(wheel->GetComponent<MeshRenderer>()->WorldBounds().Min().y, 0, 0.005f) << wheel->Name();
        const Bounds body = root.Find("Body")->GetComponent<MeshRenderer>()->WorldBounds();
        EXPECT_GT(body.Min().y, 0.1f) << "the body clears the road";
        // The underside of the box is its centre less half its height: a box 1.5 high has to be
        // centred at 0.75 to rest on the ground.
        EXPECT_NEAR(root.GetComponent<BoxCollider>()->Center().y - root.GetComponent<BoxCollider>()->Size().y / 2, 0,
                    0.01f);
    }
    const auto light = Load(Traffic::TrafficLightTemplate);
    for (const char* version : {Traffic::LegacyVersion, Traffic::SmallVersion, Traffic::BigVersion})
    {
        // The models sit under Meshes and not directly under the root, so they are looked up with
        // Named from the top of the tree.
        const SceneObject* model = Named(*light->Root(), version);
        ASSERT_NE(model, nullptr) << version;
        EXPECT_NEAR(model->GetComponent<MeshRenderer>()->WorldBounds().Min().y, 0, 0.005f) << version;
    }
}

TEST_F(TrafficTemplatesTest, VehiclesSideBySideInTwoLanesLeaveATightGapForTheBicycle)
{
    constexpr float bicycleWidth = 0.7f; ///< Bars and elbows.
    for (const std::string& path : Vehicles())
    {
        SCOPED_TRACE(path);
        const auto vehicle = Load(path);
        const float width = vehicle->Root()->GetComponent<BoxCollider>()->Size().x;
        // Two vehicles centred in neighbouring lanes each leave half of this on their side, so the
        // gap is one lane less one width. The limits below come to 2.8 and 3.85: in a lane 5 wide,
        // a vehicle 2 wide would leave 3 and pass, and one 2.5 wide would leave 2.5 and fail.
        const float gap = Traffic::LaneWidth - width;
        // Motos are recognised by their path, held to a width limit and spared the gap limits.
        if (path.find("Moto") != std::string::npos)
        {
            EXPECT_LT(width, 1.2f);
            continue;
        }
        EXPECT_GT(gap, bicycleWidth * 4) << "room to ride through";
        EXPECT_LT(gap, bicycleWidth * 5.5f) << "but only just";
    }
}

TEST_F(TrafficTemplatesTest, TheBrakingClipTipsTheBodyOntoItsNoseAndSettlesBack)
{
    const auto controller = Assets::Load<AnimatorController>(Traffic::VehicleAnimator);
    ASSERT_NE(controller, nullptr);
    const int braking = controller->FindState(0, "Braking");
    ASSERT_GE(braking, 0);
    const AnimatorState& state = controller->layers[0].states[static_cast<std::size_t>(braking)];
    ASSERT_NE(state.clip, nullptr);
    EXPECT_FLOAT_EQ(state.clip->length, Traffic::BrakingSeconds);
    // A looping clip would dip the body again and again for one trigger.
    EXPECT_FALSE(state.Loops());
    bool pitches = false;
    for (const ClipCurve& curve : state.clip->curves)
    {
        EXPECT_EQ(curve.path, "Body");
        // Both ends of each curve are at 0, so the body does not jump when the state is entered or
        // left.
        EXPECT_NEAR(curve.curve.Evaluate(0), 0, 1e-4f);
        EXPECT_NEAR(curve.curve.Evaluate(state.clip->length), 0, 1e-4f) << "back at rest";
        // The pitch is sampled a quarter of the way in, when it has to be above 1. Curves for
        // other properties leave the flag alone, so a clip with no EulerX curve fails.
        if (curve.property == ClipProperty::EulerX)
            pitches = curve.curve.Evaluate(state.clip->length / 4) > 1;
    }
    EXPECT_TRUE(pitches) << "a positive pitch puts the nose down";
    // Braking plays once and returns to driving, where the next trigger finds it.
    ASSERT_FALSE(state.transitions.empty());
    EXPECT_EQ(state.transitions.front().destination, "Driving");
}

TEST_F(TrafficTemplatesTest, TheTrafficLightHasThreeModelsWithLampsOfEachColourSwitchedOff)
{
    const auto light = Load(Traffic::TrafficLightTemplate);
    const SceneObject& root = *light->Root();
    EXPECT_EQ(LayerMask::LayerToName(root.Layer()), "TrafficLights");
    ASSERT_NE(root.GetComponent<BoxCollider>(), nullptr);
    const SceneObject* meshes = root.Find("Meshes");
    ASSERT_NE(meshes, nullptr);
    // What to expect of a model: whether it is active in the template, and how many of its heads
    // carry each lamp. One of the three is active.
    struct Case
    {
        const char* version;
        bool shown;
        int heads;
    };
    for (const auto [version, shown, heads] :
         {Case{Traffic::LegacyVersion, false, 1}, Case{Traffic::SmallVersion, true, 1},
          Case{Traffic::BigVersion, false, 2}})
    {
        SCOPED_TRACE(version);
        const SceneObject* model = meshes->Find(version);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->ActiveSelf(), shown);
        for (const char* lamp : {Traffic::RedLamp, Traffic::OrangeLamp, Traffic::GreenLamp})
        {
            int count = 0;
            for (const SceneObject* head : model->Children())
            {
                // Children without this lamp are passed over, so a model may have other parts; the
                // count after the loop catches a lamp that is missing. Find has to reach inactive
                // objects, since the lamps start switched off.
                if (const SceneObject* found = head->Find(lamp))
                {
                    ++count;
                    EXPECT_FALSE(found->ActiveSelf()) << lamp << " starts off";
                    const auto* renderer = found->GetComponent<MeshRenderer>();
                    ASSERT_NE(renderer, nullptr);
                    EXPECT_EQ(renderer->sharedMaterials.front()->ShaderName(), "Unlit") << "glows by day";
                }
            }
            EXPECT_EQ(count, heads) << lamp;
        }
        // The limit grows with the heads: below 550 triangles for a model with one, below 850 for
        // the model with two.
        EXPECT_LT(Triangles(*model), 250 + heads * 300) << "four to a junction";
    }
    const SceneObject* probe = root.Find("Car Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetComponent<Collider>(), nullptr) << "the probe's box is a query, not a collider";
    // The probe has no collider to hold its size, so the scale of the object gives the width of
    // the query.
    EXPECT_GT(probe->LocalScale().x, 18) << "across a road of three lanes at least";
    EXPECT_LT(probe->LocalPosition().x, 0) << "over the road, which lies to the light's left";
}

TEST_F(TrafficTemplatesTest, VehiclesKeepToTheirTriangleBudgets)
{
    // Sixty vehicles and thirty pedestrians in a busy level: about a third in view at once, beside a street
    // that takes most of the frame's 70,000.
    for (const std::string& path : Vehicles())
    {
        SCOPED_TRACE(path);
        const auto vehicle = Load(path);
        // Buses and motos share the larger limit of 950; the cars have 750.
        const int limit = path.find("Bus") != std::string::npos || path.find("Moto") != std::string::npos ? 950 : 750;
        EXPECT_LT(Triangles(*vehicle->Root()), limit);
        // The shadow map's texels are coarser than the trim: a block of the outline casts the shadow.
        EXPECT_GT(Triangles(*vehicle->Root(), true), 0);
        // The division is between integers and the comparison strict: a vehicle with 700 visible
        // triangles may cast its shadow with 232 at most, as 700 / 3 gives 233. If the visible
        // meshes cast the shadow themselves, the two totals would be alike and this would fail.
        EXPECT_LT(Triangles(*vehicle->Root(), true), Triangles(*vehicle->Root()) / 3);
    }
}

TEST_F(TrafficTemplatesTest, ContactParticlesPlayOnceAndClearThemselvesAway)
{
    for (const char* path : {Content::HitBurstTemplate, Content::KerbKnockTemplate})
    {
        SCOPED_TRACE(path);
        const auto effect = Load(path);
        const auto systems = effect->Root()->GetComponentsInChildren<ParticleSystem>();
        ASSERT_GE(systems.size(), 2u);
        // The lifetime is a range and y its upper end, so this is the longest a particle of the
        // root lives.
        const float rootLife = effect->Root()->GetComponent<ParticleSystem>()->lifetime.y;
        for (const ParticleSystem* system : systems)
        {
            // These settings work together: the effect starts by itself, comes to an end because
            // it does not loop, and that end is what sets off Destroy. A looping system would stay
            // in the level.
            EXPECT_FALSE(system->looping);
            EXPECT_TRUE(system->playOnAwake);
            EXPECT_EQ(system->stopAction, ParticleStopAction::Destroy);
            ASSERT_FALSE(system->bursts.empty());
            EXPECT_GT(system->bursts.front().count, 0);
            EXPECT_LT(system->colorAtDeath.a, 0.01f) << "fades out rather than pops";
            // The root takes its children with it, so it lives the longest.
            EXPECT_LE(system->lifetime.y, rootLife);
        }
    }
}

TEST_F(TrafficTemplatesTest, TheStreakTextStartsEmptyWithAShineAndLeavesTheDissolveToTheScoreKeeper)
{
    const auto streak = Load(Content::Ui::StreakTextTemplate);
    const SceneObject& root = *streak->Root();
    const auto* text = root.GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "");
    EXPECT_GT(text->outlineWidth, 0);
    const auto* shine = root.GetComponent<ShineEffect>();
    ASSERT_NE(shine, nullptr);
    EXPECT_FALSE(shine->playOnEnable) << "the display plays it when the multiplier changes";
    EXPECT_EQ(root.GetComponent<DissolveEffect>(), nullptr) << "one already there reads as a fade in progress";

    const auto display = Load(Content::Ui::ScoreDisplayTemplate);
    // Objects are found by their names, so renaming Total Score or Streaks in the template fails
    // here.
    const SceneObject* total = Named(*display->Root(), "Total Score");
    ASSERT_NE(total, nullptr);
    ASSERT_NE(total->GetComponent<Text>(), nullptr);
    EXPECT_NE(Named(*display->Root(), "Streaks"), nullptr);
}
