#pragma once

#include "engine/core/Color.h"
#include "engine/core/Data.h"
#include "engine/render/RenderAsset.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Shader;

struct MaterialFloat
{
    static void Describe(auto& fields)
    {
        fields("name", &MaterialFloat::name);
        fields("value", &MaterialFloat::value);
    }

    std::string name;
    float value = 0;
};

struct MaterialColor
{
    static void Describe(auto& fields)
    {
        fields("name", &MaterialColor::name);
        fields("value", &MaterialColor::value);
    }

    std::string name;
    Color value = Color::White;
};

struct MaterialTexture
{
    static void Describe(auto& fields)
    {
        fields("name", &MaterialTexture::name);
        fields("value", &MaterialTexture::value);
    }

    std::string name;
    std::shared_ptr<Texture> value;
};

/// How a surface is drawn: a shader by name and the values of its named properties (floats, colours,
/// textures). Renderers share materials; copying one makes a new material with the same values. Loaded
/// from "path.json" of the data folder, {"type": "Material", "fields": {...}}.
class Material : public RenderAsset
{
public:
    static void Describe(auto& fields)
    {
        fields("name", &Material::name);
        fields("shader", &Material::shaderName);
        fields("floats", &Material::floats);
        fields("colors", &Material::colors);
        fields("textures", &Material::textures);
    }

    static constexpr std::string_view MainColor = "_Color";
    static constexpr std::string_view MainTexture = "_MainTex";

    Material();
    explicit Material(std::string shader);

    const std::string& ShaderName() const { return shaderName; }
    void SetShaderName(std::string shader) { shaderName = std::move(shader); }
    /// The named shader, or "Standard" when no shader has that name.
    const Shader& GetShader() const;

    /// Whether the shader reads the property or the material sets it.
    bool HasProperty(std::string_view property) const;
    /// Whether the material sets the property itself.
    bool SetsProperty(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const Color& value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);

    /// The material's own value, else the global one of that name, else the shader's default.
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    Color GetMainColor() const { return GetColor(MainColor); }
    void SetMainColor(const Color& value) { SetColor(MainColor, value); }
    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture(MainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture(MainTexture, std::move(value)); }

    /// The file that the loader reads.
    Data Save() const;

private:
    std::string shaderName = "Standard";
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<MaterialTexture> textures;
};

/// Loads "path.json" from the data folder.
std::shared_ptr<Material> LoadMaterialAsset(const std::string& path);

} // namespace Engine
