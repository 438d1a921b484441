/*
 * Checks which contacts and trigger events reach the listeners on colliders and bodies, and what
 * those events carry. Each test builds a few objects, attaches a ContactRecorder to those whose
 * events matter, moves them by transform or lets them fall, and then counts what was recorded.
 * Events arrive while frames run, so a change to the world is followed by RunFrame, RunFrames or
 * RunSeconds before the recorders are read. The counts matter as much as the contents, since one
 * touch must give one beginning and one end.
 */
#include "engine/core/Failure.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace Engine;

class ContactTest : public PhysicsTest
{
protected:
    /// A kinematic box that the test moves by its transform, as the rider is.
    static RigidBody& KinematicBox(const Vector3& position)
    {
        SceneObject& object = MakeObject("Rider");
        object.SetPosition(position);
        object.AddComponent<BoxCollider>();
        auto& body = object.AddComponent<RigidBody>();
        body.SetIsKinematic(true);
        return body;
    }

    /// Moves an object along x a little each frame until its recorder hears of a contact, for at most a second.
    void RideUntilContact(SceneObject& object, const ContactRecorder& recorder, float step)
    {
        // Sixty frames bound the ride, so the step has to be large enough to arrive. At 0.05 a
        // frame the rider covers up to 3 m, and the pole's near face at x = 1.9 meets its front
        // after about 1.4 m. Either a contact or a trigger entry ends the ride.
        for (int frame = 0; frame < 60 && recorder.begins.empty() && recorder.entered.empty(); ++frame)
        {
            object.Translate({step, 0, 0}, true);
            RunFrame();
        }
    }
};

TEST_F(ContactTest, KinematicBodyHearsOfAStaticPoleWithTheNormalTowardItself)
{
    BoxCollider& pole = StaticBox("Pole", {2, 0.5f, 0}, {0.2f, 3, 0.2f});
    RigidBody& rider = KinematicBox({0, 0.5f, 0});
    auto& riderHeard = rider.Owner().AddComponent<ContactRecorder>();
    auto& poleHeard = pole.Owner().AddComponent<ContactRecorder>();

    RideUntilContact(rider.Owner(), riderHeard, 0.05f);

    ASSERT_EQ(riderHeard.begins.size(), 1u);
    const Contact& contact = riderHeard.begins[0];
    EXPECT_EQ(contact.collider, Ref<Collider>(pole));
    // The pole is a collider without a body, so the collider is set and the body is null.
    EXPECT_EQ(contact.rigidBody, nullptr);
    EXPECT_EQ(contact.Object(), &pole.Owner());
    // The velocity is that of the other object as seen from the listener. The rider moves toward
    // +x and the pole stands still, so x is negative.
    EXPECT_LT(contact.relativeVelocity.x, 0) << "the pole comes at the rider";
    ASSERT_FALSE(contact.points.empty());
    for (const ContactPoint& point : contact.points)
    {
        // The normal points toward the one who hears of the contact. The rider is on the pole's -x
        // side and gets -1, while the pole gets +1 for the same touch.
        EXPECT_NEAR(point.normal.x, -1, 1e-3f);
        EXPECT_EQ(point.thisCollider, Ref<Collider>(rider.GetComponent<Collider>()));
    }

    ASSERT_EQ(poleHeard.begins.size(), 1u);
    EXPECT_EQ(poleHeard.begins[0].rigidBody, Ref<RigidBody>(rider));
    EXPECT_NEAR(poleHeard.begins[0].points.at(0).normal.x, 1, 1e-3f);
    EXPECT_NEAR(rider.Owner().Position().y, 0.5f, 1e-6f) << "physics does not move a kinematic body";

    // The rider is set well clear of the pole, and the frames after it let physics notice the
    // separation.
    rider.Owner().SetPosition({-2, 0.5f, 0});
    RunFrames(3);

    ASSERT_EQ(riderHeard.ends.size(), 1u);
    EXPECT_EQ(riderHeard.ends[0].collider, Ref<Collider>(pole));
    // An ended contact still names the collider but has no points, so a listener must not read one
    // from it.
    EXPECT_TRUE(riderHeard.ends[0].points.empty());
    EXPECT_EQ(poleHeard.ends.size(), 1u);
    EXPECT_EQ(riderHeard.begins.size(), 1u) << "one beginning for the whole touch";
}

