/*
 * Connects a button's click to a toggle, and shows a state by changing an image's sprite or by
 * switching two objects. A click flips `isOn`, then calls `ButtonSwitched`, then raises the
 * events.
 */
#include "framework/services/ui/ToggleButton.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Maldrek
{

namespace
{
constexpr Engine::Vector2 spritePivot{0.5f, 0.5f};
constexpr float spritePixelsPerUnit = 100;
} // namespace

// ---- Button

void ToggleButton::OnComponentStarted()
{
    if (!button)
        button = GetComponent<Engine::Button>();
    if (button)
        button->onClick += {this, &ToggleButton::Button_SwitchState};
}

void ToggleButton::Button_SwitchState()
{
    isOn = !isOn;
    ButtonSwitched(isOn);
    CallEvents();
}

// ---- Image

void ImageToggleButton::OnComponentStarted()
{
    if (!image)
        image = GetComponent<Engine::Image>();
    // An override has to call this, as it is what connects the click.
    ToggleButton::OnComponentStarted();
}

void ImageToggleButton::ShowState(bool on)
{
    if (!image)
        return;
    const std::shared_ptr<Engine::Texture>& texture = on ? enabledTexture : disabledTexture;
    if (!texture)
    {
        // Clears the override, so the other state's sprite does not stay on.
        image->SetOverrideSprite(nullptr);
        return;
    }
    const Engine::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    image->SetOverrideSprite(Engine::Sprite::Create(texture, whole, spritePivot, spritePixelsPerUnit));
}

// ---- Objects

void ObjectToggleButton::ShowState(bool on)
{
    // Either object may be left unset; with both, exactly one is set active.
    if (enabledObject)
        enabledObject->SetActive(on);
    if (disabledObject)
        disabledObject->SetActive(!on);
}

} // namespace Maldrek
