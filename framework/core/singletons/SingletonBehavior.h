#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "framework/core/log/Log.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Maldrek::Utils
{

/// The base of a persistent manager: the one live component of type `T` (the manager itself, or a base
/// that several managers share) is published through `Instance`, and its object is kept across scene loads.
/// A later copy warns and removes its own component. Subclasses set themselves up in `SingletonAwake`.
template <typename T>
class SingletonBehavior : public Engine::Behaviour
{
public:
    /// A manager's own `Describe` calls this first, so that scenes can set whether it is kept.
    static void Describe(auto& fields) { fields("dontDestroyOnLoad", &SingletonBehavior::dontDestroyOnLoad); }

    /// The live instance; none, after a warning, when there is none.
    static T* Instance()
    {
        T* live = LiveInstance();
        if (!live)
        {
            Log::LogMsg(Log::EMsgType::eWarning, Tag,
                        "Trying to access a non instanciated singleton <" + Engine::ShortTypeName<T>() + ">");
        }
        return live;
    }

    /// True when a live instance exists; silent.
    static bool IsValid() { return LiveInstance() != nullptr; }

    bool DontDestroyObjectOnLoad() const { return dontDestroyOnLoad; }

    /// Keeping an object across loads cannot be undone: turning it off only reports an error.
    void SetDontDestroyObjectOnLoad(bool keep)
    {
        if (keep == dontDestroyOnLoad)
            return;
        if (!keep)
        {
            Log::LogMsg(Log::EMsgType::eError, Tag, "Unable to undo dont destroy on load", this);
            return;
        }
        Engine::Scenes::DontDestroyOnLoad(Owner());
        dontDestroyOnLoad = true;
    }

protected:
    /// Runs once, at creation, on the component that became the instance.
    virtual void SingletonAwake() {}
    /// Runs from `DestroySingleton`.
    virtual void SingletonDestroy() {}

    /// Stops being the instance (when this is it), runs `SingletonDestroy` and removes this component.
    void DestroySingleton()
    {
        if (instance->Get() == Self())
            *instance = nullptr;
        SingletonDestroy();
        Engine::Destroy(*this);
    }

    void OnComponentCreated() override
    {
        CreateInstance();
        if (instance->Get() == Self())
            SingletonAwake();
    }

private:
    // Only T itself derives from SingletonBehavior<T>.
    friend T;
    SingletonBehavior() = default;

    static constexpr const char* Tag = "SingletonBehavior";

    /// The instance, unless it is gone or going with this frame.
    static T* LiveInstance()
    {
        T* live = instance->Get();
        return live && !live->IsBeingDestroyed() ? live : nullptr;
    }

    static std::vector<T*> LiveComponents()
    {
        auto found = Engine::Scenes::FindObjectsOfType<T>();
        std::erase_if(found, [](const T* component) { return component->IsBeingDestroyed(); });
        return found;
    }

    T* Self()
    {
        static_assert(std::is_base_of_v<SingletonBehavior, T>, "T derives from SingletonBehavior<T>");
        return static_cast<T*>(this);
    }

    bool CreateInstance()
    {
        const std::string objectName = Owner().Name();
        if (IsValid())
        {
            Log::LogMsg(Log::EMsgType::eWarning, Tag,
                        "Trying to create multiple instance of <" + Engine::ShortTypeName<T>() +
                            ">\nLinked game object : [" + objectName + "]");
            Engine::Destroy(*this);
            return false;
        }

        const std::vector<T*> found = LiveComponents();
        if (found.empty())
        {
            Log::LogMsg(Log::EMsgType::eError, Tag,
                        "Something went wrong with " + Engine::FullTypeName<T>() +
                            ", Unable to find it in the scene.\nSelected instance: " + objectName);
            return false;
        }
        if (found.size() == 1)
        {
            *instance = found.front();
        }
        else
        {
            Log::LogMsg(Log::EMsgType::eWarning, Tag,
                        "Multiple component of " + Engine::FullTypeName<T>() +
                            " are added to the scene.\nSelected instance: " + objectName);
            *instance = Self();
        }

        if (dontDestroyOnLoad)
            Engine::Scenes::DontDestroyOnLoad(Owner());
        return true;
    }

    static inline Engine::PerRun<Engine::Ref<T>> instance;

    bool dontDestroyOnLoad = true; ///< Keep the object alive across scene loads.
};

} // namespace Maldrek::Utils
