/*
 * Checks that the registered subclasses of a type can be listed, and that a value is named by its
 * run-time type. The fixtures form a chain of Vehicle, Car and Bus, with Bench outside it.
 */
#include "framework/core/reflection/Assemblies.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Maldrek::Assemblies;

namespace AssembliesFixtures
{
class Vehicle : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}
};

class Car : public Vehicle
{
};

class Bus : public Car
{
};

class Bench : public Engine::Behaviour
{
public:
    static void Describe(auto&) {}
};
} // namespace AssembliesFixtures

using namespace AssembliesFixtures;

TEST(AssembliesTest, SubclassesAreFoundAmongTheRegisteredTypesWithoutTheBase)
{
    // The search sees only registered types, so these calls come first.
    Engine::TypeRegistry::AddComponent<Vehicle>("AssembliesTest.Vehicle");
    Engine::TypeRegistry::AddComponent<Car>("AssembliesTest.Car");
    Engine::TypeRegistry::AddComponent<Bus>("AssembliesTest.Bus");
    Engine::TypeRegistry::AddComponent<Bench>("AssembliesTest.Bench");

    std::vector<std::string> names;
    for (const Engine::TypeInfo* info : Assemblies::RetieveAllSubclassOfType<Vehicle>())
        names.push_back(info->name);
    // Bus is found although it derives from Vehicle only through Car, and it comes first although
    // it was registered later.
    EXPECT_EQ(names, (std::vector<std::string>{"AssembliesTest.Bus", "AssembliesTest.Car"}));
}

TEST(AssembliesTest, AValueIsNamedByItsRunTimeType)
{
    const Bus bus;
    // The reference is declared as Vehicle, so the name Bus can only come from the object itself.
    const Vehicle& vehicle = bus;
    EXPECT_EQ(Assemblies::GetVariableName(vehicle), "AssembliesFixtures::Bus");
}
