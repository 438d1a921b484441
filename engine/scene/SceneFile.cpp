/*
 * Turns the objects of a scene or template into a JSON-like tree and builds them again from one.
 * Saving numbers every object and component in tree order, then writes only what differs from what
 * the loader would produce anyway, so each default here has a twin on the loading side that must
 * change with it. Loading goes over the list twice: the first pass creates and places the objects
 * and components under their ids, the second fills in the component fields, whose references are
 * looked up by those ids. Scenes and templates share this work and differ in the callbacks that
 * take ownership of objects and of the templates they refer to.
 */
#include "engine/scene/SceneFile.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Engine
{

namespace
{
// Packs the slot above the generation, so slot 1 with generation 2 gives 0x100000002. A slot that
// is used again under a new generation gets another key.
std::uint64_t Key(ObjectHandle handle)
{
    return (std::uint64_t{handle.slot} << 32) | handle.generation;
}

/// Ids in file order: each object, then its components, parents before children.
class LocalIds
{
public:
    // Walks depth first with an explicit stack. Roots and children are pushed in reverse so that
    // the first is popped first: a root A with one component and the children B and D, followed by
    // a root E, gives A 1, the component 2, B 3, D 4 and E 5. The loader depends on a parent
    // coming before its children.
    explicit LocalIds(const std::vector<SceneObject*>& roots)
    {
        std::vector<const SceneObject*> pending(roots.rbegin(), roots.rend());
        while (!pending.empty())
        {
            const SceneObject* object = pending.back();
            pending.pop_back();
            Number(*object);
            for (const auto& component : object->Components())
                Number(*component);
            for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child)
                pending.push_back(*child);
        }
    }

    // Returns 0 for what is not in these trees; real ids start at 1, so callers can test the
    // result as a condition.
    std::int64_t IdOf(ObjectHandle handle) const
    {
        const auto found = ids.find(Key(handle));
        return found == ids.end() ? 0 : found->second;
    }

    // The inverse of IdOf: id 1 is at index 0. An id that is zero, negative or past the end gives
    // null, since it may come straight from a file.
    Object* ObjectOf(std::int64_t id) const
    {
        return id > 0 && static_cast<std::size_t>(id) <= objects.size() ? objects[static_cast<std::size_t>(id) - 1]
                                                                        : nullptr;
    }

    const std::vector<Object*>& InOrder() const { return objects; }

private:
    void Number(const Object& object)
    {
        // Numbering changes nothing in the object. The const is dropped because ObjectOf must hand
        // out an object that a loaded reference can point at.
        objects.push_back(const_cast<Object*>(&object));
        ids[Key(object.Handle())] = static_cast<std::int64_t>(objects.size());
    }

    std::unordered_map<std::uint64_t, std::int64_t> ids;
    std::vector<Object*> objects;
};

// Null for an object that is neither a scene object nor a component; SaveRef then finds no
// template for it.
const SceneObject* HomeObject(const Object& object)
{
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object))
        return sceneObject;
    if (const auto* component = dynamic_cast<const Component*>(&object))
        return &component->Owner();
    return nullptr;
}

class FileSaveContext : public SaveContext
{
public:
    explicit FileSaveContext(const LocalIds& ids) : ids(ids) {}

    // Tries three cases in turn: a target in the trees being saved becomes a plain id, one in a
    // template that has a path becomes an id with that path, and anything else is dropped with a
    // warning.
    Data SaveRef(ObjectHandle target) override
    {
        if (!target || !Object::Find(target))
            return Data();
        if (const std::int64_t id = ids.IdOf(target))
            return RefData(id);

        const Object* object = Object::Find(target);
        const SceneObject* home = HomeObject(*object);
        const Template* owner = home ? home->OwningTemplate() : nullptr;
        if (owner && !owner->Path().empty())
        {
            // The id counts within the template's own trees, not this file's. ResolveTemplateRef
            // numbers the loaded template the same way, so both sides must keep using LocalIds.
            // Each such reference numbers the whole template again.
            Data saved = RefData(LocalIds(owner->Roots()).IdOf(target));
            saved.Set("template", owner->Path());
            return saved;
        }
        Console::Warning(fmt::format("A reference to {} is not saved: it is neither in this file nor in a "
                                     "saved template",
                                     object->DisplayName()));
        return Data();
    }

private:
    static Data RefData(std::int64_t id)
    {
        Data saved = Data::MakeObject();
        saved.Set("ref", id);
        return saved;
    }

    // Held by reference, so the LocalIds must outlive the context; SaveTrees declares it first for
    // that reason.
    const LocalIds& ids;
};

