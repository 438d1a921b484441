#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/services/pathfinding/AreaPath2D.h"

#include <vector>

namespace Maldrek
{

/// Walks its object round a list of stops in the flat plane: it asks its area for a spread-out path to the next
/// stop, follows it, and draws what is left of it over the scene. A stop that cannot be reached is passed by.
class GridPathWalker : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("area", &GridPathWalker::area);
        fields("stops", &GridPathWalker::stops);
        fields("speed", &GridPathWalker::speed);
        fields("pathColor", &GridPathWalker::pathColor);
    }

    Engine::Ref<AreaPath2D> area;
    std::vector<Engine::Vector2> stops; ///< In the flat plane, visited in order, round and round.
    float speed = 2;                    ///< Metres a second.
    Engine::Color pathColor = Engine::Color::White;

    int pathsWalked = 0;               ///< Stops reached since the start.
    int unreachedStops = 0;            ///< Stops passed by because no path led there.
    std::vector<Engine::Vector2> path; ///< What is left of the path being walked.

protected:
    void OnFrame() override;
    void OnOverlay() override;

private:
    void AskForPath();
    void TakePath(const std::vector<Engine::Vector2>& found);
    void WalkAlong();
    Engine::Vector2 Where() const;

    std::size_t nextStop = 0;
    bool waiting = false;
};

} // namespace Maldrek
