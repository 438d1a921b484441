#include "content/levels/LevelPlay.h"

#include "content/levels/LevelPanels.h"
#include "content/levels/Player.h"
#include "content/shapes/Pieces.h"
#include "content/street/StreetTemplates.h"
#include "content/ui/ScoreTexts.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/WorldBendController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/colors/ColorSelector.h"
#include "framework/services/colors/ColorSettingsComponent.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/panels/DefaultLevelPanel.h"
#include "game/camera/AdditionalLightController.h"
#include "game/camera/BackgroundSphereController.h"
#include "game/camera/CameraEffects.h"
#include "game/camera/CameraFollow.h"
#include "game/level/IntroGenerator.h"
#include "game/level/Level.h"
#include "game/level/LevelProgressionValue.h"
#include "game/level/LevelSceneSettings.h"
#include "game/rider/ShadowController.h"
#include "game/scoring/ScoreKeeper.h"
#include "game/street/WorldCreator.h"
#include "game/time/TimeScaleController.h"

#include <fmt/format.h>

#include <vector>

namespace Content
{

using Engine::SceneObject;
using Engine::Vector3;

namespace
{
constexpr float ProgressionPerMetre = 0.1f; ///< A level's points for each metre from the intro to the finish.
constexpr int RunwayChunks = 2;             ///< 40 m of runway before the street.
/// The attract ride behind the start panel runs from the intro start up to here, then starts over: short enough
/// that the start view's camera never leaves the backdrop sphere, which would show it from outside.
constexpr float AttractRideEndZ = -26;
constexpr float BackdropRadius = 8;                     ///< Metres.
constexpr const char* BackdropSetup = "Color_Backdrop"; ///< The colour setup that tints the backdrop sphere.

/// A template that the scene keeps loaded, since the scene's objects refer into it.
SceneObject* HeldTemplate(const std::string& path)
{
    const auto loaded = Engine::Assets::Load<Engine::Template>(path);
    if (!loaded || !loaded->Root())
    {
        Engine::Console::Error(fmt::format("bake: a level needs the template {}", path));
        return nullptr;
    }
    Engine::Scenes::ActiveScene().Get()->Hold(loaded);
    return loaded->Root();
}

SceneObject* Instance(const std::string& path, Vector3 position)
{
    SceneObject* original = HeldTemplate(path);
    if (!original)
        return nullptr;
    SceneObject& made = Engine::Instantiate(*original);
    made.SetPosition(position);
    return &made;
}

/// The rider starts in the rightmost lane, which runs away from the camera on every street of the game.
float StartX(const WorldCreator& builder)
{
    return builder.RoadWidth() / 2 - builder.sizeOfLanes / 2;
}

/// Each time a level is played it takes one tint of each: the backdrop sky from morning to dusk, and the tarmac a
/// shade warmer or cooler. Both stay near white, so the street keeps the palette's colours.
Maldrek::ColorSettingsComponent& AddColorSetups(SceneObject& levelObject)
{
    const std::vector<Engine::Color> skies{Engine::Color::White, {1, 0.93f, 0.86f, 1}, {0.93f, 0.94f, 1, 1}};
    const std::vector<Engine::Color> tarmacs{Engine::Color::White, {1.07f, 1.0f, 0.93f, 1}, {0.93f, 0.97f, 1.05f, 1}};

    auto& setups = levelObject.AddComponent<Maldrek::ColorSettingsComponent>();
    setups.colors = {Maldrek::ColorSetup(BackdropSetup, skies, true),
                     Maldrek::ColorSetup(std::string(Engine::Shader::RoadTint), tarmacs, true)};
    return setups;
}

/// The gameplay camera's poses and shots, relative to the rider (the ground between the wheels).
void Frame(CameraFollow& follow)
{
    // Behind the start panel: the rider from ahead and to the right, riding toward the right of the screen, in the
    // lower middle under the title. The camera stands over the road, so that no near sidewalk crosses the view.
    follow.introOffSet = {2.8f, 1.3f, 2.8f};
    follow.introRotation = {8, 225, 0};
    // Riding: from behind and above, the rider a fifth of the screen high, the street ahead above it.
    follow.followOffset = {0, 3.7f, -6.4f};
    follow.followRotation = {21, 0, 0};
    // After a fall: behind the body at a bystander's height, under the shops' awnings and balconies, which from
    // higher up would hide a rider who fell along the buildings; it looks along the street.
    follow.loseOffset = {0, 2.6f, -4.6f};
    follow.loseRotation = {24, 0, 0};
    follow.loseTransitionTime = 0.6f;

    // The intro swings round from the side to behind, then settles on the riding pose.
    const Engine::AnimationCurve ease = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    follow.introAnimation.entries = {
        CameraAnimationEntry{{3.6f, 2.2f, -1.6f}, {2.4f, 2.7f, -3.6f}, {14, -40, 0}, 58, 0.6f, ease, true},
        CameraAnimationEntry{{0.8f, 3.6f, -7.4f}, follow.followOffset, follow.followRotation, 60, 0.9f, ease, true},
    };
    // The win: from straight ahead, looking back at the rider as the street slows. The camera then holds while the
    // rider rolls out toward it, far enough ahead that the rider stays in view under the end panel. It keeps to the
    // rider's own line: a rider who wins along the buildings would otherwise have it inside them.
    follow.winAnimation.entries = {
        CameraAnimationEntry{{0, 1.9f, 12.5f}, {0, 2.1f, 11.0f}, {9, 180, 0}, 55, 1.2f, ease, true},
    };
}

/// The score's screen over the ride, handed to the rider's score keeper: the total under the progress bar, and the
/// streak texts stacked down the column at the bottom left, the oldest streak at the top.
void AddScoreDisplay(SceneObject* carrier)
{
    ScoreKeeper* keeper = carrier ? carrier->GetComponent<ScoreKeeper>() : nullptr;
    SceneObject* display = Instance(Ui::ScoreDisplayTemplate, Engine::Vector3Zero);
    SceneObject* streakText = HeldTemplate(Ui::StreakTextTemplate);
    if (!keeper || !display || !streakText)
        return;

    SceneObject* total = Pieces::Named(*display, "Total Score");
    SceneObject* column = Pieces::Named(*display, "Streaks");
    // The total belongs to the ride's bar: it goes with the level panel when the win or the fall closes it, so that
    // it never stands over the end or lose panel's title.
    if (auto* ridePanel = Engine::Scenes::FindObjectOfType<Maldrek::DefaultLevelPanel>(true); total && ridePanel)
        total->SetParent(&ridePanel->Owner(), false);
    keeper->totalScoreText = total ? total->GetComponent<Engine::Text>() : nullptr;
    keeper->ScoreTextObjectParent = column ? column->GetComponent<Engine::RectTransform>() : nullptr;
    keeper->scoreTextObject = streakText;
    keeper->yOffset = -Ui::StreakTextStep;
    if (!column)
        return;
    auto& stack = column->AddComponent<Engine::GridLayoutGroup>();
    stack.cellSize = {Ui::StreakTextWidth, Ui::StreakTextHeight};
    stack.spacing = {0, Ui::StreakTextStep - Ui::StreakTextHeight};
    stack.startAxis = Engine::GridAxis::Vertical;
    stack.constraint = Engine::GridConstraint::FixedColumnCount;
    stack.constraintCount = 1;
}
} // namespace

void AddLevelPlay(WorldCreator& builder)
{
    const float startX = StartX(builder);

    SceneObject& levelObject = SceneObject::Create("Level");
    auto& level = levelObject.AddComponent<Level>();
    level.playerXPositionStart = startX;
    levelObject.AddComponent<LevelProgressionValue>().progressionValueScaler = ProgressionPerMetre;
    LevelSceneSettings::Apply(levelObject.AddComponent<TimeScaleController>());
    AddColorSetups(levelObject);

    SceneObject* player = Instance(PlayerTemplate, {startX, 0, level.playerZPositionIntro});
    SceneObject* pelvis =
        player ? player->Find("Carrier/Bike/Upright/Heading/RiderMount/Rider/Armature/Hips") : nullptr;
    SceneObject* carrier = player ? player->Find("Carrier") : nullptr;
    // The street rolls away over the horizon from wherever the rider is.
    if (auto* bend = Engine::Scenes::FindObjectOfType<Engine::WorldBendController>(); bend && carrier)
        bend->pivot = carrier;

    // The backdrop stands round the rider's start; the intro generator moves it there as its intro box.
    SceneObject* backdrop = Instance(StreetKit::BackdropTemplate, {startX, 0, IntroGenerator::introBoxZ});
    if (backdrop)
    {
        if (SceneObject* shadow = backdrop->Find("Background Shadow"))
            shadow->AddComponent<ShadowController>();
        // Just wide enough to hold the rider and the start view's camera, so that the menu shows the rider on
        // the backdrop alone, with the runway's buildings outside it.
        if (SceneObject* sphere = backdrop->Find("Background Sphere"))
        {
            sphere->SetLocalScale(Engine::Vector3One * BackdropRadius);
            sphere->AddComponent<Maldrek::ColorSelector>().colorName = BackdropSetup;
        }
    }

    // The runway, authored by the generator's own command and then left where it was laid, so that the
    // generator's object can mark the end of the attract ride.
    SceneObject& introObject = SceneObject::Create("Intro Generator");
    auto& intro = introObject.AddComponent<IntroGenerator>();
    intro.level = level;
    intro.worldCreator = builder;
    intro.introBox = backdrop;
    intro.introBuildingTemplates = builder.buildingsTemplates;
    if (SceneObject* chunk = HeldTemplate(StreetKit::IntroChunkTemplate))
        intro.templateIntroChunk = chunk->GetComponent<IntroChunk>();
    for (int chunk = 0; chunk < RunwayChunks; ++chunk)
        intro.CreateChunk();
    SceneObject& runway = SceneObject::Create("Intro Runway");
    const std::vector<SceneObject*> chunks = introObject.Children();
    for (SceneObject* chunk : chunks)
        chunk->SetParent(&runway, true);
    introObject.SetPosition({0, 0, AttractRideEndZ});

    SceneObject& view = SceneObject::Create("Main Camera");
    view.SetTag("MainCamera");
    auto& camera = view.AddComponent<Engine::Camera>();
    camera.fieldOfView = 60;
    camera.farClipPlane = 400;
    view.AddComponent<Engine::AudioListener>();
    auto& follow = view.AddComponent<CameraFollow>();
    follow.followTarget = carrier;
    follow.followLoseTarget_CharacterPelvis = pelvis;
    follow.camera = camera;
    Frame(follow);
    auto& effects = view.AddComponent<CameraEffects>();
    effects.camera = camera;
    effects.follow = follow;
    // The start view keeps its place on taller screens: moved aside, it would push the rider out past the narrower
    // view's right edge.
    effects.maxAdditionalIntroXOffset = 0;
    if (carrier)
        view.SetPositionAndRotation(carrier->Position() + follow.introOffSet, Engine::Euler(follow.introRotation));
    auto& sphere = view.AddComponent<BackgroundSphereController>();
    // The intro's first shot leaves the sphere at once: shrinking, it would show as a dome from outside.
    sphere.fadeOutAnimationTimer = 0;
    auto& light = view.AddComponent<AdditionalLightController>();
    if (backdrop)
    {
        sphere.backGroundSphere = backdrop->Find("Background Sphere");
        sphere.backGroundShadow = backdrop->Find("Background Shadow");
        light.directionalLight = backdrop->Find("Additional Light");
    }

    // The stick comes on when the camera's intro is over.
    SceneObject& stick = SceneObject::Create("Touch Stick");
    stick.AddComponent<Maldrek::Mobile::OneAxisAnalog>().SetEnabled(false);

    MakeLevelPanels();
    AddScoreDisplay(carrier);
}

} // namespace Content