// Each value left out here must equal the one that ReadTransform starts from, or objects would
// move when loaded.
Data SaveTransform(const SceneObject& object, SaveContext& context, Data& saved)
{
    // The loader's own defaults, left out: most objects sit at their parent's origin, unturned.
    if (object.LocalPosition() != Vector3Zero)
        saved.Set("position", Detail::SaveValue(object.LocalPosition(), context));
    if (object.LocalRotation() != QuaternionIdentity)
        saved.Set("rotation", Detail::SaveValue(object.LocalRotation(), context));
    if (object.LocalScale() != Vector3One)
        saved.Set("scale", Detail::SaveValue(object.LocalScale(), context));
    return saved;
}

/// The fields of a component as the loader makes one before it reads the file: made by its type and added to an
/// object that is in no scene.
const Data& FreshFields(const TypeInfo& type, SaveContext& context, std::unordered_map<const TypeInfo*, Data>& fresh)
{
    // One entry per type for the length of a save, so a scratch object is made once however many
    // components share the type. References into an unordered_map survive later insertions, so the
    // returned one stays valid.
    const auto [found, isNew] = fresh.try_emplace(&type);
    if (isNew && type.create)
    {
        // Owns the component added below and takes it along at the end of this block; only the
        // saved fields remain.
        auto scratch = SceneObject::MakeDetached("Defaults");
        auto instance = type.create();
        auto& component =
            scratch->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
        found->second = type.save(component, context);
    }
    return found->second;
}

/// Leaves out the fields that a loaded component would have anyway.
Data WithoutFreshFields(const Data& fields, const Data& fresh)
{
    Data kept = Data::MakeObject();
    for (const auto& [name, value] : fields.Fields())
    {
        const Data* before = fresh.Find(name);
        // With fresh fields {speed: 5, range: 2}, a component with {speed: 5, range: 3} keeps just
        // {range: 3}. The speed is then whatever the type sets when the file is loaded, so
        // changing a default in code also changes components already saved with the old one.
        if (!before || *before != value)
            kept.Set(name, value);
    }
    return kept;
}

Data SaveTrees(const std::vector<SceneObject*>& roots)
{
    const LocalIds ids(roots);
    FileSaveContext context(ids);
    // A component whose fields are those of an earlier one of its type names that one instead: a street repeats
    // the same kerb, lamp and pane hundreds of times.
    std::unordered_map<std::string, std::int64_t> firstWithFields;
    // Data kept by type, shared by all the components of this save and dropped with it.
    std::unordered_map<const TypeInfo*, Data> freshFields;
    // Ids run in the order the file lists objects and components; one is written only where it skips ahead (past
    // a component whose type is not registered).
    std::int64_t lastId = 0;
    // Mirrors the loader's IdOf. After id 1, id 2 is left unwritten; if 2 belongs to a skipped
    // component, the next object has id 3, which is not 1 + 1, so it is written and counting goes
    // on from there.
    const auto setId = [&lastId](Data& saved, std::int64_t id)
    {
        if (id != lastId + 1)
            saved.Set("id", id);
        lastId = id;
    };
    Data objects = Data::MakeArray();
    for (const Object* object : ids.InOrder())
    {
        const auto* sceneObject = dynamic_cast<const SceneObject*>(object);
        // Components have their own place in the id order but are written inside their object,
        // below.
        if (!sceneObject)
            continue;
        Data saved = Data::MakeObject();
        setId(saved, ids.IdOf(sceneObject->Handle()));
        saved.Set("name", sceneObject->Name());
        // The parent was numbered earlier, so the loader has already made it when it reads this
        // id.
        if (sceneObject->Parent())
            saved.Set("parent", ids.IdOf(sceneObject->Parent()->Handle()));
        // This and the next two conditions leave out the values that CreateObject assumes when the
        // entry is absent: active, "Untagged" and layer 0.
        if (!sceneObject->ActiveSelf())
            saved.Set("active", false);
        if (sceneObject->Tag() != "Untagged")
            saved.Set("tag", sceneObject->Tag());
        if (sceneObject->Layer() != 0)
            saved.Set("layer", sceneObject->Layer());
        SaveTransform(*sceneObject, context, saved);

        Data components = Data::MakeArray();
        for (const auto& component : sceneObject->Components())
        {
            const Component& held = *component;
            // Applied to a reference to a polymorphic object, typeid gives the concrete type
            // rather than Component.
            const TypeInfo* type = TypeRegistry::Find(typeid(held));
            if (!type)
            {
                Console::Error(fmt::format("{} on {} is not saved: its type is not registered",
                                           ShortTypeName(typeid(held)), sceneObject->Name()));
                continue;
            }
            Data savedComponent = Data::MakeObject();
            setId(savedComponent, ids.IdOf(component->Handle()));
            savedComponent.Set("type", type->name);
            if (!component->Enabled())
                savedComponent.Set("enabled", false);
            Data fields = WithoutFreshFields(type->save(*component, context), FreshFields(*type, context, freshFields));
            // A component that matches a fresh one gets neither "fields" nor "fieldsOf".
            if (fields.Size() > 0)
            {
                // The key is the type's name followed by its reduced fields as JSON text, so equal
                // fields of different types stay apart. If lamps 4, 9 and 12 all reduce to {range:
                // 3}, lamp 4 writes the fields and the other two write "fieldsOf": 4.
                const auto [first, isNew] =
                    firstWithFields.try_emplace(type->name + ToJson(fields, false), ids.IdOf(component->Handle()));
                if (isNew)
                    savedComponent.Set("fields", std::move(fields));
                else
                    savedComponent.Set("fieldsOf", first->second);
            }
            components.Append(std::move(savedComponent));
        }
        if (components.Size() > 0)
            saved.Set("components", std::move(components));
        objects.Append(std::move(saved));
    }
    Data file = Data::MakeObject();
    file.Set("objects", std::move(objects));
    return file;
}

