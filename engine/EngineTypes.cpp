#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationBox.h"

namespace Engine
{

void RegisterEngineTypes()
{
    TypeRegistry::AddComponent<NavMeshSurface>("NavMeshSurface");
    TypeRegistry::AddComponent<NavMeshAgent>("NavMeshAgent");
    TypeRegistry::AddComponent<NavigationBox>("NavigationBox");
}

} // namespace Engine
