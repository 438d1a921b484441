/*
 * The contact callbacks maintain otherColliders, and OnLateFrame combines that list, the wander
 * timer and the distance to the player into one velocity for the body. Being too far from the
 * player overrides both the wandering and the pause that contact causes. The way back is stored in
 * currentMovement and the timer restarts, so once in range again the follower keeps that movement
 * until the next pick, except while it touches something.
 */
#include "game/endless/Friend.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>

using Engine::Vector3;

namespace
{
constexpr float debugSphereHeight = 2; ///< Metres above the follower.
} // namespace

void Friend::OnComponentStarted()
{
    rb = Owner().GetComponent<Engine::RigidBody>();
    if (!debugMode)
        return;

    Engine::SceneObject& sphere = Engine::SceneObject::Create("Debug Sphere", &Owner());
    sphere.SetLocalPosition({0, debugSphereHeight, 0});
    sphere.AddComponent<Engine::MeshRenderer>().mesh = Engine::Primitives::Sphere();
    debugSphere = sphere;
}

void Friend::OnContactBegin(const Engine::Contact& contact)
{
    const Engine::Collider* other = contact.collider.Get();
    if (other && collisionLayers.Contains(other->Owner().Layer()))
        otherColliders.emplace_back(contact.collider);
}

void Friend::OnContactEnd(const Engine::Contact& contact)
{
    // Contacts on layers outside collisionLayers were not added, so finding no entry is normal
    // here.
    const auto found = std::ranges::find(otherColliders, contact.collider);
    if (found != otherColliders.end())
        otherColliders.erase(found);
}

void Friend::OnLateFrame()
{
    if (timePassed > wanderSeconds)
    {
        timePassed = 0;
        // Normalizing the random point leaves only its angle to chance and gives the wandering a
        // pace of 1 m/s.
        const Engine::Vector2 across = Engine::Normalized(Engine::Random::InsideUnitCircle());
        currentMovement = {across.x, across.y, 0};
    }

    // Colliders that were destroyed while touching end no contact: they are let go here.
    std::erase_if(otherColliders, [](const Engine::Ref<Engine::Collider>& other) { return !other; });
    // Contact drops the wandering from this frame's velocity only; currentMovement and the timer
    // carry on beneath it.
    Vector3 movement = otherColliders.empty() ? currentMovement : Vector3{0, 0, 0};

    if (player)
    {
        const Vector3 toPlayer = player->Position() - Owner().Position();
        const float distance = Engine::Magnitude(toPlayer);
        if (distance > maxDistanceToPlayer)
        {
            timePassed = 0;
            // The pace grows with the gap: at 60 m the way back adds 60 * 0.5 = 30 m/s toward the
            // player, on top of the forward speed.
            currentMovement = Engine::Normalized(toPlayer) * (distance * returnRate);
            movement = currentMovement;
            Engine::Console::Log(fmt::format("Distance from player : {}", distance), this);
        }
    }

    if (rb)
        rb->SetVelocity(Owner().Forward() * speed + movement);
    if (mesh)
        mesh->SetPosition(
            Engine::Lerp(mesh->Position(), Owner().Position(), Engine::Time::DeltaTime() * meshFollowRate));
    timePassed += Engine::Time::DeltaTime();
    ShowContacts();
}

void Friend::ShowContacts()
{
    if (!debugMode || !debugSphere)
        return;
    auto* renderer = debugSphere->GetComponent<Engine::MeshRenderer>();
    const auto material = renderer ? renderer->OwnMaterial() : nullptr;
    if (material)
        material->SetMainColor(otherColliders.empty() ? Engine::Color::Green : Engine::Color::Red);
}