TEST_F(ContactTest, KinematicBodiesHearOfEachOther)
{
    RigidBody& rider = KinematicBox({0, 0.5f, 0});
    RigidBody& car = KinematicBox({3, 0.5f, 0});
    auto& riderHeard = rider.Owner().AddComponent<ContactRecorder>();
    auto& carHeard = car.Owner().AddComponent<ContactRecorder>();

    RideUntilContact(rider.Owner(), riderHeard, 0.1f);

    ASSERT_EQ(riderHeard.begins.size(), 1u);
    EXPECT_EQ(riderHeard.begins[0].rigidBody, Ref<RigidBody>(car));
    ASSERT_EQ(carHeard.begins.size(), 1u);
    EXPECT_NEAR(carHeard.begins[0].points.at(0).normal.x, 1, 1e-3f);
}

TEST_F(ContactTest, TriggerTellsBothSidesOfEnteringAndLeaving)
{
    BoxCollider& gate = StaticBox("Gate", {2, 0.5f, 0}, {1, 3, 3});
    gate.SetIsTrigger(true);
    RigidBody& rider = KinematicBox({0, 0.5f, 0});
    auto& riderHeard = rider.Owner().AddComponent<ContactRecorder>();
    auto& gateHeard = gate.Owner().AddComponent<ContactRecorder>();

    // The gate spans x = 1.5 to 2.5 and the rider is 1 m wide, so at 0.1 a frame it enters near x
    // = 1 and is out again past x = 3. Sixty frames carry it to x = 6, beyond both.
    for (int frame = 0; frame < 60; ++frame)
    {
        rider.Owner().Translate({0.1f, 0, 0}, true);
        RunFrame();
    }

    ASSERT_EQ(riderHeard.entered.size(), 1u);
    EXPECT_EQ(riderHeard.entered[0], Ref<Collider>(gate));
    ASSERT_EQ(riderHeard.exited.size(), 1u);
    EXPECT_EQ(riderHeard.exited[0], Ref<Collider>(gate));
    ASSERT_EQ(gateHeard.entered.size(), 1u);
    EXPECT_EQ(gateHeard.entered[0], Ref<Collider>(rider.GetComponent<Collider>()));
    EXPECT_EQ(gateHeard.exited.size(), 1u);
    EXPECT_TRUE(riderHeard.begins.empty()) << "a trigger is no contact";
}

TEST_F(ContactTest, ATriggerHoldingABodyHearsOfEachOfItsCollidersComingAndGoingOnce)
{
    // A kinematic trigger, as the rider's dodge zone is, round a kinematic body of two boxes well inside it.
    SceneObject& zone = MakeObject("Zone");
    auto& trigger = zone.AddComponent<BoxCollider>();
    trigger.SetSize({4, 2, 2});
    trigger.SetIsTrigger(true);
    zone.AddComponent<RigidBody>().SetIsKinematic(true);
    auto& heard = zone.AddComponent<ContactRecorder>();
    SceneObject& rider = MakeObject("Rider");
    rider.AddComponent<RigidBody>().SetIsKinematic(true);
    // This collider remains inside the zone throughout, so the body as a whole does not leave. The
    // exit below has to be counted for each collider.
    SceneObject& stays = SceneObject::Create("Stays", &rider);
    stays.SetLocalPosition({-1, 0, 0});
    stays.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    SceneObject& leaves = SceneObject::Create("Leaves", &rider);
    leaves.SetLocalPosition({1, 0, 0});
    leaves.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});

    RunFrame();
    RunFrame();
    // There are two entries for one body, one for each of its colliders.
    ASSERT_EQ(heard.entered.size(), 2u);
    // Out through the zone's face, a centimetre a frame: well inside, near the face, across it and beyond.
    for (int frame = 0; frame < 200; ++frame)
    {
        // The zone's face is at x = 2 and the box reaches 0.25 to each side. It starts to cross at
        // 1.75, around frame 75, is outside after 2.25, around frame 125, and ends at 2.99. The
        // slow pass gives a flickering overlap many chances to report twice.
        leaves.SetLocalPosition({1 + 0.01f * static_cast<float>(frame), 0, 0});
        RunFrame();
    }
    EXPECT_EQ(heard.entered.size(), 2u) << "nothing came in twice";
    ASSERT_EQ(heard.exited.size(), 1u);
    EXPECT_EQ(heard.exited[0], Ref<Collider>(leaves.GetComponent<Collider>()));

    leaves.SetLocalPosition({0.5f, 0, 0});
    RunFrame();
    RunFrame();
    EXPECT_EQ(heard.entered.size(), 3u) << "back inside, it comes in again";
}

