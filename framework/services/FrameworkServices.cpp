/*
 * Makes the service layer's types known to the engine's type registry and brings up mobile input.
 * The two jobs are separate functions that share no state here: one only registers types, the
 * other only starts the input. Registration pairs each C++ type with a text name, and for the
 * touch and stick components also with a run order, which is what keeps input reading in step
 * within a frame.
 */
#include "framework/services/FrameworkServices.h"

#include "engine/core/TypeRegistry.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/colors/ColorSelector.h"
#include "framework/services/colors/ColorSettingsComponent.h"
#include "framework/services/debug/AutomaticHandIcon.h"
#include "framework/services/debug/Debug_PlayerMovement.h"
#include "framework/services/display/CameraResolutionAdapter.h"
#include "framework/services/display/FPSCounter.h"
#include "framework/services/display/FramerateProfiler.h"
#include "framework/services/display/SafeArea.h"
#include "framework/services/flow/IGameManager.h"
#include "framework/services/haptics/HapticsButton.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/haptics/HapticsToggle.h"
#include "framework/services/input/MobileInput.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "framework/services/input/TwoAxisAnalog.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"
#include "framework/services/panels/DefaultLevelNumberPanel.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "framework/services/panels/DefaultLevelSlider.h"
#include "framework/services/panels/DefaultLoseLevelPanel.h"
#include "framework/services/panels/DefaultSettingsButtonPanel.h"
#include "framework/services/panels/DefaultSettingsMenuPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "framework/services/panels/Panel.h"
#include "framework/services/panels/PanelTransitionTriggerAnimator.h"
#include "framework/services/panels/PanelTransitions.h"
#include "framework/services/pathfinding/AreaPath2D.h"
#include "framework/services/ragdoll/DefaultCharacterController.h"
#include "framework/services/ragdoll/PartialRagdollRiggedCharacter.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"
#include "framework/services/sample/SampleCanvas.h"
#include "framework/services/sample/SampleLevel.h"
#include "framework/services/sample/SamplePlayerController.h"
#include "framework/services/sample/SampleSceneGameManager.h"
#include "framework/services/tilemap/BaseTile.h"
#include "framework/services/tilemap/BaseTilemap.h"
#include "framework/services/tilemap/TileDataContainer.h"
#include "framework/services/toolbox/GridPathWalker.h"
#include "framework/services/toolbox/ReturnToStart.h"
#include "framework/services/ui/IToggle.h"
#include "framework/services/ui/ToggleButton.h"
#include "framework/services/ui/ToggleCheckbox.h"

