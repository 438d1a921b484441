#pragma once

#include "engine/EngineTypes.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "framework/core/FrameworkCore.h"
#include "game/GameTypes.h"
#include "game/street/WorldCreator.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

/// A level builder on an object of its own, with small templates made in code: buildings of given lengths,
/// a side road with its walls and spawners, a traffic light, a pole whose span is its first child, trash, a
/// car and an ending.
class StreetFixture : public EngineTest
{
public:
    /// A building whose box runs from its origin back toward -x by `depth` and along +z by `length`.
    Engine::Ref<Engine::SceneObject> BuildingTemplate(const std::string& name, float length, float depth = 8);
    /// A building with nothing drawn under its root.
    Engine::Ref<Engine::SceneObject> FlatTemplate(const std::string& name);

protected:
    StreetFixture();

    static RoadPart Road(float length);
    static RoadPart JunctionPart(bool left, bool right, bool lights = true);

    /// The builder's lanes: directions along z, from left to right.
    void SetLanes(std::initializer_list<float> directions);

    /// The children of an object named so, in order.
    static std::vector<Engine::SceneObject*> ChildrenNamed(const Engine::SceneObject& parent, std::string_view name);
    static Engine::SceneObject& Part(const WorldCreator& builder, int number);

    WorldCreator* builder = nullptr;

private:
    Engine::Ref<Engine::SceneObject> Hold(const std::shared_ptr<Engine::Template>& made);
    std::vector<std::shared_ptr<Engine::Template>> templates;
};
