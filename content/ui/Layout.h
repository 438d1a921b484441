#pragma once

#include "engine/core/Maths.h"

#include <string>

namespace Engine
{
class RectTransform;
class SceneObject;
} // namespace Engine

/// How every screen is laid out. A screen is a canvas that holds a portrait reference of 1080 x 1920 units whole on
/// any window (9:21, 3:4 or landscape; the spare room goes to the sides or the top and bottom), a safe area inside it
/// clear of the edges and of the banner, and rectangles anchored to points or edges of their parents:
///
///     Engine::RectTransform& screen = Ui::MakeCanvas("StartPanel");
///     Engine::RectTransform& safe = Ui::SafeArea(screen);
///     Ui::Place(safe, "Title", Ui::Anchor::Top, {1000, 220}, {0, -120});
///     Ui::Place(safe, "Settings", Ui::Anchor::TopRight, {130, 130});
///     Ui::Band(safe, "Footer", Ui::Anchor::Bottom, 180);
///
/// Sizes and offsets are in canvas units; x runs right and y up.
namespace Content::Ui
{

inline constexpr Engine::Vector2 ReferenceResolution{1080, 1920};
inline constexpr float ScreenMargin = 40;  ///< Units kept clear at every edge of the window.
inline constexpr float BannerHeight = 150; ///< Units along the bottom that the banner covers.
inline constexpr float Gap = 32;           ///< Units between neighbours, and from a card's edge to what it holds.

/// Points of a parent's rectangle, as parts of its size from the bottom left.
namespace Anchor
{
inline constexpr Engine::Vector2 BottomLeft{0, 0};
inline constexpr Engine::Vector2 Bottom{0.5f, 0};
inline constexpr Engine::Vector2 BottomRight{1, 0};
inline constexpr Engine::Vector2 Left{0, 0.5f};
inline constexpr Engine::Vector2 Center{0.5f, 0.5f};
inline constexpr Engine::Vector2 Right{1, 0.5f};
inline constexpr Engine::Vector2 TopLeft{0, 1};
inline constexpr Engine::Vector2 Top{0.5f, 1};
inline constexpr Engine::Vector2 TopRight{1, 1};
} // namespace Anchor

/// Units kept inside each edge of a parent.
struct Margins
{
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// A root canvas at the top of the active scene, drawn over the scene and over canvases of a lower
/// `sortingOrder`. Its scaler keeps the whole reference resolution on the window, whatever its shape.
Engine::RectTransform& MakeCanvas(std::string name, int sortingOrder = 0);

/// The part of a canvas that panels use: inside the device's safe area and the margins of the window, and above the
/// banner.
Engine::RectTransform& SafeArea(Engine::RectTransform& canvas);

/// A rectangle of `size` whose pivot sits on `anchor` of its parent, moved by `offset`: anchored at the top right,
/// an offset of {0, 0} puts it in the corner, and {-20, -20} a little inside it.
Engine::RectTransform& Place(Engine::RectTransform& parent, std::string name, Engine::Vector2 anchor,
                             Engine::Vector2 size, Engine::Vector2 offset = {0, 0});

/// A rectangle that fills its parent inside `margins`, and grows and shrinks with it.
Engine::RectTransform& Stretch(Engine::RectTransform& parent, std::string name, Margins margins = {});

/// A rectangle `height` units high across the whole width of its parent (inside `sideMargin` each side), at
/// `anchor`'s height: Anchor::Top for a header, Anchor::Bottom for a footer; `offset` moves it up or down.
Engine::RectTransform& Band(Engine::RectTransform& parent, std::string name, Engine::Vector2 anchor, float height,
                            float sideMargin = 0, float offset = 0);

} // namespace Content::Ui
