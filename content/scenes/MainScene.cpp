#include "content/scenes/MainScene.h"

#include "content/Bake.h"
#include "content/audio/GameSound.h"
#include "content/levels/Levels.h"
#include "content/sdk/SdkSettings.h"
#include "content/street/StreetTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "framework/core/scenes/SceneManager.h"
#include "framework/services/ads/GameAdsManager.h"
#include "framework/services/analytics/GameAnalyticsManager.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/haptics/HapticsManager.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "game/level/GameManager.h"
#include "game/level/LevelSceneSettings.h"
#include "game/level/MainSceneCamera.h"

namespace Content
{

namespace
{
/// Far under every level's street, so that it sees its backdrop alone.
constexpr Engine::Vector3 MenuCameraAt{0, -400, 0};

/// The menu's camera inside the sky's backdrop, under the level's own camera: it shows until a level scene has
/// loaded and again while the next one loads, so that a load shows the sky rather than the last frame.
void PlaceMenuCamera()
{
    Engine::SceneObject& view = Engine::SceneObject::Create("Menu Camera");
    view.SetPosition(MenuCameraAt);
    auto& camera = view.AddComponent<Engine::Camera>();
    camera.depth = -10;
    camera.farClipPlane = 100;
    const auto backdrop = Engine::Assets::Load<Engine::Template>(StreetKit::BackdropTemplate);
    Engine::SceneObject* sphere = nullptr;
    if (backdrop && backdrop->Root())
    {
        Engine::SceneObject& copy = Engine::Instantiate(*backdrop->Root(), &view);
        copy.SetLocalPosition(Engine::Vector3Zero);
        // The backdrop's fill light would light the levels' streets too.
        if (Engine::SceneObject* light = copy.Find("Additional Light"))
            Engine::DestroyImmediately(*light);
        sphere = &copy;
    }
    auto& switcher = view.AddComponent<MainSceneCamera>();
    switcher.mainSceneCamera = camera;
    switcher.colorSphere = sphere;
}
} // namespace

void MakeMainScene()
{
    // The run's managers, which outlive every level scene: the game's flow over the level list, scene loading,
    // sound, haptics, the ads and analytics facades and the touch events.
    Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
    auto& game = managers.AddComponent<GameManager>();
    LevelSceneSettings::Apply(game);
    game.sceneConfiguration = Maldrek::IGameManager::ESceneConfiguration::eLevelList;
    game.levelSceneList.defaultLevelList = LevelSceneNames();
    game.levelSceneList.loopLevelList = LoopLevelSceneNames();
    managers.AddComponent<Maldrek::SceneManager>();
    managers.AddComponent<Maldrek::Audio::AudioManager>();
    managers.AddComponent<Maldrek::HapticsManager>();
    managers.AddComponent<Maldrek::GameAdsManager>();
    managers.AddComponent<Maldrek::GameAnalyticsManager>();
    managers.AddComponent<Maldrek::Mobile::TouchEventsHandler>();
    AddSdkRoot();
    PlaceGameSound(managers);
    PlaceMenuCamera();
    SaveScene("MainScene");
}

} // namespace Content
