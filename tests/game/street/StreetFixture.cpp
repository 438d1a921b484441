/*
 * Sets up the street builder shared by the street tests, with templates made in code. The
 * constructor registers the types, creates the builder on an object of its own and fills its
 * template slots with shapes made by Box. Hold stores each of these templates in the fixture and
 * hands back its root, which is what the builder refers to. Lanes and road parts are left to the
 * tests, which use SetLanes, Road and JunctionPart for them.
 */
#include "tests/game/street/StreetFixture.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/street/Junction.h"
#include "game/traffic/VehicleSpawner.h"

using Engine::SceneObject;

namespace
{
// The center and size become the local position and scale of a cube, so they are relative to the
// parent.
SceneObject& Box(SceneObject& parent, const std::string& name, Engine::Vector3 center, Engine::Vector3 size)
{
    SceneObject& box = SceneObject::Create(name, &parent);
    box.SetLocalPosition(center);
    box.SetLocalScale(size);
    box.AddComponent<Engine::MeshRenderer>().mesh = Engine::Primitives::Cube();
    return box;
}
} // namespace

StreetFixture::StreetFixture()
{
    Engine::RegisterEngineTypes();
    Maldrek::RegisterFrameworkCoreTypes();
    RegisterGameTypes();

    builder = &MakeObject("World Creator").AddComponent<WorldCreator>();
    builder->defaultRoadMaterial = std::make_shared<Engine::Material>("Road");
    builder->sidewalksMaterial = std::make_shared<Engine::Material>("Standard");
    // The depths are 6, 10 and 8. The narrowest, 6, decides how far the walls of a side road move,
    // so the wall positions expected by the layout tests change with it.
    builder->buildingsTemplates = {BuildingTemplate("Narrow", 8, 6), BuildingTemplate("Wide", 12, 10),
                                   BuildingTemplate("Long", 20, 8)};

    auto side = std::make_shared<Engine::Template>("templates/SideRoad");
    SceneObject& road = side->CreateRoot("Side Road");
    auto& junction = road.AddComponent<Junction>();
    // The walls stand at z 10 and -10 but at x 0, so once a side road is placed their x shows just
    // the road's position and the shift applied to them.
    junction.topWall = Box(road, "Top Wall", {0, 2, 10}, {1, 4, 1});
    junction.bottomWall = Box(road, "Bottom Wall", {0, 2, -10}, {1, 4, 1});
    junction.topSpawner = SceneObject::Create("Top Spawner", &road).AddComponent<VehicleSpawner>();
    junction.bottomSpawner = SceneObject::Create("Bottom Spawner", &road).AddComponent<VehicleSpawner>();
    builder->templateJunctionRoad = Hold(side);

    auto light = std::make_shared<Engine::Template>("templates/Light");
    Box(light->CreateRoot("Light"), "Head", {0, 3, 0}, {0.5f, 1, 0.5f});
    builder->templateTrafficLight = Hold(light);

    auto pole = std::make_shared<Engine::Template>("templates/Pole");
    SceneObject& poleRoot = pole->CreateRoot("Pole");
    // The span has to be created before the post to be the first child. Its wire runs from z 0 to
    // 20 at y 6, level with the top of the post.
    SceneObject& span = SceneObject::Create("Span", &poleRoot);
    Box(span, "Wire", {0, 6, 10}, {0.05f, 0.05f, 20});
    Box(poleRoot, "Post", {0, 3, 0}, {0.3f, 6, 0.3f});
    builder->templatePole = Hold(pole);

    auto trash = std::make_shared<Engine::Template>("templates/Trash");
    Box(trash->CreateRoot("Trash"), "Bag", {0, 0.3f, 0}, {0.6f, 0.6f, 0.6f});
    builder->trashTemplates = {Hold(trash)};

    auto car = std::make_shared<Engine::Template>("templates/Car");
    Box(car->CreateRoot("Car"), "Body", {0, 0.8f, 0}, {2, 1.6f, 4});
    builder->templatesCar = {Hold(car)};

    auto ending = std::make_shared<Engine::Template>("templates/Ending");
    Box(ending->CreateRoot("Ending"), "Gate", {0, 4, 0}, {20, 1, 1});
    builder->templateEnd = Hold(ending);
}

// The template is stored before its root is returned, because the Ref alone is not relied on to
// keep it alive.
Engine::Ref<SceneObject> StreetFixture::Hold(const std::shared_ptr<Engine::Template>& made)
{
    templates.push_back(made);
    return made->Root();
}

Engine::Ref<SceneObject> StreetFixture::BuildingTemplate(const std::string& name, float length, float depth)
{
    auto building = std::make_shared<Engine::Template>("templates/" + name);
    // A length of 8 and a depth of 6 give a box from x -6 to 0 and z 0 to 8, standing on y 0 and
    // 10 high.
    Box(building->CreateRoot(name), "Body", {-depth / 2, 5, length / 2}, {depth, 10, length});
    return Hold(building);
}

Engine::Ref<SceneObject> StreetFixture::FlatTemplate(const std::string& name)
{
    auto building = std::make_shared<Engine::Template>("templates/" + name);
    // The mesh sits on the root itself, whereas BuildingTemplate draws through a child box.
    building->CreateRoot(name).AddComponent<Engine::MeshRenderer>().mesh = Engine::Primitives::Cube();
    return Hold(building);
}

RoadPart StreetFixture::Road(float length)
{
    RoadPart part;
    part.roadLenght = length;
    return part;
}

// No length is set here, since a junction takes its size from the builder's junctionWidth. The
// vehicle kind is Car, so its spawners draw on templatesCar.
RoadPart StreetFixture::JunctionPart(bool left, bool right, bool lights)
{
    RoadPart part;
    part.typeOfPart = RoadPart::TypeOfPart::Junction;
    part.openOnTheLeft = left;
    part.openOnTheRight = right;
    part.trafficLights = lights;
    part.kindOfVehicle = Obstacle::KindOfVehicle::Car;
    return part;
}

void StreetFixture::SetLanes(std::initializer_list<float> directions)
{
    // Earlier lanes are dropped, so a test can call this again to replace the fixture's choice.
    builder->lanes.clear();
    for (const float z : directions)
        builder->lanes.push_back(Lane{{0, 0, z}});
}

// Looks at direct children only and needs the full name, including the suffix of a clone as in
// "Trash(Clone)".
std::vector<SceneObject*> StreetFixture::ChildrenNamed(const SceneObject& parent, std::string_view name)
{
    std::vector<SceneObject*> found;
    for (SceneObject* child : parent.Children())
        if (child->Name() == name)
            found.push_back(child);
    return found;
}

// Parts are numbered from 1, as in their object names, so part 1 is child 0. Create_Roads must
// have run first, and the number must belong to a part that was laid.
SceneObject& StreetFixture::Part(const WorldCreator& builder, int number)
{
    return *builder.roadsFolder->Child(static_cast<std::size_t>(number - 1));
}
