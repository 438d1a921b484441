/*
 * Blends a colour linearly toward Ink for shade or Cream for light.
 */
#include "content/paint/Palette.h"

namespace Content::Palette
{

Engine::Color Shaded(const Engine::Color& color, float amount)
{
    return Engine::Lerp(color, Ink, amount);
}

Engine::Color Lit(const Engine::Color& color, float amount)
{
    // An `amount` of 0.2 keeps four fifths of `color`.
    return Engine::Lerp(color, Cream, amount);
}

} // namespace Content::Palette