/// Reads a file's objects: ids first, then fields, so that references may point forward.
class FileLoader : public LoadContext
{
public:
    using Place = std::function<SceneObject&(std::unique_ptr<SceneObject>, SceneObject* parent)>;
    using HoldTemplate = std::function<void(std::shared_ptr<Template>)>;

    FileLoader(std::string path, Place place, HoldTemplate hold) : place(std::move(place)), hold(std::move(hold))
    {
        // A member of LoadContext, like object, typeName and fieldPath, which are set along the
        // way to tell where in the file the reading is.
        file = std::move(path);
    }

    // Meant for one call per loader, since the maps and lists below are not cleared. The saved
    // data must stay alive and unchanged until it returns, because the first pass keeps pointers
    // to the fields inside it. A bad entry is reported and the rest still loads; an empty result
    // means that no object was made.
    std::vector<SceneObject*> Build(const Data& saved)
    {
        const Data& objects = saved["objects"];
        if (!saved.IsObject() || !objects.IsArray())
        {
            Error("expected an object with a list of \"objects\"");
            return {};
        }
        for (const Data& object : objects.Items())
            CreateObject(object);
        for (const auto& [component, fields] : pendingFields)
            FillComponent(*component, fields);
        return roots;
    }

    // Called while fields are filled, when byId already holds the whole file, so an object may
    // refer to one listed after it. Null gives an empty handle without an error; a malformed or
    // unknown reference gives one after an error.
    ObjectHandle ResolveRef(const Data& saved) override
    {
        if (saved.IsNull())
            return {};
        const Data& id = saved["ref"];
        if (!id.IsInt())
        {
            Error("expected a reference such as {\"ref\": 3}");
            return {};
        }
        if (const Data* templatePath = saved.Find("template"))
            return ResolveTemplateRef(templatePath->AsString(), id.AsInt());
        const auto found = byId.find(id.AsInt());
        if (found == byId.end())
        {
            Error(fmt::format("refers to id {}, which is not in the file", id.AsInt()));
            return {};
        }
        return found->second->Handle();
    }

private:
    ObjectHandle ResolveTemplateRef(const std::string& path, std::int64_t id)
    {
        auto loaded = Assets::Load<Template>(path);
        if (!loaded)
        {
            Error(fmt::format("refers to the template {}, which cannot be loaded", path));
            return {};
        }
        // Numbers the template's trees as SaveRef did, to turn the id back into an object.
        Object* target = LocalIds(loaded->Roots()).ObjectOf(id);
        if (!target)
        {
            Error(fmt::format("refers to id {} of the template {}, which has no such id", id, path));
            return {};
        }
        // A handle owns nothing, so the template goes to whatever is being loaded, which keeps it
        // alive along with the reference.
        hold(std::move(loaded));
        return target->Handle();
    }

