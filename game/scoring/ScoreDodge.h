#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"
#include "game/scoring/DodgeTag.h"
#include "game/scoring/Tricks.h"

#include <memory>
#include <vector>

namespace Engine
{
class SceneObject;
}
class ScoreKeeper;

/// Scores a close pass: a street object that leaves the rider's dodge trigger without having been hit gives the
/// dodge of its `DodgeTag`, once per level.
class ScoreDodge : public Engine::Behaviour, public Engine::ContactListener
{
public:
    using ScoreDodgeEvent = Engine::Callback<>;

    static void Describe(auto& fields)
    {
        fields("notMovingScore", &ScoreDodge::notMovingScore);
        fields("smallMovingScore", &ScoreDodge::smallMovingScore);
        fields("bigMovingScore", &ScoreDodge::bigMovingScore);
        fields("passerByScore", &ScoreDodge::passerByScore);
        fields("defaultScore", &ScoreDodge::defaultScore);
        fields("scoreKeeper", &ScoreDodge::scoreKeeper);
    }

    /// A tagged object was dodged, whether the score keeper counted it or not.
    ScoreDodgeEvent OnDodge;

    float notMovingScore = 10;
    float smallMovingScore = 15;
    float bigMovingScore = 25;
    float passerByScore = 20;
    float defaultScore = 10;

    /// Objects that the rider hit; filled by the rider's collisions.
    std::vector<Engine::Ref<Engine::SceneObject>> collidedWith;
    /// Objects that already left the trigger once.
    std::vector<Engine::Ref<Engine::SceneObject>> alreadyDodged;

    std::shared_ptr<TrickDodgeBig> trickDodgeBig;
    std::shared_ptr<TrickDodgeSmall> trickDodgeSmall;
    std::shared_ptr<TrickDodgeFixed> trickDodgeFixed;
    std::shared_ptr<TrickDodgePasserBy> trickDodgePasserBy;

    Engine::Ref<ScoreKeeper> scoreKeeper;

    float GetTagScore(DodgeTag::Tag tag) const;
    /// The trick record of a tag; none for a value outside the tags.
    std::shared_ptr<const ITrick> GetDodgeTrick(DodgeTag::Tag tag) const;

    void OnTriggerExit(Engine::Collider& other) override;

protected:
    void OnComponentStarted() override;
};
