#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

class CameraCustomization;

/// An object of the customisation scene that shows only with one tab (a display stand, a prop).
struct CustomizationDisplayObject
{
    static void Describe(auto& fields)
    {
        fields("id", &CustomizationDisplayObject::id);
        fields("shownObject", &CustomizationDisplayObject::shownObject);
    }

    std::string id;
    Engine::Ref<Engine::SceneObject> shownObject;
};

/// A development key that jumps to a tab's or a category's view.
struct DebugCustomizationPair
{
    static void Describe(auto& fields)
    {
        fields("id", &DebugCustomizationPair::id);
        fields("key", &DebugCustomizationPair::key);
        fields("isSubCategory", &DebugCustomizationPair::isSubCategory);
    }

    std::string id;
    Engine::Key key = Engine::Key::None;
    bool isSubCategory = false;
};

/// The scene side of the customisation screen: it shows the objects of the open tab and moves the camera to the
/// pose of the open tab or category.
class CustomizationController : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("specialObjects", &CustomizationController::specialObjects);
        fields("camera", &CustomizationController::camera);
        fields("debug", &CustomizationController::debug);
        fields("debugPairs", &CustomizationController::debugPairs);
        fields("unlockAll", &CustomizationController::unlockAll);
    }

    std::vector<CustomizationDisplayObject> specialObjects;
    Engine::Ref<CameraCustomization> camera;
    bool debug = false; ///< The debug pairs' keys work.
    std::vector<DebugCustomizationPair> debugPairs;
    bool justOpened = true; ///< Run-time: the next tab's pose is taken at once.
    bool unlockAll = false; ///< Unlock every item whenever the screen opens (development).

    void SetCategory(const std::string& id);
    void SetSubCategory(const std::string& id);

protected:
    void OnEnabled() override;
    void OnFrame() override;
};