    void CreateObject(const Data& saved)
    {
        object = saved["name"].AsString();
        // Taken before the components are read, because ids count in file order: an object with id
        // 5 has its unnumbered components at 6 and 7.
        const std::int64_t id = IdOf(saved);
        typeName.clear();
        SceneObject* parent = nullptr;
        if (const Data* parentId = saved.Find("parent"))
        {
            const auto found = byId.find(parentId->AsInt());
            // The cast also turns down the id of a component. Without a valid parent the object is
            // still made, as a root.
            parent = found == byId.end() ? nullptr : dynamic_cast<SceneObject*>(found->second);
            if (!parent)
                Error(
                    fmt::format("has the parent id {}, which is not an earlier object of the file", parentId->AsInt()));
        }

        // Name, transform, tag, layer and active state are all set while the object is detached,
        // so it is complete, but for its components, when place hands it to its owner.
        auto made = SceneObject::MakeDetached(object);
        ReadTransform(saved, *made);
        made->SetTag(saved.Find("tag") ? saved["tag"].AsString() : "Untagged");
        made->SetLayer(static_cast<int>(saved["layer"].AsInt(0)));
        made->SetActive(saved["active"].AsBool(true));
        SceneObject& created = place(std::move(made), parent);
        if (!parent)
            roots.push_back(&created);
        Remember(id, created);

        for (const Data& component : saved["components"].Items())
            CreateComponent(created, component);
    }

    // Starts from the defaults that SaveTransform leaves out, then sets all three values, whether
    // or not the file has them.
    void ReadTransform(const Data& saved, SceneObject& target)
    {
        Vector3 position = Vector3Zero;
        Quaternion rotation = QuaternionIdentity;
        Vector3 scale = Vector3One;
        typeName = "transform";
        if (const Data* value = saved.Find("position"))
            ReadField("position", *value, position);
        if (const Data* value = saved.Find("rotation"))
            ReadField("rotation", *value, rotation);
        if (const Data* value = saved.Find("scale"))
            ReadField("scale", *value, scale);
        typeName.clear();
        target.SetLocalPosition(position);
        target.SetLocalRotation(rotation);
        target.SetLocalScale(scale);
    }

    template <typename V>
    void ReadField(const char* name, const Data& saved, V& value)
    {
        // Names the field just for the time its value is read, so that nested reading adds to the
        // path.
        fieldPath.emplace_back(name);
        Detail::LoadValue(saved, value, *this);
        fieldPath.pop_back();
    }

    void CreateComponent(SceneObject& owner, const Data& saved)
    {
        const std::string& name = saved["type"].AsString();
        const TypeInfo* type = TypeRegistry::Find(name);
        // The check of the kind is what makes the static_cast below valid, as create returns a
        // pointer to a more general type.
        if (!type || type->kind != TypeInfo::Kind::Component || !type->create)
        {
            typeName = name;
            Error("is not a registered component type");
            typeName.clear();
            return;
        }
        auto instance = type->create();
        auto& component = owner.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
        component.SetEnabled(saved["enabled"].AsBool(true));
        const std::int64_t id = IdOf(saved);
        Remember(id, component);
        // Filling waits until every object exists. What is stored is a pointer into the saved
        // data, or null when the component has no fields entry.
        pendingFields.emplace_back(&component, FieldsOf(saved, name));
        // A component that borrows its fields is entered too, with the borrowed pointer, so a
        // later one may name either of them.
        if (pendingFields.back().second)
            fieldsById.try_emplace(id, name, pendingFields.back().second);
    }

    /// A component's own fields, or those of the earlier component of its type that it names; none, after an
    /// error, when it names another.
    const Data* FieldsOf(const Data& saved, const std::string& type)
    {
        const Data* own = saved.Find("fields");
        const Data* shared = saved.Find("fieldsOf");
        if (!shared)
            return own;
        typeName = type;
        // The map has only the components read so far, so a component can't name itself or a later
        // one, and no chain can loop.
        const auto found = shared->IsInt() ? fieldsById.find(shared->AsInt()) : fieldsById.end();
        if (own)
            Error("has both its own fields and another component's");
        else if (found == fieldsById.end() || found->second.first != type)
            Error(fmt::format("takes the fields of {}, which is not an earlier {} of the file", ToJson(*shared, false),
                              type));
        typeName.clear();
        // Null in each of the error cases above; the component then keeps the fields it was
        // created with.
        return own || found == fieldsById.end() || found->second.first != type ? nullptr : found->second.second;
    }

    // The second pass for one component. The object's name is set again because it still holds
    // that of the last object created. Missing or null fields leave the component as its type made
    // it.
    void FillComponent(Component& component, const Data* fields)
    {
        const TypeInfo* type = TypeRegistry::Find(typeid(component));
        object = component.Owner().Name();
        typeName = type->name;
        if (fields && !fields->IsNull())
            type->load(component, *fields, *this);
        typeName.clear();
    }

