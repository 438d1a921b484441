#include "framework/services/FrameworkServices.h"

#include "engine/core/TypeRegistry.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/flow/IGameManager.h"
#include "framework/services/haptics/HapticsButton.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/input/MobileInput.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "framework/services/input/TwoAxisAnalog.h"
#include "framework/services/ragdoll/DefaultCharacterController.h"
#include "framework/services/ragdoll/PartialRagdollRiggedCharacter.h"
#include "framework/services/ragdoll/RiggedBodyPart.h"
#include "framework/services/ragdoll/RiggedCharacter.h"

namespace Maldrek
{

namespace
{
// Input runs first in a frame: the touch layer publishes the frame's fingers, then the sticks read them.
constexpr int touchInputRunOrder = -200;
constexpr int stickRunOrder = -190;
} // namespace

void RegisterFrameworkServicesTypes()
{
    Engine::TypeRegistry::AddComponent<IGameManager>("IGameManager");
    Engine::TypeRegistry::AddComponent<GameAdsManager>("GameAdsManager");
    Engine::TypeRegistry::AddComponent<GameAnalyticsManager>("GameAnalyticsManager");
    Engine::TypeRegistry::AddComponent<HapticsManager>("HapticsManager");
    Engine::TypeRegistry::AddComponent<HapticsButton>("HapticsButton");

    Engine::TypeRegistry::AddComponent<Audio::AudioManager>("AudioManager");
    Engine::TypeRegistry::AddComponent<Mobile::TouchEventsHandler>("TouchEventsHandler", touchInputRunOrder);
    Engine::TypeRegistry::AddComponent<Mobile::OneAxisAnalog>("OneAxisAnalog", stickRunOrder);
    Engine::TypeRegistry::AddComponent<Mobile::TwoAxisAnalog>("TwoAxisAnalog", stickRunOrder);

    Engine::TypeRegistry::AddComponent<RiggedCharacter>("RiggedCharacter");
    Engine::TypeRegistry::AddComponent<PartialRagdollRiggedCharacter>("PartialRagdollRiggedCharacter");
    Engine::TypeRegistry::AddComponent<RiggedBodyPart>("RiggedBodyPart");
    Engine::TypeRegistry::AddComponent<DefaultCharacterController>("DefaultCharacterController");
}

void StartFrameworkServices()
{
    Mobile::MobileInput::InitializeMobileInput();
}

} // namespace Maldrek
