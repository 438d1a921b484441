/*
 * Fills a clip with curves and events, the events kept in order of time because every added one is
 * sorted in at once.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine
{

void AnimationClip::AddCurve(std::string path, ClipProperty property, AnimationCurve curve)
{
    curves.push_back({std::move(path), property, {}, {}, std::move(curve)});
}

void AnimationClip::AddCurve(std::string path, std::string component, std::string propertyName, AnimationCurve curve)
{
    curves.push_back({std::move(path), ClipProperty::ComponentFloat, std::move(component), std::move(propertyName),
                      std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string method, MethodArgument argument)
{
    events.push_back({time, std::move(method), std::move(argument)});
    Sort();
}

void AnimationClip::Sort()
{
    // The stable sort keeps events of equal time in the order they were added, so they also fire
    // in that order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

} // namespace Engine
