/*
 * Renders an item's meshes in a throwaway scene and writes the result as a texture, either on a
 * clear ground or laid over a round card. The constructor opens an offscreen context and builds a
 * renderer on it; if that fails, the renderer stays null and pictures fall back to a plain disc.
 * `Take` does the drawing for both writers: it builds the pieces, a camera and a sun under one
 * root, renders, copies the pixels into a canvas and destroys the root. It also switches the
 * schedule's authoring flag and the shader's global colours, which are shared with the rest of the
 * program.
 */
#include "content/catalogue/ItemPictures.h"

#include "content/export/ImageFile.h"
#include "engine/core/Console.h"
#include "engine/device/GraphicsContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Content
{

using Engine::Color;
using Engine::Vector3;

namespace
{
constexpr float FieldOfView = 24; ///< Degrees: a long lens, so that parts look as they are.

/// The sphere round every piece's box.
Framing FrameOf(const Picture& picture)
{
    // Tells the first mesh from the later ones. Without it the zero start values would pull the
    // origin into every box, and an item standing away from it would be framed too wide.
    bool any = false;
    Vector3 low{};
    Vector3 high{};
    for (const PicturePiece& piece : picture.pieces)
    {
        if (!piece.mesh)
            continue;
        const Engine::Bounds& box = piece.mesh->GetBounds();
        const Vector3 min = box.center - box.extents + piece.at;
        const Vector3 max = box.center + box.extents + piece.at;
        low = any ? Engine::Min(low, min) : min;
        high = any ? Engine::Max(high, max) : max;
        any = true;
    }
    // The radius is half the joint box's diagonal: a box of 2 x 1 x 2 has a diagonal of 3, so 1.5.
    // With no mesh at all both corners stay zero, and the floor of 0.01 keeps the camera's
    // distance above zero.
    return {(low + high) * 0.5f, std::max(Engine::Distance(low, high) * 0.5f, 0.01f)};
}

/// What a picture looks like where nothing can draw: a disc in the item's first colour.
Canvas Plain(const Picture& picture)
{
    Canvas canvas(ItemPhotographer::Pixels, ItemPhotographer::Pixels);
    Color color = Engine::Palette::Teal;
    // Looks at the first material of the first piece and no further; if there is no piece, no
    // material or a null one, teal stays.
    if (!picture.pieces.empty() && !picture.pieces.front().materials.empty() && picture.pieces.front().materials[0])
        color = picture.pieces.front().materials[0]->GetColor(Engine::Material::MainColor);
    const float half = ItemPhotographer::Pixels / 2.0f;
    canvas.Circle({half, half}, half * 0.8f, color);
    return canvas;
}
} // namespace

ItemPhotographer::ItemPhotographer()
{
    // The bake needs no display: pictures are drawn on SDL's offscreen driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string failure;
    context = Engine::GraphicsContext::OpenOffscreen(Pixels, Pixels, failure);
    if (!context)
    {
        Engine::Console::Warning("bake: the items' pictures are plain discs, as nothing can draw them: " + failure);
        return;
    }
    Engine::GraphicsContext::KeepDriverLoaded();
    Engine::RenderSettings settings;
    settings.shadowMapSize = 0;
    renderer = std::make_unique<Engine::RenderSystem>(*context, settings);
}

ItemPhotographer::~ItemPhotographer()
{
    // The renderer was built on the context, so it goes first.
    renderer.reset();
    context.reset();
}

Canvas ItemPhotographer::Take(const Picture& picture)
{
    if (!renderer)
        return Plain(picture);

    // The picture's objects run their hooks, as the renderer finds cameras, lights and renderers by them.
    const bool authoring = Engine::Schedule::Authoring();
    Engine::Schedule::SetAuthoring(false);
    Engine::SceneObject& root = Engine::SceneObject::Create("Item Picture");
    // A framing given by the caller wins over the bounds, so a picture can show just a part of its
    // meshes.
    const Framing framing = picture.framing ? *picture.framing : FrameOf(picture);
    for (const PicturePiece& piece : picture.pieces)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("Piece", &root);
        object.SetPosition(piece.at);
        auto& drawn = object.AddComponent<Engine::MeshRenderer>();
        drawn.mesh = piece.mesh;
        drawn.sharedMaterials = piece.materials;
    }
    // These globals outlive the picture, so all three are set each time and no rider's colours
    // carry over into the next one.
    Engine::Shader::SetGlobalColor("Color_Skin", picture.skin);
    Engine::Shader::SetGlobalColor("Color_Hair", picture.hair);
    Engine::Shader::SetGlobalColor("Color_Eyes", picture.eyes);

    const Vector3 toCamera = Engine::Normalized(picture.view);
    // Sine, not tangent, because the edge of the view must touch the sphere rather than cut
    // through its middle plane. At 24 degrees the distance is radius / sin(12°), about 4.8 radii,
    // so the sphere spans 3.8 to 5.8 radii from the camera, well within the clip planes at about
    // 0.24 and 19.
    const float distance = framing.radius / std::sin(FieldOfView * 0.5f * Engine::Deg2Rad);
    Engine::SceneObject& eye = Engine::SceneObject::Create("Camera", &root);
    eye.SetPositionAndRotation(framing.center + toCamera * distance,
                               Engine::LookRotation(-toCamera, Engine::Vector3Up));
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.fieldOfView = FieldOfView;
    camera.nearClipPlane = distance * 0.05f;
    camera.farClipPlane = distance * 4;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    // Alpha stays 0 where no piece is drawn, and `WriteOnCard` relies on that alpha to let the
    // card show through.
    camera.backgroundColor = Color::Clear;
    camera.targetTexture = Engine::RenderTexture::Create(Pixels, Pixels);

    // The sun from over the camera's left shoulder.
    Engine::SceneObject& sun = Engine::SceneObject::Create("Sun", &root);
    // For a view of (0, 0, 1) the sum is (0.6, -0.9, -1): away from the camera, to one side and
    // down.
    const Vector3 light =
        Engine::Normalized(-toCamera + Engine::Cross(Engine::Vector3Up, toCamera) * 0.6f + Vector3{0, -0.9f, 0});
    sun.SetRotation(Engine::LookRotation(light, Engine::Vector3Up));
    auto& lamp = sun.AddComponent<Engine::Light>();
    lamp.intensity = 1.1f;

    renderer->Render();
    std::vector<Engine::Color32> pixels;
    Canvas canvas(Pixels, Pixels);
    if (Engine::Graphics::ReadPixels(camera.targetTexture.get(), Engine::Rect{0, 0, Pixels, Pixels}, pixels))
    {
        for (int y = 0; y < Pixels; ++y)
            for (int x = 0; x < Pixels; ++x)
                canvas.Set(x, y, pixels[static_cast<std::size_t>(y) * Pixels + static_cast<std::size_t>(x)].ToColor());
    }
    else
    {
        canvas = Plain(picture);
    }

    // Both outcomes of the read come through here. The root goes before the next picture is built,
    // or its camera, sun and pieces would be found by that render too; then the authoring flag
    // gets back the value it had on entry.
    Engine::DestroyImmediately(root);
    Engine::Schedule::SetAuthoring(authoring);
    return canvas;
}

