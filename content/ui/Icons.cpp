/*
 * Draws the interface's pictures in code and writes them as image files that the screens later
 * load by path. Each picture has a drawing function and a path function taking the same argument,
 * and MakeUiPictures pairs the two for every icon and both states of the switch and the ring. Icon
 * shapes are given in pixels on a square of 128, with y growing upwards, and are built from
 * overlapping strokes, discs and polygons in one flat colour, so overlaps leave no visible seam.
 * No state is kept between drawings.
 */
#include "content/ui/Icons.h"

#include "content/export/ImageFile.h"
#include "content/paint/Palette.h"

#include <array>
#include <cmath>
#include <utility>

namespace Content::Ui
{

using Engine::Color;
using Engine::Vector2;

namespace
{
constexpr float Size = IconPixels;
constexpr Vector2 Middle{Size / 2, Size / 2};
constexpr Color Paint = Color::White; ///< Tinted by the image that shows the icon.
constexpr float Line = 14;            ///< The weight of an icon's strokes, in pixels.

// Indexed by the value of Icon, so the order must be that of the enum. A missing name would leave
// a null pointer at the end, which IconPath would then try to turn into a string.
constexpr std::array<const char*, IconCount> IconNames{"Gear",  "Play",    "Retry", "MusicNote", "Speaker", "Vibration",
                                                       "Close", "Padlock", "Back",  "Bicycle",   "Rider",   "Shield"};

Vector2 OnCircle(Vector2 center, float radius, float degrees)
{
    // The cosine and sine take radians. An angle of 0 gives the point to the right of the centre
    // and 90 the one above it.
    const float radians = degrees * Engine::Deg2Rad;
    return center + Vector2{std::cos(radians), std::sin(radians)} * radius;
}

/// A stroke along a circle, anticlockwise from `fromDegrees` to `toDegrees` (0 points right), with round ends.
void Arc(Canvas& canvas, Vector2 center, float radius, float fromDegrees, float toDegrees, float thickness)
{
    constexpr float step = 6; ///< Degrees of each straight piece; short enough that the curve looks round.
    // The end of each piece is capped so that the arc never overshoots: from 0 to 20 degrees the
    // pieces end at 6, 12, 18 and 20. If the start is not below the end, nothing is drawn. At a
    // radius of 40, a piece strays less than a tenth of a pixel from the true circle.
    for (float at = fromDegrees; at < toDegrees; at += step)
        canvas.Stroke(OnCircle(center, radius, at), OnCircle(center, radius, std::min(at + step, toDegrees)), thickness,
                      Paint);
}

void Gear(Canvas& canvas)
{
    constexpr int teeth = 8;
    constexpr float ringRadius = 32;
    constexpr float ringWidth = 22; ///< Leaves a hole at the middle.
    constexpr float toothReach = 56;
    constexpr float toothRoot = 14; ///< Half the tooth's width where it meets the ring, in degrees.
    constexpr float toothTip = 9;   ///< Half its width at the tip.
    canvas.Ring(Middle, ringRadius, ringWidth, Paint);
    for (int tooth = 0; tooth < teeth; ++tooth)
    {
        const float heading = 360.0f / teeth * static_cast<float>(tooth);
        // The ring's outer edge is at 32 + 11 = 43. The teeth start at 41, so that they sink into
        // the ring and no gap opens where their straight base meets its curve.
        const float root = ringRadius + ringWidth / 2 - 2;
        const std::array<Vector2, 4> outline{
            OnCircle(Middle, root, heading - toothRoot), OnCircle(Middle, toothReach, heading - toothTip),
            OnCircle(Middle, toothReach, heading + toothTip), OnCircle(Middle, root, heading + toothRoot)};
        canvas.Polygon(outline, Paint);
    }
}

void Play(Canvas& canvas)
{
    // A little right of the middle, so that the triangle's weight sits centred.
    const std::array<Vector2, 3> outline{Vector2{38, 18}, Vector2{108, 64}, Vector2{38, 110}};
    canvas.Polygon(outline, Paint);
}

void Retry(Canvas& canvas)
{
    constexpr float radius = 36;
    constexpr float start = 50; ///< Degrees where the arc begins, at its head; it runs anticlockwise to `end`.
    constexpr float end = 340;
    constexpr float headLength = 30;
    constexpr float headWidth = 26;
    // The arc starts at 58 degrees, exactly where the base of the head lies, and stops at 340.
    // That leaves an opening of 78 degrees, of which the head takes about 40.
    Arc(canvas, Middle, radius, start + 8, end, Line);
    // The head at the arc's start, pointing on round the circle, clockwise.
    const Vector2 base = OnCircle(Middle, radius, start + 8);
    // Dividing by the radius gives a vector of length 1. Swapping its parts and negating the
    // second turns it a quarter clockwise, along the circle: (0, 1) becomes (1, 0).
    const Vector2 outward = (base - Middle) / radius;
    const Vector2 along{outward.y, -outward.x};
    const std::array<Vector2, 3> head{base + outward * headWidth, base - outward * headWidth,
                                      base + along * headLength};
    canvas.Polygon(head, Paint);
}

void MusicNote(Canvas& canvas)
{
    constexpr float head = 17;
    const Vector2 left{40, 30};
    const Vector2 right{96, 40};
    constexpr float stemHeight = 66;
    canvas.Circle(left, head, Paint).Circle(right, head, Paint);
    // The stem stands 13 right of the centre of a head with radius 17, so its 10 pixels of width
    // overlap the head's right edge. The right note is 10 higher than the left, which gives the
    // beam its slope.
    const Vector2 leftTop = left + Vector2{head - 4, stemHeight};
    const Vector2 rightTop = right + Vector2{head - 4, stemHeight};
    canvas.Stroke(left + Vector2{head - 4, 0}, leftTop, 10, Paint);
    canvas.Stroke(right + Vector2{head - 4, 0}, rightTop, 10, Paint);
    // The 5 pixels at either side are half a stem's width, so the beam ends flush with the outer
    // edges of the stems.
    const std::array<Vector2, 4> beam{leftTop + Vector2{-5, -18}, rightTop + Vector2{5, -18}, rightTop + Vector2{5, 4},
                                      leftTop + Vector2{-5, 4}};
    canvas.Polygon(beam, Paint);
}

void Speaker(Canvas& canvas)
{
    const std::array<Vector2, 6> cone{Vector2{14, 46},  Vector2{36, 46}, Vector2{66, 20},
                                      Vector2{66, 108}, Vector2{36, 82}, Vector2{14, 82}};
    canvas.Polygon(cone, Paint);
    const Vector2 mouth{66, 64};
    Arc(canvas, mouth, 20, -45, 45, 10);
    Arc(canvas, mouth, 40, -45, 45, 10);
}

void Vibration(Canvas& canvas)
{
    const Engine::Rect phone{44, 16, 40, 96};
    canvas.RoundedRect(phone, 10, Paint);
    // Buzz lines either side: short zigzags.
    for (const float side : {-1.0f, 1.0f})
    {
        // Multiplying every x offset by `side` mirrors the zigzag: the right one runs through 102,
        // 110, 100 and 108, the left one through 26, 18, 28 and 20.
        const float x = Middle.x + side * 38;
        const std::array<Vector2, 4> zigzag{Vector2{x, 36}, Vector2{x + side * 8, 52}, Vector2{x - side * 2, 72},
                                            Vector2{x + side * 6, 92}};
        for (std::size_t i = 0; i + 1 < zigzag.size(); ++i)
            canvas.Stroke(zigzag[i], zigzag[i + 1], 8, Paint);
    }
}

void Close(Canvas& canvas)
{
    constexpr float reach = 38;
    canvas.Stroke(Middle - Vector2{reach, reach}, Middle + Vector2{reach, reach}, Line + 4, Paint);
    canvas.Stroke(Middle + Vector2{-reach, reach}, Middle + Vector2{reach, -reach}, Line + 4, Paint);
}

void Padlock(Canvas& canvas)
{
    const Engine::Rect body{24, 14, 80, 62};
    canvas.RoundedRect(body, 12, Paint);
    constexpr float shackle = 24;
    // The half circle is centred 8 above the body, whose top is at 14 + 62 = 76. The two short
    // strokes below carry the ends of the arc down to the body.
    const Vector2 top{Middle.x, body.YMax() + 8};
    Arc(canvas, top, shackle, 0, 180, Line);
    canvas.Stroke(top + Vector2{-shackle, 0}, Vector2{top.x - shackle, body.YMax()}, Line, Paint);
    canvas.Stroke(top + Vector2{shackle, 0}, Vector2{top.x + shackle, body.YMax()}, Line, Paint);
}
void Back(Canvas& canvas)
{
    constexpr float reach = 34;
    // The tip is at x = 43 and the arms end at 77, so the chevron sits 4 pixels left of the
    // middle.
    const Vector2 tip = Middle - Vector2{reach / 2 + 4, 0};
    canvas.Stroke(tip, tip + Vector2{reach, reach}, Line + 4, Paint);
    canvas.Stroke(tip, tip + Vector2{reach, -reach}, Line + 4, Paint);
}

void Bicycle(Canvas& canvas)
{
    constexpr float wheel = 24;
    constexpr float tyre = 9;
    const Vector2 back{30, 40};
    const Vector2 front{98, 40};
    const Vector2 crank{60, 40};
    const Vector2 seat{50, 82};
    const Vector2 head{88, 82};
    // With the tyre's width the wheels reach from x = 1.5 to 126.5, so there is hardly any room to
    // enlarge them within the 128 pixels.
    canvas.Ring(back, wheel, tyre, Paint).Ring(front, wheel, tyre, Paint);
    // The diamond: chain stay, seat tube, top tube, down tube, seat stay, fork.
    for (const auto& [from, to] :
         {std::pair{back, crank}, {crank, seat}, {seat, head}, {head, crank}, {seat, back}, {head, front}})
        canvas.Stroke(from, to, 8, Paint);
    canvas.Stroke(seat + Vector2{-10, 10}, seat + Vector2{8, 10}, 9, Paint);
    canvas.Stroke(head, head + Vector2{-6, 14}, 8, Paint);
}

void Rider(Canvas& canvas)
{
    // The bottom of the head is at 90 - 24 = 66, just where the shoulders end at 10 + 56, so
    // moving either one opens a gap or an overlap.
    canvas.Circle(Middle + Vector2{0, 26}, 24, Paint);
    const Engine::Rect shoulders{22, 10, 84, 56};
    canvas.RoundedRect(shoulders, 26, Paint);
}

void Shield(Canvas& canvas)
{
    const std::array<Vector2, 6> outline{Vector2{64, 116}, Vector2{106, 100}, Vector2{104, 58},
                                         Vector2{64, 12},  Vector2{24, 58},   Vector2{22, 100}};
    canvas.Polygon(outline, Paint);
}
} // namespace

Canvas DrawIcon(Icon icon)
{
    Canvas canvas(IconPixels, IconPixels);
    // A value without a case gives back the canvas with nothing drawn on it. A new icon therefore
    // needs a case here, a name in IconNames and a higher IconCount.
    switch (icon)
    {
    case Icon::Gear:
        Gear(canvas);
        break;
    case Icon::Play:
        Play(canvas);
        break;
    case Icon::Retry:
        Retry(canvas);
        break;
    case Icon::MusicNote:
        MusicNote(canvas);
        break;
    case Icon::Speaker:
        Speaker(canvas);
        break;
    case Icon::Vibration:
        Vibration(canvas);
        break;
    case Icon::Close:
        Close(canvas);
        break;
    case Icon::Padlock:
        Padlock(canvas);
        break;
    case Icon::Back:
        Back(canvas);
        break;
    case Icon::Bicycle:
        Bicycle(canvas);
        break;
    case Icon::Rider:
        Rider(canvas);
        break;
    case Icon::Shield:
        Shield(canvas);
        break;
    }
    return canvas;
}

std::string IconPath(Icon icon)
{
    return std::string("textures/ui/") + IconNames[static_cast<std::size_t>(icon)];
}

Canvas DrawSwitch(bool on)
{
    // Twice the size that a switch has at the reference resolution, so that it stays sharp on a large screen.
    constexpr int width = 320;
    constexpr int height = 176;
    constexpr float lip = 12;
    constexpr float knobInset = 14;
    const float trackHeight = height - lip;
    const Color track = on ? Palette::Teal : Palette::Shaded(Palette::Sidewalk, 0.2f);

    Canvas canvas(width, height);
    // The same track is painted twice, the darker one first and 12 pixels lower, so that a strip
    // of it shows below as a lip. The height of 164 gives a radius of 82, which makes the ends
    // half circles.
    canvas.RoundedRect({0, 0, width, trackHeight}, trackHeight / 2, Palette::Shaded(track, 0.3f));
    canvas.RoundedRect({0, lip, width, trackHeight}, trackHeight / 2, track);
    const float knobRadius = trackHeight / 2 - knobInset;
    // The knob is centred on the half circle at one end, at x = 238 when on and 82 when off. Its
    // radius of 68 leaves 14 pixels of track around it.
    const float knobX = on ? width - trackHeight / 2 : trackHeight / 2;
    const Vector2 knob{knobX, lip + trackHeight / 2};
    canvas.Circle(knob - Vector2{0, 6}, knobRadius, Palette::Shaded(track, 0.45f));
    canvas.Circle(knob, knobRadius, Palette::Cream);
    return canvas;
}

std::string SwitchPath(bool on)
{
    return on ? "textures/ui/SwitchOn" : "textures/ui/SwitchOff";
}

Canvas DrawSelectionRing(bool selected)
{
    constexpr int side = 256;
    constexpr float inset = 10;
    constexpr float corner = 56;
    const float thickness = selected ? 16 : 6;
    const Color paint = selected ? Palette::Sun : Palette::Shaded(Palette::Sidewalk, 0.25f);
    Canvas canvas(side, side);
    // The straight sides run from 66 to 190 and the corner arcs cover the rest. Half of the
    // thicker stroke is 8, less than the inset of 10, so it does not touch the picture's edge.
    const float low = inset + corner;
    const float high = side - inset - corner;
    canvas.Stroke({low, inset}, {high, inset}, thickness, paint)
        .Stroke({low, side - inset}, {high, side - inset}, thickness, paint);
    canvas.Stroke({inset, low}, {inset, high}, thickness, paint)
        .Stroke({side - inset, low}, {side - inset, high}, thickness, paint);
    constexpr float step = 6;
    // Each centre comes with the angle where its quarter begins, going anticlockwise from the top
    // right. At 0 degrees the first arc starts at (246, 190), the upper end of the right side.
    const std::array<std::pair<Vector2, float>, 4> corners{std::pair{Vector2{high, high}, 0.0f},
                                                           {Vector2{low, high}, 90.0f},
                                                           {Vector2{low, low}, 180.0f},
                                                           {Vector2{high, low}, 270.0f}};
    for (const auto& [center, from] : corners)
    {
        for (float at = from; at < from + 90; at += step)
            canvas.Stroke(OnCircle(center, corner, at), OnCircle(center, corner, std::min(at + step, from + 90)),
                          thickness, paint);
    }
    return canvas;
}

std::string SelectionRingPath(bool selected)
{
    return selected ? "textures/ui/SelectionRing" : "textures/ui/SelectionRingFaint";
}

void MakeUiPictures()
{
    // The cast relies on the enum running from 0 without gaps, and on IconCount matching it; an
    // icon past the count would get no file.
    for (int index = 0; index < IconCount; ++index)
    {
        const auto icon = static_cast<Icon>(index);
        WriteImage(IconPath(icon), DrawIcon(icon));
    }
    for (const bool on : {false, true})
        WriteImage(SwitchPath(on), DrawSwitch(on));
    for (const bool selected : {false, true})
        WriteImage(SelectionRingPath(selected), DrawSelectionRing(selected));
}

} // namespace Content::Ui
