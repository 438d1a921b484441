#include "content/scenes/MainScene.h"

#include "content/Bake.h"
#include "content/audio/GameSound.h"
#include "content/levels/Levels.h"
#include "content/sdk/SdkSettings.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/scenes/SceneManager.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "game/level/GameManager.h"
#include "game/level/LevelSceneSettings.h"

namespace Content
{

void MakeMainScene()
{
    // The run's managers, which outlive every level scene: the game's flow over the level list, scene loading,
    // sound, haptics, the ads and analytics facades and the touch events.
    Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
    auto& game = managers.AddComponent<GameManager>();
    LevelSceneSettings::Apply(game);
    game.sceneConfiguration = Maldrek::IGameManager::ESceneConfiguration::eLevelList;
    game.levelSceneList.defaultLevelList = LevelSceneNames();
    game.levelSceneList.loopLevelList = LevelSceneNames();
    managers.AddComponent<Maldrek::SceneManager>();
    managers.AddComponent<Maldrek::Audio::AudioManager>();
    managers.AddComponent<Maldrek::HapticsManager>();
    managers.AddComponent<Maldrek::GameAdsManager>();
    managers.AddComponent<Maldrek::GameAnalyticsManager>();
    managers.AddComponent<Maldrek::Mobile::TouchEventsHandler>();
    AddSdkRoot();
    PlaceGameSound(managers);
    SaveScene("MainScene");
}

} // namespace Content
