/*
 * Stores a material's own values in small lists searched by name, and falls back on global and
 * shader values when a float or colour is not among them. The setters go through one helper that
 * keeps each name once per list, and the getters look up the shader by name on every call, so a
 * changed shader name takes effect at once. Saving and loading share the described fields and a
 * context that takes no scene references.
 */
#include "engine/render/Material.h"

#include "engine/core/Console.h"
#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{
constexpr std::string_view TypeName = "Material";

/// Materials name no scene objects.
class NoReferences : public SaveContext, public LoadContext
{
public:
    // A reference is saved as null, which is the one value that ResolveRef takes without an error.
    Data SaveRef(ObjectHandle) override { return Data(); }

    ObjectHandle ResolveRef(const Data& saved) override
    {
        if (!saved.IsNull())
            Error("a material cannot refer to a scene object");
        return {};
    }
};

template <typename Entry>
Entry* FindEntry(std::vector<Entry>& entries, std::string_view name)
{
    // A linear search by exact name. The pointer goes into the vector, so it holds only until an
    // entry is added.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

template <typename Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view name)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

template <typename Entry, typename Value>
void SetEntry(std::vector<Entry>& entries, std::string_view name, Value value)
{
    // Overwriting in place keeps names unique; a second entry of the same name would never be
    // found, as the search stops at the first.
    if (Entry* entry = FindEntry(entries, name))
        entry->value = std::move(value);
    else
        entries.push_back({std::string(name), std::move(value)});
}
} // namespace

Material::Material() = default;

Material::Material(std::string shader) : shaderName(std::move(shader)) {}

const Shader& Material::GetShader() const
{
    const Shader* shader = Shader::Find(shaderName);
    // The fallback is dereferenced unchecked, so a shader named "Standard" has to be known before
    // any material asks for its shader.
    return shader ? *shader : *Shader::Find("Standard");
}

bool Material::HasProperty(std::string_view property) const
{
    // Global values do not count here, though GetFloat and GetColor use them.
    return GetShader().FindProperty(property) || FindEntry(floats, property) || FindEntry(colors, property) ||
           FindEntry(textures, property);
}

bool Material::SetsProperty(std::string_view property) const
{
    // A texture set to null still counts as set, since its entry exists.
    return FindEntry(floats, property) || FindEntry(colors, property) || FindEntry(textures, property);
}

void Material::SetFloat(std::string_view property, float value)
{
    SetEntry(floats, property, value);
}

void Material::SetColor(std::string_view property, const Color& value)
{
    SetEntry(colors, property, value);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value)
{
    SetEntry(textures, property, std::move(value));
}

float Material::GetFloat(std::string_view property) const
{
    if (const MaterialFloat* own = FindEntry(floats, property))
        return own->value;
    // With 0.2 as the shader's default and 0.5 as the global value, the result is 0.5 until the
    // material sets its own. A name known nowhere gives 0.
    if (Shader::HasGlobalFloat(property))
        return Shader::GetGlobalFloat(property);
    const ShaderProperty* declared = GetShader().FindProperty(property);
    return declared ? declared->defaultFloat : 0;
}

Color Material::GetColor(std::string_view property) const
{
    if (const MaterialColor* own = FindEntry(colors, property))
        return own->value;
    if (Shader::HasGlobalColor(property))
        return Shader::GetGlobalColor(property);
    const ShaderProperty* declared = GetShader().FindProperty(property);
    return declared ? declared->defaultColor : Color::White;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const
{
    // Textures have no global or default value to fall back on: null means either unset or set to
    // null.
    const MaterialTexture* own = FindEntry(textures, property);
    return own ? own->value : nullptr;
}

Data Material::Save() const
{
    NoReferences context;
    Data saved = Data::MakeObject();
    saved.Set("type", std::string(TypeName));
    saved.Set("fields", SaveDescribed(*this, context));
    return saved;
}

std::shared_ptr<Material> LoadMaterialAsset(const std::string& path)
{
    const std::string file = path + ".json";
    const auto text = Assets::Exists(file) ? Assets::ReadText(file) : std::nullopt;
    if (!text)
    {
        Console::Error(fmt::format("The material {} is missing: there is no {}", path, file));
        return nullptr;
    }
    std::string error;
    const auto saved = ParseJson(*text, &error);
    // The type is checked before any field is read, so the file of another kind of asset is
    // refused whole.
    if (!saved || (*saved)["type"].AsString() != TypeName)
    {
        Console::Error(fmt::format("{}: {}", file, saved ? "expected a material" : error));
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    NoReferences context;
    context.file = file;
    context.typeName = std::string(TypeName);
    LoadDescribed(*material, (*saved)["fields"], context);
    material->SetAssetPath(path);
    // An unnamed material takes the last part of its path: "props/red" gives "red". Without a
    // slash, npos + 1 wraps to 0 and the whole path is used.
    if (material->name.empty())
        material->name = path.substr(path.find_last_of('/') + 1);
    return material;
}

} // namespace Engine
