#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Data.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine
{

/// A method that can be called by name: a button's handler, an animation event, a dialog's answer.
struct MethodInfo
{
    std::string name;
    std::function<void(Object&, std::span<const MethodArgument>)> call;
};

/// What the engine knows of a registered component or data type, all of it derived from the type's
/// `Describe`: how to make one, save it, load it, copy it, remap its references, and call its methods.
class TypeInfo
{
public:
    enum class Kind
    {
        Component,
        Data,
    };

    std::string name;
    const std::type_info* type = nullptr;
    Kind kind = Kind::Component;
    int runOrder = 0; ///< Components run their hooks by this order, then by creation.

    std::function<std::unique_ptr<Object>()> create;
    std::function<Data(const Object&, SaveContext&)> save;
    std::function<void(Object&, const Data&, LoadContext&)> load;
    std::function<void(const Object&, Object&)> copy;
    std::function<void(Object&, RemapContext&)> remap;
    std::vector<MethodInfo> methods;

    const MethodInfo* FindMethod(std::string_view methodName) const;
};

namespace Detail
{
template <typename T>
class CollectMethods
{
public:
    explicit CollectMethods(std::vector<MethodInfo>& methods) : methods(methods) {}

    template <typename M, typename Owner>
    void operator()(const char*, M Owner::*)
    {
    }

    template <typename Owner, typename... Args>
    void Method(const char* name, void (Owner::*method)(Args...))
    {
        static_assert(sizeof...(Args) <= 1, "Methods called by name take at most one argument");
        methods.push_back({name, [method](Object& target, std::span<const MethodArgument> arguments)
                           { Invoke(static_cast<T&>(target), method, arguments); }});
    }

private:
    template <typename Owner>
    static void Invoke(T& target, void (Owner::*method)(), std::span<const MethodArgument>)
    {
        (target.*method)();
    }

    template <typename Owner, typename A>
    static void Invoke(T& target, void (Owner::*method)(A), std::span<const MethodArgument> arguments)
    {
        using Value = std::decay_t<A>;
        Value value{};
        if (!arguments.empty())
        {
            if constexpr (std::is_enum_v<Value>)
            {
                if (const auto* number = std::get_if<int>(&arguments[0]))
                    value = static_cast<Value>(*number);
            }
            else if (const auto* given = std::get_if<Value>(&arguments[0]))
            {
                value = *given;
            }
        }
        (target.*method)(value);
    }

    std::vector<MethodInfo>& methods;
};
} // namespace Detail

/// The registered types of the run, looked up by name (in files) or by C++ type. Each layer registers its
/// types in one function that the application calls at start; registering a type twice changes nothing.
class TypeRegistry
{
public:
    /// Registers a component type under its file name. `runOrder` places its hooks among the others.
    template <typename T>
    static const TypeInfo& AddComponent(std::string name, int runOrder = 0)
    {
        TypeInfo info = Describe<T>(std::move(name), TypeInfo::Kind::Component);
        info.runOrder = runOrder;
        return Add(std::move(info));
    }

    /// Registers a data type: a settings asset loaded by path.
    template <typename T>
    static const TypeInfo& AddData(std::string name)
    {
        return Add(Describe<T>(std::move(name), TypeInfo::Kind::Data));
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);

    template <typename T>
    static const TypeInfo* Of()
    {
        return Find(typeid(T));
    }

    static std::vector<const TypeInfo*> All();

private:
    template <typename T>
    static TypeInfo Describe(std::string name, TypeInfo::Kind kind)
    {
        static_assert(Describable<T>, "A registered type lists its fields in a static Describe(auto& fields)");
        TypeInfo info;
        info.name = std::move(name);
        info.type = &typeid(T);
        info.kind = kind;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        info.save = [](const Object& object, SaveContext& context)
        { return SaveDescribed(static_cast<const T&>(object), context); };
        info.load = [](Object& object, const Data& saved, LoadContext& context)
        { LoadDescribed(static_cast<T&>(object), saved, context); };
        info.copy = [](const Object& from, Object& to)
        { CopyDescribed(static_cast<const T&>(from), static_cast<T&>(to)); };
        info.remap = [](Object& object, RemapContext& context) { RemapDescribed(static_cast<T&>(object), context); };
        Detail::CollectMethods<T> methods(info.methods);
        T::Describe(methods);
        return info;
    }

    static const TypeInfo& Add(TypeInfo info);
};

} // namespace Engine
