#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/services/ui/IToggle.h"

#include <memory>

namespace Maldrek
{

/// A switch that a button turns over: each click inverts the state, shows it and raises the events. The button
/// is the one on the same object when none is set; without one the switch only follows the program.
class ToggleButton : public IToggle
{
public:
    static void Describe(auto& fields) { DescribeToggleButton(fields); }

    static void DescribeToggleButton(auto& fields)
    {
        DescribeToggle(fields);
        fields("button", &ToggleButton::button);
    }

    Engine::Ref<Engine::Button> button;

    /// The button's click.
    void Button_SwitchState();

protected:
    void OnComponentStarted() override;
};

/// A button switch that shows its state as one of two textures on an image (the one on the same object when
/// none is set), as a sprite over the whole texture.
class ImageToggleButton : public ToggleButton
{
public:
    static void Describe(auto& fields)
    {
        DescribeToggleButton(fields);
        fields("enabledTexture", &ImageToggleButton::enabledTexture);
        fields("disabledTexture", &ImageToggleButton::disabledTexture);
        fields("image", &ImageToggleButton::image);
    }

    std::shared_ptr<Engine::Texture> enabledTexture;
    std::shared_ptr<Engine::Texture> disabledTexture;
    Engine::Ref<Engine::Image> image;

protected:
    void OnComponentStarted() override;
    void ButtonSwitched(bool on) override { ShowState(on); }
    void SetState(bool on) override { ShowState(on); }

private:
    void ShowState(bool on);
};

/// A button switch that shows its state by activating one of two objects.
class ObjectToggleButton : public ToggleButton
{
public:
    static void Describe(auto& fields)
    {
        DescribeToggleButton(fields);
        fields("enabledObject", &ObjectToggleButton::enabledObject);
        fields("disabledObject", &ObjectToggleButton::disabledObject);
    }

    Engine::Ref<Engine::SceneObject> enabledObject;
    Engine::Ref<Engine::SceneObject> disabledObject;

protected:
    void ButtonSwitched(bool on) override { ShowState(on); }
    void SetState(bool on) override { ShowState(on); }

private:
    void ShowState(bool on);
};

} // namespace Maldrek
