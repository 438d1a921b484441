/*
 * Keeps the run's list of enabled rectangles: enabling appends, disabling erases without
 * disturbing the order of the rest.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace Engine
{

namespace
{
PerRun<std::vector<BoxCollider2D*>> sEnabled;
}

const std::vector<BoxCollider2D*>& BoxCollider2D::Enabled()
{
    return *sEnabled;
}

void BoxCollider2D::OnEnabled()
{
    sEnabled->push_back(this);
}

void BoxCollider2D::OnDisabled()
{
    std::erase(*sEnabled, this);
}

} // namespace Engine
