/*
 * Saves, loads, copies and remaps objects through the one `Describe` that each type supplies,
 * which calls a visitor with the name and member pointer of each field. `SaveFields`,
 * `LoadFields`, `CopyFields` and `RemapFields` are those visitors; they pass each member to
 * `Detail`, which picks the `ValueTraits` for its type. Nested records and lists come back through
 * the same route, so the depth is not limited here. The contexts carry what depends on the caller:
 * how a handle is written, resolved or replaced. A bad value is reported through `LoadContext` and
 * loading goes on with the next one.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Data.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine
{

/// Turns references into saved form while objects are written out.
class SaveContext
{
public:
    virtual ~SaveContext() = default;
    virtual Data SaveRef(ObjectHandle target) = 0;
};

/// Resolves references while objects are read in, and reports a bad value with the file, the object and
/// the field it was found in.
class LoadContext
{
public:
    virtual ~LoadContext() = default;

    /// The live object that a saved reference names; a null handle for null, and for a bad reference after
    /// reporting it.
    virtual ObjectHandle ResolveRef(const Data& saved) = 0;

    void Error(std::string_view what);

    std::string file;     ///< The file being read.
    std::string object;   ///< The path of the object being read, as "Street/Lamp 3".
    std::string typeName; ///< The component or data type being read.
    // The names and indexes that lead from the object to the value being read. Code that pushes a
    // part must pop it once that value is loaded, or later errors would name the wrong field.
    std::vector<std::string> fieldPath;
    // Goes up by one with each `Error` call, so a caller can compare it before and after a load to
    // learn whether that load went well.
    int errors = 0;
};

/// Points references at their new targets after a copy.
class RemapContext
{
public:
    virtual ~RemapContext() = default;
    // The result replaces the stored handle whatever it is, so a target that should stay as it was
    // must be given back unchanged.
    virtual ObjectHandle Remap(ObjectHandle target) = 0;
};

// Stands in for a visitor in the `Describable` test. It accepts the two calls a `Describe` can
// make, for a field and for a method; the test only asks whether the call compiles and does not
// run it.
class DescribeProbe
{
public:
    template <typename M, typename Owner>
    void operator()(const char*, M Owner::*)
    {
    }
    template <typename F>
    void Method(const char*, F)
    {
    }
};

/// A type whose settings are listed by a `static void Describe(auto& fields)`.
template <typename T>
concept Describable = requires(DescribeProbe& probe) { T::Describe(probe); };

// Left undefined, so a described field of an unsupported type fails to compile instead of being
// passed over. A specialisation must have `Save` and `Load`; it adds `Copy` when assignment is not
// enough and `Remap` when the value can hold references.
template <typename V>
struct ValueTraits;

namespace Detail
{
template <typename V>
Data SaveValue(const V& value, SaveContext& context)
{
    return ValueTraits<V>::Save(value, context);
}

template <typename V>
void LoadValue(const Data& saved, V& value, LoadContext& context)
{
    ValueTraits<V>::Load(saved, value, context);
}

// A type whose traits have no `Remap` is left untouched, so visitors can call this for any field
// without asking what it holds.
template <typename V>
void RemapValue(V& value, RemapContext& context)
{
    if constexpr (requires { ValueTraits<V>::Remap(value, context); })
        ValueTraits<V>::Remap(value, context);
}

// Plain assignment is the fallback. A `Ref` takes that path, so after a copy it still points at
// the original target until a remap is run.
template <typename V>
void CopyValue(const V& from, V& to)
{
    if constexpr (requires { ValueTraits<V>::Copy(from, to); })
        ValueTraits<V>::Copy(from, to);
    else
        to = from;
}

bool ExpectKind(const Data& saved, Data::Kind kind, LoadContext& context);
bool ExpectNumber(const Data& saved, LoadContext& context);
bool ExpectFloats(const Data& saved, std::size_t count, LoadContext& context);
bool ExpectInts(const Data& saved, int count, LoadContext& context);
} // namespace Detail

// Saving, loading, copying and remapping of one described object, field by field.

template <typename T>
class SaveFields
{
public:
    SaveFields(const T& object, Data& saved, SaveContext& context) : object(object), saved(saved), context(context) {}

    template <typename M, typename Owner>
    void operator()(const char* name, M Owner::* member)
    {
        saved.Set(name, Detail::SaveValue(object.*member, context));
    }

    // Methods have no value to save, but the same `Describe` runs with each visitor, so this one
    // has to accept the call too.
    template <typename F>
    void Method(const char*, F)
    {
    }

private:
    const T& object;
    Data& saved;
    SaveContext& context;
};

template <typename T>
class LoadFields
{
public:
    LoadFields(T& object, const Data& saved, LoadContext& context) : object(object), saved(saved), context(context) {}

    template <typename M, typename Owner>
    void operator()(const char* name, M Owner::* member)
    {
        const Data* field = saved.Find(name);
        // A field that is not in the saved object keeps the value it had, so an older file leaves
        // a newly added field at its default.
        if (!field)
            return;
        // Counted before the value is read: a known name with a bad value is reported by its
        // loader, and must not count as unknown as well.
        ++matched;
        context.fieldPath.emplace_back(name);
        Detail::LoadValue(*field, object.*member, context);
        context.fieldPath.pop_back();
    }

    template <typename F>
    void Method(const char*, F)
    {
    }

    /// Reports the saved fields that the type does not describe. Each described field takes at most one saved
    /// field, so when every saved field was taken there is nothing to report, and the names are gathered only when
    /// one was not.
    void ReportUnknown()
    {
        // With three saved fields of which two were taken, 2 differs from 3 and the names are
        // gathered. This must run after `Describe` has visited this object, as `matched` is still
        // 0 before that.
        if (matched == saved.Fields().size())
            return;
        FieldNames known;
        // A second pass over the description, this time with a visitor that collects names and
        // touches no object.
        T::Describe(known);
        for (const auto& [name, value] : saved.Fields())
        {
            if (std::find(known.names.begin(), known.names.end(), name) != known.names.end())
                continue;
            // Pushed so that the error names the stray field: for the type Light and the saved
            // name glow, the message ends with "Light.glow: is not a field of this type".
            context.fieldPath.push_back(name);
            context.Error("is not a field of this type");
            context.fieldPath.pop_back();
        }
    }

private:
    /// Gathers the names of the described fields.
    struct FieldNames
    {
        template <typename M, typename Owner>
        void operator()(const char* name, M Owner::*)
        {
            names.push_back(name);
        }

        template <typename F>
        void Method(const char*, F)
        {
        }

        // Views do not own their text, so the names passed by `Describe` must outlive this list,
        // as string literals do.
        std::vector<std::string_view> names;
    };

    T& object;
    const Data& saved;
    LoadContext& context;
    std::size_t matched = 0; ///< Saved fields that a described field took.
};

template <typename T>
class CopyFields
{
public:
    CopyFields(const T& from, T& to) : from(from), to(to) {}

    template <typename M, typename Owner>
    void operator()(const char*, M Owner::* member)
    {
        // One member pointer serves both objects, which is why they must be of the same type `T`.
        Detail::CopyValue(from.*member, to.*member);
    }

    template <typename F>
    void Method(const char*, F)
    {
    }

private:
    const T& from;
    T& to;
};

template <typename T>
class RemapFields
{
public:
    RemapFields(T& object, RemapContext& context) : object(object), context(context) {}

    template <typename M, typename Owner>
    void operator()(const char*, M Owner::* member)
    {
        Detail::RemapValue(object.*member, context);
    }

    template <typename F>
    void Method(const char*, F)
    {
    }

private:
    T& object;
    RemapContext& context;
};

// Starts from an empty object and sets one member for each described field. A field left out of
// `Describe` is therefore not saved, and its name in a file would be reported as unknown on
// loading.
template <Describable T>
Data SaveDescribed(const T& object, SaveContext& context)
{
    Data saved = Data::MakeObject();
    SaveFields<T> fields(object, saved, context);
    T::Describe(fields);
    return saved;
}

// A value that is not an object is reported and leaves `object` as it was. Otherwise the order
// matters: the fields are read first, then unknown names are reported from the count, and a type's
// own `Sort` comes last because the loaded values may have arrived in any order.
template <Describable T>
void LoadDescribed(T& object, const Data& saved, LoadContext& context)
{
    if (!Detail::ExpectKind(saved, Data::Kind::Object, context))
        return;
    LoadFields<T> fields(object, saved, context);
    T::Describe(fields);
    fields.ReportUnknown();
    // A type whose fields hold an invariant (sorted keys, say) restores it here.
    if constexpr (requires { object.Sort(); })
        object.Sort();
}

// Touches the described fields alone; whatever else `to` holds stays as it is. References are
// copied as they stand, so a copy that should point at its own parts needs `RemapDescribed`
// afterwards.
template <Describable T>
void CopyDescribed(const T& from, T& to)
{
    CopyFields<T> fields(from, to);
    T::Describe(fields);
}

// Changes the object in place, and reaches references inside nested records, lists and callbacks
// through their own `Remap`.
template <Describable T>
void RemapDescribed(T& object, RemapContext& context)
{
    RemapFields<T> fields(object, context);
    T::Describe(fields);
}

// Value kinds

template <>
struct ValueTraits<bool>
{
    static Data Save(bool value, SaveContext&) { return Data(value); }
    static void Load(const Data& saved, bool& value, LoadContext& context)
    {
        // Numbers are not taken for truth values: a saved 1 is reported and `value` stays as it
        // was.
        if (Detail::ExpectKind(saved, Data::Kind::Bool, context))
            value = saved.AsBool();
    }
};

// `bool` counts as integral in C++, so it is ruled out here and keeps its own form, true or false.
template <typename V>
    requires std::is_integral_v<V> && (!std::is_same_v<V, bool>)
struct ValueTraits<V>
{
    static Data Save(V value, SaveContext&) { return Data(static_cast<std::int64_t>(value)); }
    static void Load(const Data& saved, V& value, LoadContext& context)
    {
        // A Float is refused even when it is whole, so a fraction cannot be cut off unnoticed.
        if (Detail::ExpectKind(saved, Data::Kind::Int, context))
            value = static_cast<V>(saved.AsInt());
    }
};

template <typename V>
    requires std::is_floating_point_v<V>
struct ValueTraits<V>
{
    static Data Save(V value, SaveContext&) { return Data(static_cast<double>(value)); }
    static void Load(const Data& saved, V& value, LoadContext& context)
    {
        // Both number kinds are accepted, so a file may say 2 where the field holds 2.0.
        if (Detail::ExpectNumber(saved, context))
            value = static_cast<V>(saved.AsDouble());
    }
};

template <typename V>
    requires std::is_enum_v<V>
struct ValueTraits<V>
{
    // Saved as its number, not its name. Reordering enumerators, or inserting one before others,
    // changes what existing files mean; new ones belong at the end or need explicit numbers.
    static Data Save(V value, SaveContext&) { return Data(static_cast<std::int64_t>(value)); }
    static void Load(const Data& saved, V& value, LoadContext& context)
    {
        if (Detail::ExpectKind(saved, Data::Kind::Int, context))
            value = static_cast<V>(saved.AsInt());
    }
};

template <>
struct ValueTraits<std::string>
{
    static Data Save(const std::string& value, SaveContext&) { return Data(value); }
    static void Load(const Data& saved, std::string& value, LoadContext& context)
    {
        if (Detail::ExpectKind(saved, Data::Kind::String, context))
            value = saved.AsString();
    }
};

/// Vectors and quaternions are lists of floats: [x, y, z] and, for a quaternion, [x, y, z, w].
template <typename V>
    requires std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4> ||
             std::is_same_v<V, Quaternion>
struct ValueTraits<V>
{
    // The last case, 4, covers both `Vector4` and `Quaternion`.
    static constexpr std::size_t Count = std::is_same_v<V, Vector2> ? 2 : std::is_same_v<V, Vector3> ? 3 : 4;

    static Data Save(const V& value, SaveContext&)
    {
        Data saved = Data::MakeArray();
        for (std::size_t i = 0; i < Count; ++i)
            saved.Append(Data(static_cast<double>(Component(value, i))));
        return saved;
    }

    static void Load(const Data& saved, V& value, LoadContext& context)
    {
        // The length and all items are checked before the first write, so a bad list cannot leave
        // the vector half changed.
        if (!Detail::ExpectFloats(saved, Count, context))
            return;
        for (std::size_t i = 0; i < Count; ++i)
            Component(value, i) = saved[i].AsFloat();
    }

private:
    // One function serves both directions: `Value` is deduced as const when saving, which gives a
    // read-only reference, and as plain when loading, which gives one that can be assigned.
    template <typename Value>
    static auto& Component(Value& value, std::size_t i)
    {
        // The quaternion's parts are picked by name, so the saved order is x, y, z, w whatever
        // order the type itself uses for indexing.
        if constexpr (std::is_same_v<std::remove_const_t<Value>, Quaternion>)
        {
            switch (i)
            {
            case 0:
                return value.x;
            case 1:
                return value.y;
            case 2:
                return value.z;
            // Reached with `i` equal to 3, as `Count` is 4 for a quaternion.
            default:
                return value.w;
            }
        }
        else
        {
            return value[static_cast<typename std::remove_const_t<Value>::length_type>(i)];
        }
    }
};

/// Cells and pixels are lists of integers: [x, y] and [x, y, z].
template <typename V>
    requires std::is_same_v<V, Vector2Int> || std::is_same_v<V, Vector3Int>
struct ValueTraits<V>
{
    static constexpr int Count = V::length();

    static Data Save(const V& value, SaveContext&)
    {
        Data saved = Data::MakeArray();
        for (int i = 0; i < Count; ++i)
            saved.Append(Data(static_cast<std::int64_t>(value[i])));
        return saved;
    }

    static void Load(const Data& saved, V& value, LoadContext& context)
    {
        // Whole numbers only: [1, 2.5] is refused as a list, and the value keeps both of its old
        // parts.
        if (!Detail::ExpectInts(saved, Count, context))
            return;
        for (int i = 0; i < Count; ++i)
            value[i] = static_cast<int>(saved[static_cast<std::size_t>(i)].AsInt());
    }
};

/// A colour is a list of four numbers: [r, g, b, a].
template <>
struct ValueTraits<Color>
{
    static Data Save(const Color& colour, SaveContext&)
    {
        return Data(Data::Array{Data(colour.r), Data(colour.g), Data(colour.b), Data(colour.a)});
    }

    static void Load(const Data& saved, Color& colour, LoadContext& context)
    {
        // Items may be of either number kind, so [1, 0.5, 0, 1] loads. Anything but four numbers
        // leaves the colour unchanged.
        if (Detail::ExpectFloats(saved, 4, context))
            colour = {saved[0].AsFloat(), saved[1].AsFloat(), saved[2].AsFloat(), saved[3].AsFloat()};
    }
};

template <typename V>
struct ValueTraits<std::vector<V>>
{
    static Data Save(const std::vector<V>& values, SaveContext& context)
    {
        Data saved = Data::MakeArray();
        for (const V& value : values)
            saved.Append(Detail::SaveValue(static_cast<const V&>(value), context));
        return saved;
    }

    static void Load(const Data& saved, std::vector<V>& values, LoadContext& context)
    {
        if (!Detail::ExpectKind(saved, Data::Kind::Array, context))
            return;
        // The old items are dropped and the list gets its full length at once, so a bad item does
        // not shift those after it. Loading [1, "a", 3] into a list of integers gives 1, 0, 3 and
        // one error at [1]. `V` must be default constructible for this.
        values.assign(saved.Size(), V{});
        for (std::size_t i = 0; i < saved.Size(); ++i)
        {
            // Appended rather than prefixed: g++ 12 gives a false -Wrestrict for "[" + text at -O3.
            std::string index = "[";
            index += std::to_string(i);
            index += "]";
            context.fieldPath.push_back(std::move(index));
            if constexpr (std::is_same_v<V, bool>)
            {
                // `std::vector<bool>` packs its items and cannot give a `bool&` to load into, so
                // the item is read into a local and then stored. A bad item ends as false.
                bool item = false;
                Detail::LoadValue(saved[i], item, context);
                values[i] = item;
            }
            else
            {
                Detail::LoadValue(saved[i], values[i], context);
            }
            context.fieldPath.pop_back();
        }
    }

    static void Copy(const std::vector<V>& from, std::vector<V>& to)
    {
        if constexpr (std::is_same_v<V, bool>)
            to = from;
        else
        {
            // Items are copied one by one so that a type with a `Copy` of its own, such as a
            // nested record or a callback, has it used.
            to.assign(from.size(), V{});
            for (std::size_t i = 0; i < from.size(); ++i)
                Detail::CopyValue(from[i], to[i]);
        }
    }

    static void Remap(std::vector<V>& values, RemapContext& context)
    {
        // Packed bools hold no references, and their items could not bind to `V&` in the loop.
        if constexpr (!std::is_same_v<V, bool>)
            for (V& value : values)
                Detail::RemapValue(value, context);
    }
};

template <typename V, std::size_t N>
struct ValueTraits<std::array<V, N>>
{
    static Data Save(const std::array<V, N>& values, SaveContext& context)
    {
        Data saved = Data::MakeArray();
        for (const V& value : values)
            saved.Append(Detail::SaveValue(value, context));
        return saved;
    }

    static void Load(const Data& saved, std::array<V, N>& values, LoadContext& context)
    {
        if (!Detail::ExpectKind(saved, Data::Kind::Array, context))
            return;
        // The length is part of the type, so a list of another length is refused as a whole. Given
        // the right length, an item of a plain kind that fails to load keeps its earlier value,
        // whereas in a vector it would be reset.
        if (saved.Size() != N)
        {
            context.Error("expected a list of " + std::to_string(N) + " items");
            return;
        }
        for (std::size_t i = 0; i < N; ++i)
            Detail::LoadValue(saved[i], values[i], context);
    }

    static void Remap(std::array<V, N>& values, RemapContext& context)
    {
        // No special case for `bool` is needed here, since `std::array` stores real bools.
        for (V& value : values)
            Detail::RemapValue(value, context);
    }
};

/// A nested settings record with a `Describe` of its own, saved as an object.
template <Describable V>
    requires(!std::is_base_of_v<Object, V>)
struct ValueTraits<V>
{
    static Data Save(const V& value, SaveContext& context) { return SaveDescribed(value, context); }
    // The outer visitor has already pushed this record's name, so an error inside it reads as
    // outer.inner.
    static void Load(const Data& saved, V& value, LoadContext& context) { LoadDescribed(value, saved, context); }
    static void Copy(const V& from, V& to) { CopyDescribed(from, to); }
    static void Remap(V& value, RemapContext& context) { RemapDescribed(value, context); }
};

/// A reference to a scene object or a component, saved in the form that the file's context gives.
template <typename T>
struct ValueTraits<Ref<T>>
{
    static Data Save(const Ref<T>& ref, SaveContext& context) { return context.SaveRef(ref.Handle()); }

    static void Load(const Data& saved, Ref<T>& ref, LoadContext& context)
    {
        Object* target = Object::Find(context.ResolveRef(saved));
        // The cast of a null target is null, so a null or unresolved reference passes the test
        // below without an error of its own; `ResolveRef` has already reported a bad one. Only a
        // live object of the wrong type is reported here.
        T* typed = dynamic_cast<T*>(target);
        if (target && !typed)
            context.Error("expected a reference to " + ShortTypeName<T>());
        // Assigned in every case, so a reference that fails to load becomes null, while a plain
        // value that fails keeps what it had.
        ref = Ref<T>(typed);
    }

    static void Remap(Ref<T>& ref, RemapContext& context) { ref = Ref<T>::FromHandle(context.Remap(ref.Handle())); }
};

/// A value given to a method called by name is saved as what it holds: null, a bool, an integer, a number or a text.
template <>
struct ValueTraits<MethodArgument>
{
    static Data Save(const MethodArgument& argument, SaveContext&)
    {
        return std::visit(
            [](const auto& value) -> Data
            {
                // `Data` has no constructor for `std::monostate`, so the empty argument is turned
                // into null by hand; the other alternatives pass to a constructor of `Data`.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
                    return Data();
                else
                    return Data(value);
            },
            argument);
    }

    static void Load(const Data& saved, MethodArgument& argument, LoadContext& context)
    {
        // The saved kind chooses the alternative, so 2 becomes an int and 2.5 a float. The file,
        // not the method that will be called, decides the type of the argument.
        switch (saved.GetKind())
        {
        case Data::Kind::Null:
            argument = std::monostate{};
            break;
        case Data::Kind::Bool:
            argument = saved.AsBool();
            break;
        case Data::Kind::Int:
            argument = static_cast<int>(saved.AsInt());
            break;
        case Data::Kind::Float:
            argument = saved.AsFloat();
            break;
        case Data::Kind::String:
            argument = saved.AsString();
            break;
        // Arrays and objects end here, and the argument keeps its earlier value.
        default:
            context.Error("expected null, a bool, a number or a text");
            break;
        }
    }
};

/// A callback keeps the entries that were added by name: [{"target": ..., "method": "Name"}].
template <typename... Args>
struct ValueTraits<Callback<Args...>>
{
    static Data Save(const Callback<Args...>& callback, SaveContext& context)
    {
        Data saved = Data::MakeArray();
        for (const auto& entry : callback.PersistentEntries())
        {
            Data item = Data::MakeObject();
            // Written by the same `SaveRef` as a `Ref` field, so both have one form in a file.
            item.Set("target", context.SaveRef(entry.target));
            item.Set("method", entry.method);
            saved.Append(std::move(item));
        }
        return saved;
    }

    static void Load(const Data& saved, Callback<Args...>& callback, LoadContext& context)
    {
        if (!Detail::ExpectKind(saved, Data::Kind::Array, context))
            return;
        for (const Data& item : saved.Items())
        {
            // An item that is not an object, or lacks a member, needs no check of its own: `[]`
            // then gives null and `AsString` the empty text, and the test below catches both.
            const Object* target = Object::Find(context.ResolveRef(item["target"]));
            const std::string& method = item["method"].AsString();
            if (!target || method.empty())
            {
                context.Error("expected a target and a method name");
                // Drops this entry alone; the entries after it are still read.
                continue;
            }
            callback.AddPersistent(*target, method);
        }
    }

    static void Copy(const Callback<Args...>& from, Callback<Args...>& to)
    {
        // Cleared first so that `to` ends up with the entries of `from` and not with both sets.
        to.Clear();
        for (const auto& entry : from.PersistentEntries())
            if (const Object* target = Object::Find(entry.target))
                to.AddPersistent(*target, entry.method);
    }

    static void Remap(Callback<Args...>& callback, RemapContext& context)
    {
        // Entries go through the same mapping as `Ref` fields, so after a copy a callback and a
        // reference to the same object move to the same new target.
        callback.RemapPersistent([&](ObjectHandle handle) { return context.Remap(handle); });
    }
};

} // namespace Engine