    /// An object's or component's id: the one it names, or the one after the last.
    std::int64_t IdOf(const Data& saved)
    {
        // A named id restarts the count: after 7, an entry without one gets 8. One that is not an
        // integer becomes 0, which Remember reports.
        if (const Data* named = saved.Find("id"))
            lastId = named->IsInt() ? named->AsInt() : 0;
        else
            ++lastId;
        return lastId;
    }

    void Remember(std::int64_t id, Object& made)
    {
        // On a duplicate, emplace keeps the first object. The later one still exists in its tree,
        // but references to that id go to the first.
        if (id <= 0 || !byId.emplace(id, &made).second)
            Error(fmt::format("has the id {}, which is missing or used twice", id));
    }

    Place place;
    HoldTemplate hold;
    // Points at objects that place has already given to the scene or template; the loader owns
    // none of them.
    std::unordered_map<std::int64_t, Object*> byId;
    std::int64_t lastId = 0;
    /// The fields of each component read so far that has its own, with its type's name.
    std::unordered_map<std::int64_t, std::pair<std::string, const Data*>> fieldsById;
    // In file order, which is also the order of filling.
    std::vector<std::pair<Component*, const Data*>> pendingFields;
    // The objects without a parent, including those whose parent id was not accepted.
    std::vector<SceneObject*> roots;
};
} // namespace

Data SceneFile::Save(const Scene& scene)
{
    return SaveTrees(scene.Roots());
}

Data SceneFile::Save(const Template& savedTemplate)
{
    return SaveTrees(savedTemplate.Roots());
}

// The result tells only whether there was a list of objects. Errors in single entries do not make
// it false, and an empty list is a loaded scene with nothing in it.
bool SceneFile::Load(Scene& scene, const Data& saved, const std::string& file)
{
    // Lives until the function returns and so spans both passes: between them, components exist
    // whose fields are not yet filled.
    const Schedule::HookHold hold;
    FileLoader loader(
        file,
        [&scene](std::unique_ptr<SceneObject> made, SceneObject* parent) -> SceneObject&
        {
            SceneObject& object = scene.Adopt(std::move(made));
            // Every object enters as a root, and one with a parent is then moved under it.
            scene.AddRoot(object);
            if (parent)
                object.SetParent(parent, false);
            return object;
        },
        [&scene](std::shared_ptr<Template> held) { scene.Hold(std::move(held)); });
    loader.Build(saved);
    return saved["objects"].IsArray();
}

// Unlike a scene, a template with no objects counts as a failure and gives null. Errors in single
// entries still leave a usable result.
std::shared_ptr<Template> SceneFile::LoadTemplate(const Data& saved, const std::string& path)
{
    auto made = std::make_shared<Template>(path);
    Template* target = made.get();
    // Collects the templates that references lead to, and hands them over once loading has
    // succeeded. On failure they are let go with this list.
    std::vector<std::shared_ptr<Template>> held;
    FileLoader loader(
        path,
        [target](std::unique_ptr<SceneObject> object, SceneObject* parent) -> SceneObject&
        {
            // Ownership is the same on both ways in, but just the parentless objects are made
            // roots of the template.
            SceneObject& placed = parent ? target->Adopt(std::move(object)) : target->CreateRootFrom(std::move(object));
            if (parent)
                placed.SetParent(parent, false);
            return placed;
        },
        [&held](std::shared_ptr<Template> other) { held.push_back(std::move(other)); });
    // The first object can't have an earlier parent and so becomes a root, which means this is
    // empty only when no object was made at all.
    if (loader.Build(saved).empty())
        return nullptr;
    made->HoldAll(std::move(held));
    return made;
}

std::shared_ptr<Template> Detail::LoadTemplateAsset(const std::string& path)
{
    // The path goes without its extension: "props/lamp" reads "props/lamp.json". The template
    // keeps the short form, which is also what SaveRef writes into references.
    const std::string file = path + ".json";
    const auto text = Assets::ReadText(file);
    if (!text)
    {
        Console::Error(fmt::format("The template {} cannot be loaded: {} is missing", path, file));
        return nullptr;
    }
    std::string error;
    const auto saved = ParseJson(*text, &error);
    if (!saved)
    {
        Console::Error(fmt::format("{}: {}", file, error));
        return nullptr;
    }
    // Null here too when the file parses but holds no objects, so callers have one failure value
    // for all three cases.
    return SceneFile::LoadTemplate(*saved, path);
}

} // namespace Engine