TEST_F(ContactTest, TriggerStopsNothing)
{
    Floor();
    StaticBox("Mist", {0, 2, 0}, {4, 1, 4}).SetIsTrigger(true);
    RigidBody& ball = Ball("Ball", {0, 4, 0});
    auto& heard = ball.Owner().AddComponent<ContactRecorder>();

    RunSeconds(3);

    EXPECT_NEAR(ball.Owner().Position().y, 0.5f, 0.05f) << "it fell through the trigger onto the floor";
    EXPECT_EQ(heard.entered.size(), 1u);
    EXPECT_EQ(heard.exited.size(), 1u);
    // The one beginning is the floor's; passing through the trigger adds none.
    EXPECT_EQ(heard.begins.size(), 1u);
}

TEST_F(ContactTest, BodyHearsOfWhatItsChildCollidersTouch)
{
    Floor();
    SceneObject& crate = MakeObject("Crate");
    crate.SetPosition({0, 2, 0});
    auto& body = crate.AddComponent<RigidBody>();
    SceneObject& lid = SceneObject::Create("Lid", &crate);
    lid.SetLocalPosition({0, 0.5f, 0});
    auto& lidBox = lid.AddComponent<BoxCollider>();
    SceneObject& base = SceneObject::Create("Base", &crate);
    base.SetLocalPosition({0, -0.5f, 0});
    auto& baseBox = base.AddComponent<BoxCollider>();
    auto& heard = crate.AddComponent<ContactRecorder>();
    auto& baseHeard = base.AddComponent<ContactRecorder>();

    EXPECT_EQ(lidBox.AttachedRigidBody(), &body);
    EXPECT_EQ(baseBox.AttachedRigidBody(), &body);
    RunSeconds(2);

    // The unit boxes sit half a metre above and below the crate's centre, so the base's underside
    // is 1 m below it and the crate comes to rest at y = 1.
    EXPECT_NEAR(crate.Position().y, 1, 0.05f) << "the base rests on the floor, the lid on the base";
    ASSERT_EQ(heard.begins.size(), 1u);
    // The listener on the body hears of the touch although the collider is on a child, and
    // thisCollider tells which child it was.
    EXPECT_EQ(heard.begins[0].points.at(0).thisCollider, Ref<Collider>(baseBox));
    EXPECT_NEAR(heard.begins[0].points.at(0).normal.y, 1, 1e-3f);
    // A listener on the touching collider's own object hears of the contact too, beside the one on
    // the body.
    EXPECT_EQ(baseHeard.begins.size(), 1u);
    // The search stays on the object itself: the crate above has a recorder, the lid has none.
    EXPECT_EQ(lid.GetComponent<ContactRecorder>(), nullptr);
}

TEST_F(ContactTest, ColliderBelongsToTheNearestBodyAbove)
{
    SceneObject& cart = MakeObject("Cart");
    auto& cartBody = cart.AddComponent<RigidBody>();
    SceneObject& wheel = SceneObject::Create("Wheel", &cart);
    auto& wheelBody = wheel.AddComponent<RigidBody>();
    SceneObject& tyre = SceneObject::Create("Tyre", &wheel);
    auto& tyreCollider = tyre.AddComponent<SphereCollider>();
    auto& standing = StaticBox("Post", {5, 0, 0}, {1, 1, 1});

    EXPECT_EQ(tyreCollider.AttachedRigidBody(), &wheelBody);
    EXPECT_EQ(standing.AttachedRigidBody(), nullptr);

    // A disabled body is passed over, and the collider then belongs to the next body up. Both
    // changes here show at once, without a frame in between.
    wheelBody.SetEnabled(false);
    EXPECT_EQ(tyreCollider.AttachedRigidBody(), &cartBody);
    tyre.SetParent(nullptr);
    EXPECT_EQ(tyreCollider.AttachedRigidBody(), nullptr);
}

TEST_F(ContactTest, LayersThatTheMatrixKeepsApartPassThrough)
{
    const int ghostLayer = 12;
    Floor(1, 8);
    Physics::IgnoreLayerCollision(ghostLayer, 8);
    RigidBody& ghost = Ball("Ghost", {-2, 2, 0});
    ghost.Owner().SetLayer(ghostLayer);
    RigidBody& stone = Ball("Stone", {2, 2, 0});
    auto& ghostHeard = ghost.Owner().AddComponent<ContactRecorder>();

    RunSeconds(1.5);

    // The pair was set as (12, 8) and is read as (8, 12), so the order of the layers does not
    // matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, ghostLayer));
    // The ghost has fallen through the floor, while the stone, on a layer still paired with the
    // floor's, rests on top of it.
    EXPECT_LT(ghost.Owner().Position().y, -1);
    EXPECT_TRUE(ghostHeard.begins.empty());
    EXPECT_NEAR(stone.Owner().Position().y, 0.5f, 0.05f);
}

