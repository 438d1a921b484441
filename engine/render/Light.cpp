/*
 * Keeps the list of lights that are on. A light enters once when enabled and leaves when disabled,
 * so re-enabling puts it last.
 */
#include "engine/render/Light.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace Engine
{

namespace
{
PerRun<std::vector<Light*>> sLights;
} // namespace

const std::vector<Light*>& Light::EnabledLights()
{
    return *sLights;
}

void Light::OnEnabled()
{
    if (std::find(sLights->begin(), sLights->end(), this) == sLights->end())
        sLights->push_back(this);
}

void Light::OnDisabled()
{
    std::erase(*sLights, this);
}

} // namespace Engine
