#pragma once

#include "engine/core/Ref.h"

namespace Maldrek
{
class Panel;
}
class CustomizationController;

namespace Content
{

/// What the customisation screen shows and drives.
struct CustomizationStage
{
    Engine::Ref<Maldrek::Panel> panel; ///< Shows the stand while the screen is open.
    Engine::Ref<CustomizationController> controller;
};

/// The stand of the customisation screen, high over the level's start: the rider seated on the bicycle on a round
/// floor, seen by a camera of its own that draws only the stand's layer over a violet ground and moves to a pose for
/// each tab and category. Hidden until the screen opens.
CustomizationStage MakeCustomizationStage();

} // namespace Content
