/*
 * Runs the UI's frame in two steps: `LayOut` places the rectangles, handles input and updates the
 * controls, and `Render` walks the canvases, gathers their geometry and draws it. Layout goes from
 * each root canvas down, each parent before its children. A system made without a graphics context
 * has no renderer; it lays out and takes input, but draws nothing. The newest system is the
 * current one, through which the event system is found too.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/device/GraphicsContext.h"
#include "engine/render/Overlay.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextEffects.h"
#include "engine/ui/gl/UIRenderer.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <exception>

namespace Engine
{

namespace
{
UISystem* sCurrent = nullptr;

/// Lays out an object's rectangle, given its own, and everything below it.
void LayOutBelow(RectTransform& rect, const Rect& area)
{
    // Controllers run before the children are placed, because they may set the children's anchors,
    // as a slider does for its fill and handle.
    for (const auto& component : rect.Owner().Components())
    {
        if (auto* controller = Detail::CastComponent<LayoutController>(component.get());
            controller && component->Enabled())
            controller->ControlLayout(rect);
    }
    for (SceneObject* child : rect.Owner().Children())
    {
        // A skipped child takes everything below it along, and those rectangles stay as they were
        // last placed.
        if (!child->ActiveSelf() || child->IsBeingDestroyed())
            continue;
        if (RectTransform* childRect = child->GetComponent<RectTransform>())
            LayOutBelow(*childRect, childRect->Place(area));
    }
}
} // namespace

UISystem::UISystem()
{
    sCurrent = this;
}

UISystem::UISystem(GraphicsContext& context) : context(&context)
{
    context.MakeCurrent();
    renderer = std::make_unique<Gl::UIRenderer>();
    sCurrent = this;
}

UISystem::~UISystem()
{
    if (renderer)
    {
        // The renderer was made with this context current and is destroyed the same way, before
        // the painter that captured `this` is taken from the overlay.
        context->MakeCurrent();
        renderer.reset();
        Overlay::SetLabelPainter(nullptr);
    }
    // A newer system may have taken the place already, and must keep it.
    if (sCurrent == this)
        sCurrent = nullptr;
}

UISystem* UISystem::Current()
{
    return sCurrent;
}

EventSystem* EventSystem::Current()
{
    return sCurrent ? &sCurrent->Events() : nullptr;
}

void UISystem::LayOutCanvases()
{
    const Vector2 screen = Canvas::ScreenSize();
    for (Canvas* canvas : Canvas::RootCanvases())
    {
        RectTransform* rect = canvas->GetComponent<RectTransform>();
        if (!rect)
            continue;
        const float scale = canvas->ScaleFactor();
        // A screen of 1920 by 1080 at scale 2 gives a canvas of 960 by 540 units, centred on pixel
        // (960, 540).
        LayOutBelow(*rect, rect->PlaceAsCanvas(screen / scale, screen / 2.0f, scale));
    }
    laidOutFrame = Time::FrameCount();
}

void UISystem::LayOutIfStale()
{
    // At most one layout is made per frame this way, however often it is asked for;
    // `LayOutCanvases` itself always lays out.
    if (laidOutFrame != Time::FrameCount())
        LayOutCanvases();
}

void UISystem::LayOut()
{
    // The first pass gives the pointers this frame's rectangles to hit. Input, scrolling and the
    // controls' looks can then change values and anchors, so the second pass at the end places
    // everything again for drawing.
    LayOutCanvases();
    events.ProcessPointers();
    events.ProcessTyping();
    for (ScrollRect* scroll : ScrollRect::AllScrollRects())
        scroll->Step(Time::UnscaledDeltaTime());
    // Comes after the pointers, so that a press shows in the same frame.
    for (Selectable* selectable : Selectable::AllSelectables())
        selectable->UpdateLook();
    LayOutCanvases();
}

void UISystem::Render()
{
    if (!renderer)
        return;
    context->MakeCurrent();
    renderer->BeginFrame();
    // The overlay's painter belongs to the run, which a relaunch starts afresh.
    Overlay::SetLabelPainter([this](const Rect& pixels, std::string_view text, const LabelStyle& style)
                             { PaintLabel(pixels, text, style); });
    DrawCanvases();
}

void UISystem::DrawCanvases()
{
    geometry.Clear();
    auto visit = [&](Graphic& graphic, const Walk::State& state, bool shown)
    {
        const RectTransform* rect = graphic.GetRectTransform();
        if (!shown || !rect)
            return;
        GraphicFrame frame;
        frame.toScreen = graphic.Owner().LocalToWorld();
        frame.rect = rect->GetRect();
        frame.pixelsPerUnit = state.pixelsPerUnit;
        frame.alpha = state.alpha;
        ApplyTextEffects(graphic.Owner(), frame);
        // Set for each graphic, also to none, so that the clip of the one before does not carry
        // over.
        geometry.SetClip(state.clip);
        // A graphic that throws loses only the rest of its own pieces; those it had added stay,
        // and the walk goes on.
        try
        {
            graphic.Draw(geometry, frame);
        }
        catch (const std::exception& failure)
        {
            Console::Error(fmt::format("Drawing {} failed: {}", graphic.DisplayName(), failure.what()), &graphic);
        }
    };
    Walk::Canvases(visit);
    // Stands between the walk, in which texts are laid out with this font, and the draw that uses
    // its atlas. `PaintLabel` keeps the same order.
    if (const auto font = Font::Default())
        font->ApplyAtlas();
    renderer->Draw(geometry, Canvas::ScreenSize());
}

void UISystem::PaintLabel(const Rect& pixels, std::string_view text, const LabelStyle& style)
{
    const auto font = Font::Default();
    if (!font || !renderer)
        return;
    TextSettings settings;
    settings.fontSize = static_cast<float>(style.fontSize);
    settings.size = pixels.Size();
    settings.alignment = style.alignment;
    const TextLayout layout = font->Layout(text, settings);

    GraphicFrame frame;
    // The frame keeps its scale of 1, so units are pixels here. Rounding the corner, say from 10.4
    // to 10, starts the label on a whole pixel.
    frame.toScreen = glm::translate(Matrix4{1}, Vector3{std::round(pixels.x), std::round(pixels.y), 0});
    frame.rect = {0, 0, pixels.width, pixels.height};
    // Labels have a geometry of their own, so painting one leaves the canvases' triangles
    // untouched.
    labelGeometry.Clear();
    labelGeometry.Begin(frame, font->Atlas().get());
    for (const PlacedGlyph& glyph : layout.glyphs)
        labelGeometry.AddRect(glyph.quad, glyph.uv, style.color);
    font->ApplyAtlas();
    renderer->Draw(labelGeometry, Canvas::ScreenSize());
}

int UISystem::DrawCalls() const
{
    return renderer ? renderer->DrawCalls() : 0;
}

} // namespace Engine
