/*
 * Turns an object's exit from the dodge trigger into at most one trick. The exiting collider is
 * resolved to its object, which is passed over when it is listed as hit or as already gone by;
 * otherwise its tag picks one of four trick records built at the start, which goes to the score
 * keeper. `collidedWith` is only read here, so a hit has to be listed before the exit to stop the
 * dodge.
 */
#include "game/scoring/ScoreDodge.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/scoring/ScoreKeeper.h"

#include <algorithm>

namespace
{
bool Holds(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, const Engine::SceneObject& object)
{
    return std::any_of(objects.begin(), objects.end(), [&](const auto& listed) { return listed.Get() == &object; });
}

/// The object that a collider stands for: its body's, or its own when it has none.
Engine::SceneObject& DodgedObject(Engine::Collider& collider)
{
    // Colliders that share a body resolve to one object, so a vehicle made of several parts is
    // scored once, not once for each part.
    if (Engine::RigidBody* body = collider.AttachedRigidBody())
        return body->Owner();
    return collider.Owner();
}
} // namespace

void ScoreDodge::OnComponentStarted()
{
    trickDodgeBig = std::make_shared<TrickDodgeBig>(bigMovingScore);
    trickDodgeSmall = std::make_shared<TrickDodgeSmall>(smallMovingScore);
    trickDodgeFixed = std::make_shared<TrickDodgeFixed>(notMovingScore);
    trickDodgePasserBy = std::make_shared<TrickDodgePasserBy>(passerByScore);
}

float ScoreDodge::GetTagScore(DodgeTag::Tag tag) const
{
    switch (tag)
    {
    case DodgeTag::Tag::notMoving:
        return notMovingScore;
    case DodgeTag::Tag::smallMoving:
        return smallMovingScore;
    case DodgeTag::Tag::bigMoving:
        return bigMovingScore;
    case DodgeTag::Tag::passerBy:
        return passerByScore;
    }
    // Reached only by a value outside the enumeration, such as 4.
    return defaultScore;
}

std::shared_ptr<const ITrick> ScoreDodge::GetDodgeTrick(DodgeTag::Tag tag) const
{
    switch (tag)
    {
    case DodgeTag::Tag::notMoving:
        return trickDodgeFixed;
    case DodgeTag::Tag::smallMoving:
        return trickDodgeSmall;
    case DodgeTag::Tag::bigMoving:
        return trickDodgeBig;
    case DodgeTag::Tag::passerBy:
        return trickDodgePasserBy;
    }
    return nullptr;
}

void ScoreDodge::OnTriggerExit(Engine::Collider& other)
{
    Engine::SceneObject& object = DodgedObject(other);
    if (Holds(alreadyDodged, object) || Holds(collidedWith, object))
        return;

    if (const auto* tag = object.GetComponent<DodgeTag>())
    {
        if (const auto trick = GetDodgeTrick(tag->dodgeTag); trick && scoreKeeper)
            scoreKeeper->AddTrick(trick);
        OnDodge();
    }
    // Objects without a tag are listed too, so later exits of theirs end at the check above.
    alreadyDodged.push_back(object);
}
