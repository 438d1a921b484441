#include "framework/services/FrameworkServices.h"

#include "engine/core/TypeRegistry.h"
#include "framework/services/ragdoll/DefaultCharacterController.h"
#include "framework/services/ragdoll/PartialRagdollRiggedCharacter.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"

namespace Maldrek
{

void RegisterFrameworkServicesTypes()
{
    Engine::TypeRegistry::AddComponent<RiggedCharacter>("RiggedCharacter");
    Engine::TypeRegistry::AddComponent<PartialRagdollRiggedCharacter>("PartialRagdollRiggedCharacter");
    Engine::TypeRegistry::AddComponent<RiggedBodyPart>("RiggedBodyPart");
    Engine::TypeRegistry::AddComponent<DefaultCharacterController>("DefaultCharacterController");
}

} // namespace Maldrek
