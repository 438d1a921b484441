#pragma once

#include "engine/core/Color.h"
#include "engine/device/GraphicsContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

/// Bakes the data folder as the bake tool does, then runs as the game runs and draws a baked scene into an
/// offscreen surface of the game's size, with its UI. Where the machine gives no such surface, the test is
/// skipped and says why. Set KERBSIDE_SHOTS to a folder to keep the frames that a test names as PNG files.
class BakedSceneTest : public EngineTest
{
protected:
    static constexpr int GameWidth = 540;
    static constexpr int GameHeight = 960;

    /// The surface's size; a fixture may change it before `SetUp`.
    int width = GameWidth;
    int height = GameHeight;

    void SetUp() override;
    void TearDown() override;

    /// Opens a listed scene as the only one, and runs two frames so that it has started and drawn.
    void OpenScene(const std::string& name);

    /// Draws a frame and reads it back, bottom row first.
    std::vector<Engine::Color32> Frame();
    Engine::Color32 PixelAt(const std::vector<Engine::Color32>& frame, int x, int y) const;
    /// Writes the frame to KERBSIDE_SHOTS/`name` when that folder is given.
    void Keep(const std::vector<Engine::Color32>& frame, const std::string& name) const;

    std::unique_ptr<Engine::GraphicsContext> context;
    std::unique_ptr<Engine::RenderSystem> renderer;
    std::unique_ptr<Engine::UISystem> ui;
};
