#include "content/textures/RoadMarkings.h"

#include "content/export/ImageFile.h"
#include "content/paint/Palette.h"

namespace Content
{

Canvas RoadMarkings()
{
    // Pixels; the texture spans one lane across and twice its width along the road.
    constexpr int width = 128;
    constexpr int length = 256;
    constexpr float lineWidth = 5;
    constexpr float edgeInset = 8;
    constexpr float dashLength = 72;
    constexpr float dashPeriod = length / 2.0f; ///< Two dashes to a tile, so the pattern runs on seamlessly.
    constexpr float wear = 0.08f;
    constexpr float blotchSize = 32;
    constexpr std::uint32_t seed = 3;

    Canvas road(width, length, Palette::Road);
    road.SoftNoise(wear, blotchSize, seed);
    road.Line(Palette::Cream, edgeInset, lineWidth).Line(Palette::Cream, width - edgeInset, lineWidth);
    road.Dashes(Palette::Cream, width / 2.0f, lineWidth, dashLength, dashPeriod, (dashPeriod - dashLength) / 2);
    return road;
}

void MakeRoadMarkings()
{
    WriteImage("textures/RoadMarkings", RoadMarkings());
}

} // namespace Content
