#pragma once

#include "engine/scene/Component.h"

namespace Engine
{

/// Clips what lies below its object to the object's rectangle, for the drawing and for the pointer alike: a scroll
/// view's window onto its content. The graphic of its own object, if any, is drawn unless `showMaskGraphic` is off;
/// the pointer hits it either way.
class Mask : public Component
{
public:
    static void Describe(auto& fields) { fields("showMaskGraphic", &Mask::showMaskGraphic); }

    bool showMaskGraphic = true;
};

} // namespace Engine
