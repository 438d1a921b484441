#include "engine/EngineTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationBox.h"
#include "engine/physics/RigidBody.h"

namespace Engine
{

void RegisterEngineTypes()
{
    TypeRegistry::AddData<AnimationClip>("AnimationClip");
    TypeRegistry::AddData<AnimatorController>("AnimatorController");
    TypeRegistry::AddData<Avatar>("Avatar");
    TypeRegistry::AddComponent<Animator>("Animator");

    Assets::AddLoader<AudioClip>(&AudioClip::Load);
    TypeRegistry::AddData<AudioMixer>("AudioMixer");
    TypeRegistry::AddComponent<AudioListener>("AudioListener");
    TypeRegistry::AddComponent<AudioSource>("AudioSource");

    TypeRegistry::AddComponent<BoxCollider>("BoxCollider");
    TypeRegistry::AddComponent<SphereCollider>("SphereCollider");
    TypeRegistry::AddComponent<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::AddComponent<RigidBody>("RigidBody");
    TypeRegistry::AddComponent<CharacterJoint>("CharacterJoint");
    TypeRegistry::AddComponent<BoxCollider2D>("BoxCollider2D");

    TypeRegistry::AddComponent<NavMeshSurface>("NavMeshSurface");
    TypeRegistry::AddComponent<NavMeshAgent>("NavMeshAgent");
    TypeRegistry::AddComponent<NavigationBox>("NavigationBox");
}

} // namespace Engine
