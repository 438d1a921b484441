/*
 * Holds the fixed table of shaders that materials can name, and the global values that stand in
 * for properties a material leaves unset. The table describes each shader's properties and whether
 * it is lit or blended; it holds no drawing code. Globals are kept by name, apart from the table,
 * and a name is not checked against any shader.
 */
#include "engine/render/Shader.h"

#include "engine/core/PerRun.h"

#include <array>
#include <map>

namespace Engine
{

namespace
{
using Kind = ShaderProperty::Kind;

// The three helpers fill the fields in the order `ShaderProperty` declares them; the default that
// does not belong to the kind is only a filler.
ShaderProperty ColorProperty(std::string name, Color value = Color::White)
{
    return {std::move(name), Kind::Color, 0, value};
}

ShaderProperty FloatProperty(std::string name, float value)
{
    return {std::move(name), Kind::Float, value, Color::White};
}

ShaderProperty TextureProperty(std::string name)
{
    return {std::move(name), Kind::Texture, 0, Color::White};
}

/// The road is drawn three lanes of 6 m wide unless its material says otherwise.
constexpr float DefaultRoadWidth = 18;

const std::array<Shader, 7>& Shaders()
{
    // Built on first use and never changed, so the pointers that `Find` returns stay valid until
    // the program ends. The two flags after the properties are lit, then blended:
    // "Transparent/Diffuse" is both, "Unlit" neither. The array's size must match the number of
    // entries, as a `Shader` cannot be made without arguments.
    static const std::array<Shader, 7> shaders{
        Shader("Standard", {ColorProperty("_Color"), TextureProperty("_MainTex")}, true, false),
        Shader("Unlit", {ColorProperty("_Color"), TextureProperty("_MainTex")}, false, false),
        Shader("Road",
               {ColorProperty("_Color", Palette::Road), TextureProperty("_Lines"), TextureProperty("_Normal_Lines"),
                FloatProperty("_planeScale", DefaultRoadWidth), ColorProperty(std::string(Shader::RoadTint))},
               true, false),
        Shader("Character",
               {ColorProperty("_Color"), TextureProperty("_MainTex"), ColorProperty("_Color_Skin"),
                ColorProperty("Color_Skin"), ColorProperty("Color_Eyes"), ColorProperty("Color_Hair"),
                ColorProperty("_Color_Top"), ColorProperty("_Color_Bottom"), ColorProperty("_Color_Other")},
               true, false),
        Shader("Particles", {ColorProperty("_Color"), TextureProperty("_MainTex")}, false, true),
        Shader("Sprite", {ColorProperty("_Color"), TextureProperty("_MainTex")}, false, true),
        Shader("Transparent/Diffuse", {ColorProperty("_Color"), TextureProperty("_MainTex")}, true, true),
    };
    return shaders;
}

// Colours and floats are separate, so one name can have a value in each. `std::less<>` lets a
// `string_view` be looked up without building a string.
struct Globals
{
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
};

PerRun<Globals> sGlobals;
} // namespace

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, bool lit, bool blended)
    : name(std::move(name))
    , properties(std::move(properties))
    , lit(lit)
    , blended(blended)
{
}

const Shader* Shader::Find(std::string_view name)
{
    for (const Shader& shader : Shaders())
        if (shader.name == name)
            return &shader;
    return nullptr;
}

// Names match exactly, so "_Color_Skin" and "Color_Skin" are two different properties. The pointer
// belongs to the shader.
const ShaderProperty* Shader::FindProperty(std::string_view propertyName) const
{
    for (const ShaderProperty& property : properties)
        if (property.name == propertyName)
            return &property;
    return nullptr;
}

void Shader::SetGlobalColor(std::string_view name, const Color& color)
{
    // Setting a name again replaces its value; the map needs a string of its own as the key.
    sGlobals->colors.insert_or_assign(std::string(name), color);
}

void Shader::SetGlobalFloat(std::string_view name, float value)
{
    sGlobals->floats.insert_or_assign(std::string(name), value);
}

Color Shader::GetGlobalColor(std::string_view name)
{
    const auto found = sGlobals->colors.find(name);
    // A colour that was set to clear looks the same as one never set; `HasGlobalColor` tells them
    // apart.
    return found == sGlobals->colors.end() ? Color::Clear : found->second;
}

float Shader::GetGlobalFloat(std::string_view name)
{
    const auto found = sGlobals->floats.find(name);
    // Likewise 0 may be a set value, which `HasGlobalFloat` can tell.
    return found == sGlobals->floats.end() ? 0 : found->second;
}

bool Shader::HasGlobalColor(std::string_view name)
{
    return sGlobals->colors.contains(name);
}

bool Shader::HasGlobalFloat(std::string_view name)
{
    return sGlobals->floats.contains(name);
}

} // namespace Engine
