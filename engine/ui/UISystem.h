#pragma once

#include "engine/device/Application.h"
#include "engine/render/Overlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGeometry.h"

#include <cstdint>
#include <memory>

namespace Engine
{

class GraphicsContext;

namespace Gl
{
class UIRenderer;
}

/// Lays out, runs and draws the UI. In the frame's layout step it lays out every canvas (parents first, grids and
/// sliders placing what lies under them), hands this frame's touches and typing to the controls, glides the scroll
/// views, shows each control's state, and lays out again what that moved. In the drawing step it draws the canvases
/// over the scene, so it must be added to the application after the drawing system. Without a graphics context it does
/// all but the drawing, for runs without a window. It also draws the development overlay's labels.
class UISystem : public System
{
public:
    /// Lays out and takes input; draws nothing.
    UISystem();
    /// Also draws into the context, after the drawing system has drawn the scene.
    explicit UISystem(GraphicsContext& context);
    ~UISystem() override;

    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    void LayOut() override;
    void Render() override;

    /// The UI system that runs, or none.
    static UISystem* Current();
    EventSystem& Events() { return events; }

    /// Lays every canvas out now.
    void LayOutCanvases();
    /// Lays out unless this frame has been laid out already, so that the pointer hits what the frame shows.
    void LayOutIfStale();

    /// Of the last frame's UI.
    int DrawCalls() const;

private:
    void DrawCanvases();
    void PaintLabel(const Rect& pixels, std::string_view text, const LabelStyle& style);

    GraphicsContext* context = nullptr;
    std::unique_ptr<Gl::UIRenderer> renderer;
    UIGeometry geometry;
    UIGeometry labelGeometry;
    EventSystem events;
    std::int64_t laidOutFrame = -1;
};

} // namespace Engine
