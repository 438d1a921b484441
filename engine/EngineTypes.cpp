/*
 * Makes the engine's own types known to TypeRegistry, which takes a type with a name as data or as
 * a component, and to Assets, which takes a function that loads a type. One function does it in a
 * straight run, grouped by subsystem. It keeps no state of its own: what it registers is held by
 * those two classes.
 */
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
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationBox.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TimeOfDay.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "engine/ui/Toggle.h"

namespace Engine
{

// The names are string literals, separate from the C++ identifiers, so renaming a class leaves its
// registered name as it was until the literal is edited too. A new engine type needs its header
// included above and the call that suits its kind.
void RegisterEngineTypes()
{
    // The tutorial's hand shows how data and components differ: its clip and controller are saved
    // and loaded by path, while its Animator is added to the hand's object and refers to the
    // controller.
    TypeRegistry::AddData<AnimationClip>("AnimationClip");
    TypeRegistry::AddData<AnimatorController>("AnimatorController");
    TypeRegistry::AddData<Avatar>("Avatar");
    TypeRegistry::AddComponent<Animator>("Animator");

    // A loader is registered without a name; the template argument alone says which type the
    // function loads. The mixer goes in as named data instead.
    Assets::AddLoader<AudioClip>(&AudioClip::Load);
    TypeRegistry::AddData<AudioMixer>("AudioMixer");
    TypeRegistry::AddComponent<AudioListener>("AudioListener");
    TypeRegistry::AddComponent<AudioSource>("AudioSource");

    TypeRegistry::AddComponent<BoxCollider>("BoxCollider");
    TypeRegistry::AddComponent<SphereCollider>("SphereCollider");
    TypeRegistry::AddComponent<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::AddComponent<RigidBody>("RigidBody");
    TypeRegistry::AddComponent<CharacterJoint>("CharacterJoint");
    // Registered under a name distinct from the 3D BoxCollider above.
    TypeRegistry::AddComponent<BoxCollider2D>("BoxCollider2D");

    TypeRegistry::AddComponent<NavMeshSurface>("NavMeshSurface");
    TypeRegistry::AddComponent<NavMeshAgent>("NavMeshAgent");
    TypeRegistry::AddComponent<NavigationBox>("NavigationBox");

    // These four types come from loader functions too, so code asks for them by type and path, as
    // the widgets do with Assets::Load<Sprite> for their icons.
    Assets::AddLoader<Mesh>(LoadMeshAsset);
    Assets::AddLoader<Texture>(LoadTextureAsset);
    Assets::AddLoader<Material>(LoadMaterialAsset);
    Assets::AddLoader<Sprite>(LoadSpriteAsset);
    TypeRegistry::AddComponent<MeshRenderer>("MeshRenderer");
    TypeRegistry::AddComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    TypeRegistry::AddComponent<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::AddComponent<ParticleSystem>("ParticleSystem");
    TypeRegistry::AddComponent<Camera>("Camera");
    TypeRegistry::AddComponent<Light>("Light");
    TypeRegistry::AddComponent<Atmosphere>("Atmosphere");
    TypeRegistry::AddComponent<WorldBendController>("WorldBendController");
    TypeRegistry::AddComponent<TimeOfDay>("TimeOfDay");

    TypeRegistry::AddComponent<RectTransform>("RectTransform");
    TypeRegistry::AddComponent<Canvas>("Canvas");
    TypeRegistry::AddComponent<CanvasScaler>("CanvasScaler");
    TypeRegistry::AddComponent<CanvasGroup>("CanvasGroup");
    TypeRegistry::AddComponent<Image>("Image");
    TypeRegistry::AddComponent<Text>("Text");
    TypeRegistry::AddComponent<Mask>("Mask");
    TypeRegistry::AddComponent<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::AddComponent<ScrollRect>("ScrollRect");
    TypeRegistry::AddComponent<Button>("Button");
    TypeRegistry::AddComponent<Toggle>("Toggle");
    TypeRegistry::AddComponent<Slider>("Slider");
    TypeRegistry::AddComponent<InputField>("InputField");
    // Text effects are components beside the Text on the same object: the streak text's template,
    // for one, carries a ShineEffect.
    TypeRegistry::AddComponent<DissolveEffect>("DissolveEffect");
    TypeRegistry::AddComponent<ShineEffect>("ShineEffect");
}

} // namespace Engine
