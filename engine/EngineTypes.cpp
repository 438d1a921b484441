#include "engine/EngineTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/core/TypeRegistry.h"

namespace Engine
{

void RegisterEngineTypes()
{
    TypeRegistry::AddData<AnimationClip>("AnimationClip");
    TypeRegistry::AddData<AnimatorController>("AnimatorController");
    TypeRegistry::AddData<Avatar>("Avatar");
    TypeRegistry::AddComponent<Animator>("Animator");
}

} // namespace Engine
