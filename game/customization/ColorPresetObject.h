#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"

/// Four colours that dress a character at once: its bottom, top, skin and everything else.
class ColorPresetObject : public Engine::DataAsset
{
public:
    static void Describe(auto& fields)
    {
        fields("colorBottom", &ColorPresetObject::colorBottom);
        fields("colorTop", &ColorPresetObject::colorTop);
        fields("colorSkin", &ColorPresetObject::colorSkin);
        fields("colorOther", &ColorPresetObject::colorOther);
    }

    Engine::Color colorBottom = Engine::Color::White;
    Engine::Color colorTop = Engine::Color::White;
    Engine::Color colorSkin = Engine::Color::White;
    Engine::Color colorOther = Engine::Color::White;
};