namespace Maldrek
{

namespace
{
// Input runs first in a frame: the touch layer publishes the frame's fingers, then the sticks read them.
constexpr int touchInputRunOrder = -200;
// Lower numbers run earlier, so -190 comes after the touch layer's -200. If the sticks ran before
// it, they would read fingers that had not yet been published for the current frame.
constexpr int stickRunOrder = -190;
} // namespace

// Registers one type per call, in groups of related services. A new component needs its header
// among the includes and a line of its own here, because a call covers exactly the type named as
// its template argument: C++ has no way to list the classes derived from it. Apart from the input
// components, the calls pass no run order and leave it to the registry's default.
void RegisterFrameworkServicesTypes()
{
    // The text name is written out by hand and is not tied to the class name by the compiler.
    // Renaming the class leaves the registered name as it was, and editing the string changes the
    // registered name without touching the class.
    Engine::TypeRegistry::AddComponent<IGameManager>("IGameManager");
    Engine::TypeRegistry::AddComponent<GameAdsManager>("GameAdsManager");
    Engine::TypeRegistry::AddComponent<GameAnalyticsManager>("GameAnalyticsManager");
    Engine::TypeRegistry::AddComponent<HapticsManager>("HapticsManager");
    Engine::TypeRegistry::AddComponent<HapticsButton>("HapticsButton");
    Engine::TypeRegistry::AddComponent<HapticsToggle>("HapticsToggle");

    // The toggle family is registered type by type, `IToggle` included, and each type has a name
    // of its own.
    Engine::TypeRegistry::AddComponent<IToggle>("IToggle");
    Engine::TypeRegistry::AddComponent<ToggleButton>("ToggleButton");
    // No include is named after this type or `ObjectToggleButton`; both come in through one of the
    // other headers above, so removing an include that looks unrelated can break these lines.
    Engine::TypeRegistry::AddComponent<ImageToggleButton>("ImageToggleButton");
    Engine::TypeRegistry::AddComponent<ObjectToggleButton>("ObjectToggleButton");
    Engine::TypeRegistry::AddComponent<ToggleCheckbox>("ToggleCheckbox");

    Engine::TypeRegistry::AddComponent<Panel>("Panel");
    // The transitions are registered as components in their own right, beside the panels and not
    // as part of them.
    Engine::TypeRegistry::AddComponent<PanelTransitionAlphaBlending>("PanelTransitionAlphaBlending");
    Engine::TypeRegistry::AddComponent<PanelTransitionColor>("PanelTransitionColor");
    Engine::TypeRegistry::AddComponent<PanelTransitionPosition>("PanelTransitionPosition");
    Engine::TypeRegistry::AddComponent<PanelTransitionScale>("PanelTransitionScale");
    Engine::TypeRegistry::AddComponent<PanelTransitionThreePosition>("PanelTransitionThreePosition");
    Engine::TypeRegistry::AddComponent<PanelTransitionTriggerAnimator>("PanelTransitionTriggerAnimator");
    Engine::TypeRegistry::AddComponent<DefaultStartMenuPanel>("DefaultStartMenuPanel");
    Engine::TypeRegistry::AddComponent<DefaultLevelPanel>("DefaultLevelPanel");
    Engine::TypeRegistry::AddComponent<DefaultLevelSlider>("DefaultLevelSlider");
    Engine::TypeRegistry::AddComponent<DefaultLevelNumberPanel>("DefaultLevelNumberPanel");
    Engine::TypeRegistry::AddComponent<DefaultEndLevelPanel>("DefaultEndLevelPanel");
    Engine::TypeRegistry::AddComponent<DefaultLoseLevelPanel>("DefaultLoseLevelPanel");
    Engine::TypeRegistry::AddComponent<DefaultSettingsButtonPanel>("DefaultSettingsButtonPanel");
    Engine::TypeRegistry::AddComponent<DefaultSettingsMenuPanel>("DefaultSettingsMenuPanel");

    // The registered name drops the namespace: `Audio::AudioManager` becomes "AudioManager". The
    // `Mobile` and `Sample` types below follow the same pattern, so two classes that differ only
    // by namespace would end up with the same name if they were added this way.
    Engine::TypeRegistry::AddComponent<Audio::AudioManager>("AudioManager");
    // The run order comes from the explicit argument, not from this line standing above the
    // sticks. Moving the line changes nothing in the frame order, while dropping the argument
    // would lose the guarantee that touches are published first.
    Engine::TypeRegistry::AddComponent<Mobile::TouchEventsHandler>("TouchEventsHandler", touchInputRunOrder);
    // Both sticks get the same value, so these numbers set no order between the two; they only
    // place both after the touch layer.
    Engine::TypeRegistry::AddComponent<Mobile::OneAxisAnalog>("OneAxisAnalog", stickRunOrder);
    Engine::TypeRegistry::AddComponent<Mobile::TwoAxisAnalog>("TwoAxisAnalog", stickRunOrder);

    Engine::TypeRegistry::AddComponent<RiggedCharacter>("RiggedCharacter");
    Engine::TypeRegistry::AddComponent<PartialRagdollRiggedCharacter>("PartialRagdollRiggedCharacter");
    Engine::TypeRegistry::AddComponent<RiggedBodyPart>("RiggedBodyPart");
    Engine::TypeRegistry::AddComponent<DefaultCharacterController>("DefaultCharacterController");

    Engine::TypeRegistry::AddComponent<ColorSettingsComponent>("ColorSettingsComponent");
    Engine::TypeRegistry::AddComponent<ColorSelector>("ColorSelector");
    Engine::TypeRegistry::AddComponent<BaseTilemap>("BaseTilemap");
    // The one entry registered as data and not as a component, so it goes through `AddData`. The
    // tilemap and the tile data container around it are components.
    Engine::TypeRegistry::AddData<BaseTile>("BaseTile");
    Engine::TypeRegistry::AddComponent<TileDataContainer>("TileDataContainer");
    Engine::TypeRegistry::AddComponent<AreaPath2D>("AreaPath2D");
    Engine::TypeRegistry::AddComponent<CameraResolutionAdapter>("CameraResolutionAdapter");
    Engine::TypeRegistry::AddComponent<SafeArea>("SafeArea");
    Engine::TypeRegistry::AddComponent<FPSCounter>("FPSCounter");
    Engine::TypeRegistry::AddComponent<FramerateProfiler>("FramerateProfiler");
    Engine::TypeRegistry::AddComponent<AutomaticHandIcon>("AutomaticHandIcon");
    // No build condition surrounds this line or the other debugging aids, so they are registered
    // wherever this function is compiled and called.
    Engine::TypeRegistry::AddComponent<Debug_PlayerMovement>("Debug_PlayerMovement");
    Engine::TypeRegistry::AddComponent<GridPathWalker>("GridPathWalker");
    Engine::TypeRegistry::AddComponent<ReturnToStart>("ReturnToStart");

    // The sample scene's types go through the same registry as the services, with no separate step
    // to turn them on.
    Engine::TypeRegistry::AddComponent<Sample::SampleSceneGameManager>("SampleSceneGameManager");
    Engine::TypeRegistry::AddComponent<Sample::SampleLevel>("SampleLevel");
    Engine::TypeRegistry::AddComponent<Sample::SamplePlayerController>("SamplePlayerController");
    Engine::TypeRegistry::AddComponent<Sample::SampleCanvas>("SampleCanvas");
}

// Start-up work that is not type registration. It registers nothing itself, so calling it does not
// replace the function above.
void StartFrameworkServices()
{
    // Called on the class and not on an object, so no component has to exist in a scene for this
    // step to run.
    Mobile::MobileInput::InitializeMobileInput();
}

} // namespace Maldrek
