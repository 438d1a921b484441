#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace Engine
{
class SceneObject;
}
class TutorialController;
class WorldCreator;

namespace Playtest
{

/// Something standing on the street ahead, as its box across the street (x) and along it (z), in metres.
struct SeenObstacle
{
    float left = 0;
    float right = 0;
    float nearZ = 0;
    float farZ = 0;
};

/// What a player sees of the ride at one moment: the rider's place and pose, the road's edges beside the rider,
/// and what stands ahead. Everything comes from what is drawn (the renderers that are on, in front of the
/// camera, and the rider's transforms), never from the ride's own numbers.
struct Glimpse
{
    double time = 0; ///< Real seconds of the run.
    bool riderSeen = false;
    float riderX = 0;
    float riderZ = 0;
    float lean = 0; ///< Degrees of the bicycle's roll from upright, positive to the right.
    bool roadSeen = false;
    float roadLeft = 0; ///< x of the road's edges, the kerbs, around the rider.
    float roadRight = 0;
    float walkLeft = 0; ///< x of the sidewalks' outer edges, at the building fronts; the kerbs where none are seen.
    float walkRight = 0;
    int laneCount = 1;                   ///< As the markings show them.
    std::vector<bool> oncoming;          ///< For each lane from the left, whether the markings give it to traffic
                                         ///< that comes toward the rider; empty where they cannot be read.
    std::vector<SeenObstacle> obstacles; ///< Ahead of the rider, within the glance's reach, in no set order.
};

/// The pilot's eyes. It knows which figure on the screen is its own rider and remembers where it saw it, so that
/// a glance costs only a pass over what is drawn.
class Eyes
{
public:
    /// Looks at the screen: the rider, the road, and the obstacles up to `reach` metres ahead.
    Glimpse Look(double time, float reach);

    /// Where the steering lesson's hand points on the screen, in pixels, while it is shown; none otherwise, or
    /// before the first look at the level.
    std::optional<Engine::Vector2> LessonHand() const;

private:
    void FindTheRider();
    void LookAtTheRoad(Glimpse& glimpse);
    void LookAhead(Glimpse& glimpse, float reach) const;

    Engine::Ref<Engine::SceneObject> rider;
    Engine::Ref<Engine::SceneObject> bicycle;
    Engine::Ref<WorldCreator> street;
    Engine::Ref<TutorialController> lesson;
};

/// The bicycle's roll from upright, in degrees, positive to the right, as its frame shows it: the bicycle's own
/// forward axis is its upright axis, since the rider's carrier lies turned -90 degrees about x.
float SeenLean(Engine::Vector3 bicycleForward);

} // namespace Playtest
