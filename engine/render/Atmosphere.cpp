/*
 * Keeps the atmospheres that are on in the order they came on, so when the front one goes off, the
 * next oldest becomes the current one.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <vector>

namespace Engine
{

namespace
{
PerRun<std::vector<const Atmosphere*>> sAtmospheres;
} // namespace

const Atmosphere* Atmosphere::Current()
{
    return sAtmospheres->empty() ? nullptr : sAtmospheres->front();
}

void Atmosphere::OnEnabled()
{
    if (std::find(sAtmospheres->begin(), sAtmospheres->end(), this) == sAtmospheres->end())
        sAtmospheres->push_back(this);
}

void Atmosphere::OnDisabled()
{
    std::erase(*sAtmospheres, this);
}

} // namespace Engine
