#pragma once

namespace Engine
{
class RectTransform;
}
class CustomizationPanel;

namespace Content
{

/// The customisation screen's panel, closed, over the whole safe area: a back button at the top left, and along the
/// bottom a sheet under two tabs (the body, then the bicycle) that holds the row of the open tab's categories and,
/// under it, the row of the open category's items, with the button that unlocks a locked item by rewarded views.
/// The upper part is left clear for the rider and the bicycle on their stand.
CustomizationPanel& MakeCustomizationPanel(Engine::RectTransform& safe);

} // namespace Content