namespace
{
class FailingListener : public Behaviour, public ContactListener
{
public:
    void OnContactBegin(const Contact&) override { Fail("no room for contacts"); }
};
} // namespace

TEST_F(ContactTest, FailingListenerIsReportedAndTheOthersStillHear)
{
    Floor();
    RigidBody& ball = Ball("Ball", {0, 1, 0});
    // The failing listener and the recorder share one object, so the same contact is told to both,
    // and the failure of one must not keep it from the other.
    ball.Owner().AddComponent<FailingListener>();
    auto& heard = ball.Owner().AddComponent<ContactRecorder>();

    RunSeconds(1);

    EXPECT_EQ(heard.begins.size(), 1u);
    ASSERT_EQ(Errors().size(), 1u);
    // The report names the listener's type, the callback, the object and the reason given to Fail.
    EXPECT_TRUE(Logged(LogLevel::Error, "FailingListener.OnContactBegin in Ball failed: no room for contacts"));
}

TEST_F(ContactTest, DisabledColliderEndsItsContacts)
{
    Floor();
    RigidBody& ball = Ball("Ball", {0, 0.5f, 0});
    auto& heard = ball.Owner().AddComponent<ContactRecorder>();
    RunSeconds(0.5);
    ASSERT_EQ(heard.begins.size(), 1u);

    // The ball itself stays in place, so the end comes from disabling the collider and not from
    // moving away.
    ball.GetComponent<Collider>()->SetEnabled(false);
    RunSeconds(0.1);

    EXPECT_EQ(heard.ends.size(), 1u);
}

TEST_F(ContactTest, AKinematicBodyHearsOnlyOfTheLayersItListensFor)
{
    // A walking pedestrian's part listens for the bike alone: the pavement and its other parts stay silent, the
    // bike (which hears of everything), triggers and dynamic bodies are still met, and so is all once it falls.
    const int bikeLayer = LayerMask::NameToLayer("Bike");
    // The masks below are built from this layer, so the test stops here if the name has none.
    ASSERT_GE(bikeLayer, 0);
    RigidBody& part = KinematicBox({0, 0.5f, 0});
    part.SetKinematicContactLayers(LayerMask::Of(bikeLayer));
    auto& partHeard = part.Owner().AddComponent<ContactRecorder>();
    BoxCollider& pavement = StaticBox("Pavement", {0, 0, 0}, {4, 0.4f, 4});
    auto& pavementHeard = pavement.Owner().AddComponent<ContactRecorder>();
    // This part, the bike and the pavement all overlap the first part from the start. What the
    // first part does not hear of is therefore left out by its layers and not by distance.
    RigidBody& otherPart = KinematicBox({0.5f, 0.5f, 0});
    otherPart.SetKinematicContactLayers(LayerMask::Of(bikeLayer));
    RigidBody& bike = KinematicBox({-0.5f, 0.5f, 0});
    bike.Owner().SetLayer(bikeLayer);
    StaticBox("Zone", {0, 0.5f, 0}, {3, 3, 3}).SetIsTrigger(true);
    RunFrames(2);

    ASSERT_EQ(partHeard.begins.size(), 1u) << "the bike, and neither the pavement nor the other part";
    EXPECT_EQ(partHeard.begins[0].rigidBody, Ref<RigidBody>(bike));
    EXPECT_EQ(partHeard.entered.size(), 1u) << "the trigger";
    // It looks for the part in particular, because the bike touches the pavement too and hears of
    // everything, so the pavement's list need not be empty.
    auto pavementMet = [&]
    {
        return std::ranges::any_of(pavementHeard.begins,
                                   [&](const Contact& contact) { return contact.rigidBody == Ref<RigidBody>(part); });
    };
    EXPECT_FALSE(pavementMet());

    // The layer filter holds while the body is kinematic. Once it is dynamic, the same overlap
    // with the pavement is reported.
    part.SetIsKinematic(false);
    RunFrames(2);
    EXPECT_TRUE(pavementMet()) << "a falling part meets the pavement";
}
