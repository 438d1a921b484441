#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/services/panels/Panel.h"
#include "sdk/privacy/WelcomePrivacySettingsPopUp.h"
#include "tests/content/BakedSceneTest.h"

#include <functional>
#include <memory>
#include <string>

/// The baked game as a player meets it, from the persistent scene, moved on by taps where the buttons are drawn.
class TouchedGameTest : public BakedSceneTest
{
protected:
    using State = Maldrek::Panel::EPanelState;

    void SetUp() override
    {
        BakedSceneTest::SetUp();
        App().AddSystem(physics);
        App().AddSystem(animation);
    }

    void TearDown() override
    {
        if (quietUi)
        {
            App().RemoveSystem(*quietUi);
            quietUi.reset();
            App().AddSystem(*renderer);
            App().AddSystem(*ui);
        }
        App().RemoveSystem(animation);
        App().RemoveSystem(physics);
        BakedSceneTest::TearDown();
    }

    /// Quits and starts the game's run again on the same folders, as a player does, without drawing.
    void RelaunchGame()
    {
        Relaunch();
        App().AddSystem(physics);
        App().AddSystem(animation);
        drawing = false;
    }

    /// From here nothing is drawn, for good: the UI is laid out and takes the touches as it does for the game.
    void LayOutWithoutDrawing()
    {
        App().RemoveSystem(*ui);
        App().RemoveSystem(*renderer);
        quietUi = std::make_unique<Engine::UISystem>();
        App().AddSystem(*quietUi);
    }

    /// Draws only while a frame is to be looked at: the ride's physics does not need the pictures.
    void Drawing(bool on)
    {
        if (on == drawing)
            return;
        // The UI draws after the scene, so it goes back on after the scene's drawing.
        App().RemoveSystem(*ui);
        if (on)
            App().AddSystem(*renderer);
        else
            App().RemoveSystem(*renderer);
        App().AddSystem(*ui);
        drawing = on;
    }

    /// Runs frames until `done` holds, at most `seconds` of frames; false when it never did.
    bool RunUntil(const std::function<bool()>& done, float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame)
        {
            if (done())
                return true;
            RunFrame();
        }
        return done();
    }

    template <typename PanelType>
    static PanelType* Panel()
    {
        return Engine::Scenes::FindObjectOfType<PanelType>(true);
    }

    static bool IsOpen(const Maldrek::Panel* panel) { return panel && panel->CurrentState() == State::eOpenned; }

    /// A tap where the button is drawn; false when it is hidden or lies off the screen.
    bool Tap(const Engine::Button& button)
    {
        if (!button.Owner().ActiveInHierarchy())
            return false;
        const Engine::Rect drawn = button.Owner().GetComponent<Engine::RectTransform>()->ScreenRect();
        const Engine::Vector2 centre{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(width) ||
            centre.y > static_cast<float>(height))
            return false;
        Device().TouchDown(0, centre);
        RunFrame();
        Device().TouchUp(0, centre);
        RunFrame();
        return true;
    }

    /// The first launch asks for consent over the game; the player accepts it all with a tap.
    void AcceptPrivacy()
    {
        using Welcome = VorlaInternal::WelcomePrivacySettingsPopUpV1;
        ASSERT_TRUE(RunUntil([] { return Engine::Scenes::FindObjectOfType<Welcome>() != nullptr; }, 2));
        Engine::SceneObject* accept =
            Engine::Scenes::FindObjectOfType<Welcome>()->Owner().Find("Safe Area/Card/Face/Page Welcome/Accept All");
        ASSERT_NE(accept, nullptr);
        ASSERT_TRUE(Tap(*accept->GetComponent<Engine::Button>()));
        EXPECT_EQ(Engine::Scenes::FindObjectOfType<Welcome>(), nullptr);
    }

    /// Keeps the frame under KERBSIDE_SHOTS, drawing it if need be.
    void Shoot(const std::string& name)
    {
        const bool wasDrawing = drawing;
        Drawing(true);
        Keep(Frame(), name);
        Drawing(wasDrawing);
    }

    Engine::PhysicsSystem physics;
    Engine::AnimationSystem animation;
    bool drawing = true;
    std::unique_ptr<Engine::UISystem> quietUi; ///< The UI without drawing, once `LayOutWithoutDrawing` is called.
};