void ItemPhotographer::Write(const Picture& picture, const std::string& texture)
{
    WriteImage(texture, Take(picture));
}

void ItemPhotographer::WriteOnCard(const Picture& picture, const std::string& texture)
{
    const Canvas item = Take(picture);
    Canvas card(Pixels, Pixels);
    const float half = Pixels / 2.0f;
    card.Circle({half, half}, half - 2, Engine::Palette::Ink);
    card.Circle({half, half}, half - 10, Engine::Palette::Cream);
    // The item over the card, a little smaller, so that the rim shows round it, and cut to the card.
    constexpr float scale = 0.82f;
    for (int y = 0; y < Pixels; ++y)
    {
        for (int x = 0; x < Pixels; ++x)
        {
            // Runs backwards, from card pixel to item pixel, so that no card pixel is left
            // unfilled: x = 140 reads (140 - 96) / 0.82 + 96, which is 149.
            const Color over = item.Pixel(static_cast<int>((static_cast<float>(x) - half) / scale + half),
                                          static_cast<int>((static_cast<float>(y) - half) / scale + half));
            const Color under = card.Pixel(x, y);
            // Inside the rim only, softened over its last pixel.
            const float fromMiddle =
                Engine::Distance(Engine::Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f},
                                 Engine::Vector2{half, half});
            // The cream disc has a radius of 86. The item counts in full up to 85 from the middle,
            // by half at 85.5 and not at all from 86 on, so the ink rim stays whole.
            const float a = over.a * std::clamp(half - 10 - fromMiddle, 0.0f, 1.0f);
            card.Set(x, y,
                     {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a), over.b * a + under.b * (1 - a),
                      std::max(under.a, a)});
        }
    }
    WriteImage(texture, card);
}

} // namespace Content
