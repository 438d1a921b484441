/*
 * Alternates between asking for a path and walking it. With no path left, a frame sends one
 * request and `waiting` holds back others until the answer arrives. An empty answer skips the
 * stop; a full one is walked over the following frames, and its end moves on to the next stop.
 */
#include "framework/services/toolbox/GridPathWalker.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/scene/SceneObject.h"

namespace Maldrek
{

void GridPathWalker::OnFrame()
{
    if (!path.empty())
    {
        WalkAlong();
        return;
    }
    // The area makes its grid at its own start hook, which may come after this one.
    if (!waiting && !stops.empty() && area && area->grid)
        AskForPath();
}

void GridPathWalker::AskForPath()
{
    // Set before the call, so that an answer given during it would still leave the flag cleared.
    waiting = true;
    // The walker may go before the search ends: the answer finds it through a reference, or finds nothing.
    const Engine::Ref<GridPathWalker> self(this);
    area->FindPathAsync(Where(), stops[nextStop],
                        [self](const std::vector<Engine::Vector2>& found)
                        {
                            if (GridPathWalker* walker = self.Get())
                                walker->TakePath(found);
                        });
}

void GridPathWalker::TakePath(const std::vector<Engine::Vector2>& found)
{
    waiting = false;
    path = found;
    if (path.empty())
    {
        ++unreachedStops;
        // Wraps round: with three stops, index 2 is followed by 0.
        nextStop = (nextStop + 1) % stops.size();
    }
}

void GridPathWalker::WalkAlong()
{
    float left = speed * Engine::Time::DeltaTime();
    Engine::Vector2 at = Where();
    // One frame may pass several points: with 1.0 to go and points 0.4 and then 1.0 away, the
    // first is reached and 0.6 of the next stretch is covered.
    while (!path.empty() && left > 0)
    {
        const Engine::Vector2 toNext = path.front() - at;
        const float distance = glm::length(toNext);
        if (distance > left)
        {
            // The distance exceeds `left`, which is above 0 here, so the division is never by
            // zero.
            at += toNext / distance * left;
            break;
        }
        at = path.front();
        left -= distance;
        path.erase(path.begin());
    }
    // The path is flat, so the object's own z is kept.
    const float depth = Owner().Position().z;
    Owner().SetPosition({at.x, at.y, depth});

    if (path.empty())
    {
        ++pathsWalked;
        nextStop = (nextStop + 1) % stops.size();
    }
}

void GridPathWalker::OnOverlay()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || path.empty())
        return;
    const float depth = Owner().Position().z;
    auto onScreen = [&](Engine::Vector2 point)
    {
        const Engine::Vector3 viewport = camera->WorldToViewportPoint({point.x, point.y, depth});
        return Engine::Vector2{viewport.x, viewport.y};
    };
    // Starting at the walker makes the first line shorten as it advances.
    Engine::Vector2 from = onScreen(Where());
    for (const Engine::Vector2 point : path)
    {
        const Engine::Vector2 to = onScreen(point);
        Engine::Overlay::Line(from, to, pathColor);
        from = to;
    }
}

Engine::Vector2 GridPathWalker::Where() const
{
    const Engine::Vector3 position = Owner().Position();
    return {position.x, position.y};
}

} // namespace Maldrek
