#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "framework/core/log/Log.h"

#include <string>
#include <vector>

namespace Maldrek::Utils
{

/// The base of a component that must be unique in the loaded scenes but needs no static accessor: an extra
/// copy warns and removes its own component, and its object stays. Subclasses set themselves up in
/// `SingleAwake`.
template <typename T>
class SingleBehavior : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}

    /// Keeps this copy when it is the only live `T`, and removes it otherwise; true when it stays.
    bool CreateObject()
    {
        auto found = Engine::Scenes::FindObjectsOfType<T>();
        std::erase_if(found, [](const T* component) { return component->IsBeingDestroyed(); });

        const std::string objectName = Owner().Name();
        if (found.empty())
        {
            Log::LogMsg(Log::EMsgType::eError, Tag,
                        "Something went wrong with " + Engine::FullTypeName<T>() +
                            ", Unable to find it in the scene.\nSelected instance: " + objectName,
                        this);
            return false;
        }
        if (found.size() == 1)
            return true;

        Log::LogMsg(Log::EMsgType::eWarning, Tag,
                    "Multiple component of " + Engine::FullTypeName<T>() +
                        " are added to the scene.\nSelected instance: " + objectName);
        Engine::Destroy(*this);
        return false;
    }

protected:
    /// Runs at creation on a copy that stays.
    virtual void SingleAwake() {}

    void OnComponentCreated() override
    {
        if (CreateObject())
            SingleAwake();
    }

private:
    // Only T itself derives from SingleBehavior<T>.
    friend T;
    SingleBehavior() = default;

    static constexpr const char* Tag = "SingleBehavior";
};

} // namespace Maldrek::Utils
