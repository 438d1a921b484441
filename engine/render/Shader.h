#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// One setting that a shader reads, with the value it takes when neither the material nor a global sets it.
struct ShaderProperty
{
    enum class Kind
    {
        Float,
        Color,
        Texture,
    };

    std::string name;
    Kind kind = Kind::Float;
    float defaultFloat = 0;
    Color defaultColor = Color::White;
};

/// A way of drawing that materials name. Every shader bends the world, takes the haze and, unless it says
/// otherwise, is lit by the sun with its shadows:
///  - "Standard": `_Color` x `_MainTex` x the vertex colour.
///  - "Unlit": the same, without light or shadow.
///  - "Road": `_Color` x `Color_Road` under the lane lines of `_Lines` (tinted by their alpha) and their normal map
///    `_Normal_Lines`, laid in world space with one texture across `_planeScale` metres. `Color_Road` is white
///    unless set, globally as a rule, so that a scene can tint every road at once.
///  - "Character": the vertex colour, whose alpha picks a slot whose colour it is multiplied by: 255 the
///    vertex colour alone, 1 the skin ("_Color_Skin", else the global "Color_Skin"), 2 the eyes
///    ("Color_Eyes"), 3 the hair ("Color_Hair"), 4 the top ("_Color_Top"), 5 the bottom ("_Color_Bottom"),
///    6 anything else ("_Color_Other"); then `_Color` x `_MainTex`.
///  - "Particles" and "Sprite": unlit, blended by alpha, without shadows of their own.
///  - "Transparent/Diffuse": as "Standard", blended by alpha, without shadows of its own.
/// A property that the material does not set takes the global value of the same name, else the default.
class Shader
{
public:
    static constexpr std::string_view RoadTint = "Color_Road";

    /// None for a name that no shader has.
    static const Shader* Find(std::string_view name);

    const std::string& Name() const { return name; }
    const ShaderProperty* FindProperty(std::string_view propertyName) const;
    bool IsLit() const { return lit; }
    bool IsBlended() const { return blended; }

    // Values that every material takes for the properties it does not set itself.
    static void SetGlobalColor(std::string_view name, const Color& color);
    static void SetGlobalFloat(std::string_view name, float value);
    static Color GetGlobalColor(std::string_view name); ///< Clear black when it was never set.
    static float GetGlobalFloat(std::string_view name); ///< 0 when it was never set.
    static bool HasGlobalColor(std::string_view name);
    static bool HasGlobalFloat(std::string_view name);

    Shader(std::string name, std::vector<ShaderProperty> properties, bool lit, bool blended);

private:
    std::string name;
    std::vector<ShaderProperty> properties;
    bool lit = true;
    bool blended = false;
};

} // namespace Engine
