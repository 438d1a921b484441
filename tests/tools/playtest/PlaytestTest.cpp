/*
 * Writes a tiny game of two scenes into the test's data folder, lets the playtest ride it, and
 * checks what each attempt reports. A test first calls WriteGame, which builds the scenes in an
 * authoring session, saves them and quits, and then calls Play as often as it needs. Play starts
 * the run on that folder and collects each attempt twice, as a struct and as its JSON line, for
 * the test to inspect. The last test needs no game: it checks by itself how a bicycle's rotation
 * is read as a lean.
 */
#include "tools/playtest/Playtest.h"

#include "engine/assets/Assets.h"
#include "engine/core/Data.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/GraphicsContext.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/scenes/SceneManager.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "framework/services/input/TouchEventsHandler.h"
#include "framework/services/panels/DefaultEndLevelPanel.h"
#include "framework/services/panels/DefaultLoseLevelPanel.h"
#include "framework/services/panels/DefaultStartMenuPanel.h"
#include "game/GameTypes.h"
#include "game/level/Ending.h"
#include "game/level/GameManager.h"
#include "game/level/IntroGenerator.h"
#include "game/level/Level.h"
#include "game/level/LevelProgressionValue.h"
#include "game/level/LevelSceneSettings.h"
#include "game/rider/BikeController.h"
#include "game/rider/BikeDirection.h"
#include "game/rider/ObjectVelocity.h"
#include "game/rider/PlayerController.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/RideTuning.h"
#include "game/rider/SidewalkClimber.h"
#include "game/time/TimeScaleController.h"
#include "game/unlocks/UnlockDatabase.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/playtest/Sight.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;
namespace GameEvent = Maldrek::Game::GlobalEvent;

namespace
{
constexpr const char* LevelScene = "Straight";

/// A parked car's crash, as the rider's collisions will have it: riding into the car loses the level.
class Crash : public Behaviour, public ContactListener
{
public:
    // MakeStreet sets the level before the street is written out and its objects destroyed, so the
    // link has to travel through the scene file under this name.
    static void Describe(auto& fields) { fields("level", &Crash::level); }

    Ref<Level> level;

    void OnTriggerEnter(Collider& other) override
    {
        // Contacts count only while the level is being played, so touching a car before the start
        // or after the ride announces no loss. The check on the level comes before its state is
        // read.
        if (other.Owner().Layer() != LayerMask::NameToLayer("Player") || !level ||
            level->currentLevelState != Level::e_levelState::Playing)
            return;
        Maldrek::Game::GlobalGameEvents::DispatchEvent(GameEvent::Game::LevelLose, this);
    }
};

/// What a test street holds beside its road.
struct StreetSettings
{
    float length = 200;      ///< Metres from the start of the street to the finish.
    bool startButton = true; ///< Without it the start screen leads nowhere.
    /// Cars parked in the way, x and z of their middles: one on the line where the rider starts, then one
    /// in the right-hand lane.
    std::vector<Vector2> parkedCars{{0, 70}, {3, 150}};
};

/// The game's two scenes for a test, written into the data folder as the bake writes them: the persistent scene
/// with the game manager, and one straight street of two lanes with a rider, its input, the finish, and the
/// default start, end and lose panels.
class PlaytestTest : public EngineTest
{
protected:
    PlaytestTest()
    {
        // The registry must know the types before a scene that holds them is written or read.
        // Crash belongs to this test alone, so it is added by hand beside the game's own types.
        RegisterEveryLayersTypes();
        TypeRegistry::AddComponent<Crash>("Crash");
    }

    /// Writes the scenes, then quits so that the playtest starts the game afresh on them.
    void WriteGame(const StreetSettings& street = {})
    {
        // Set ahead of the relaunch, so that the session which builds the scenes starts in
        // authoring mode.
        settings.authoring = true;
        Relaunch();
        WriteData(std::string(RideTuning::assetPath) + ".json", ShippedTuning());
        // Nothing to unlock on this street, but the game reads its unlock order at start.
        WriteData(std::string(UnlockDatabase::resourcePath) + ".json", R"({"type": "UnlockDatabase", "fields": {}})");
        // Each scene is built in the active scene, and Save empties that scene after writing it.
        // The street therefore starts from nothing and does not carry the managers along.
        MakeMainScene();
        Save("MainScene");
        MakeStreet(street);
        Save(LevelScene);
        // The text comes out as ["MainScene", "Straight"], with the persistent scene first.
        WriteData("scenes/build.json", std::string("[\"MainScene\", \"") + LevelScene + "\"]");
        Quit();
    }

    /// Runs the playtest on the written game; gives its exit status and keeps its lines.
    int Play(Playtest::Options options)
    {
        // The options come in by value, so this leaves the test's own copy alone and one Options
        // object can serve several runs.
        options.dataFolder = DataFolder().Path();
        // A second Play in a test starts its lists afresh; a test that compares two runs has to
        // copy what it needs from the first one beforehand.
        lines.clear();
        attempts.clear();
        return Playtest::Run(options,
                             [this](const Playtest::Attempt& attempt)
                             {
                                 // Both lists grow together, so lines[i] is the JSON of
                                 // attempts[i], and a failing check can print the whole attempt.
                                 attempts.push_back(attempt);
                                 lines.push_back(Playtest::JsonLine(attempt));
                             });
    }

    // The street is ridden with the game's real tuning, so the results below depend on that file.
    // It is looked for under KERBSIDE_SOURCE_DIR, or under the working directory when the variable
    // is unset; a file that cannot be opened gives an empty text.
    static std::string ShippedTuning()
    {
        const char* source = std::getenv("KERBSIDE_SOURCE_DIR");
        std::ifstream file(std::string(source ? source : ".") + "/content/tuning/Ride.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static void Save(const std::string& name)
    {
        Scene& scene = *Scenes::ActiveScene().Get();
        Assets::WriteText("scenes/" + name + ".json", ToJson(SceneFile::Save(scene)));
        // The loop ends only because an object destroyed immediately leaves the scene's roots at
        // once; a destruction put off to the end of the frame would keep it going forever.
        while (!scene.Roots().empty())
            DestroyImmediately(*scene.Roots().back());
    }

    static void MakeMainScene()
    {
        SceneObject& managers = MakeObject("Managers");
        auto& manager = managers.AddComponent<GameManager>();
        // The shared settings go on first, so that the list mode and the one-level list set below
        // have the last word.
        LevelSceneSettings::Apply(manager);
        manager.sceneConfiguration = Maldrek::IGameManager::ESceneConfiguration::eLevelList;
        manager.levelSceneList.defaultLevelList = {LevelScene};
        managers.AddComponent<Maldrek::SceneManager>();
    }

    static std::shared_ptr<Material> Paint(Color colour)
    {
        auto material = std::make_shared<Material>("Standard");
        material->SetMainColor(colour);
        return material;
    }

    static SceneObject& Box(const std::string& name, const std::string& layer, Vector3 centre, Vector3 size,
                            Color colour)
    {
        SceneObject& box = MakeObject(name);
        box.SetLayer(LayerMask::NameToLayer(layer));
        box.SetPosition(centre);
        // The size is given as the object's scale, so the cube and the collider, both left at
        // their own defaults, stretch together and what is seen matches what is hit.
        box.SetLocalScale(size);
        auto& renderer = box.AddComponent<MeshRenderer>();
        renderer.mesh = Primitives::Cube();
        renderer.sharedMaterials = {Paint(colour)};
        box.AddComponent<BoxCollider>();
        return box;
    }

    static void MakeStreet(const StreetSettings& street)
    {
        constexpr float roadWidth = 12;
        constexpr float sidewalkWidth = 3;
        // The road runs on for 60 m behind the finish, so the rider still has ground after
        // winning: a 200 m street is 260 m long, with its middle at z = 130.
        const float end = street.length + 60;
        // Centred 0.1 m below zero and 0.2 m thick, the road has its top exactly at y = 0, the
        // height that everything else is placed from.
        Box("Road", "Road", {0, -0.1f, end / 2}, {roadWidth, 0.2f, end}, {0.35f, 0.36f, 0.4f, 1});
        // The middles lie at (12 + 3) / 2 = 7.5 m to either side, so a sidewalk reaches from 6 to
        // 9 m and meets the road's edge without a gap. Its top is at 0.2 m, which makes the kerb.
        for (const float side : {-1.0f, 1.0f})
            Box("Sidewalk", "Sidewalk", {side * (roadWidth + sidewalkWidth) / 2, 0.1f, end / 2},
                {sidewalkWidth, 0.2f, end}, {0.8f, 0.76f, 0.7f, 1});
        // The level comes before the cars because each car's Crash points to it.
        SceneObject& levelObject = MakeObject("Level");
        Level& level = levelObject.AddComponent<Level>();
        for (const Vector2 car : street.parkedCars)
        {
            // A car at {0, 70} covers x from -0.9 to 0.9 and z from 67.9 to 72.1, and stands on
            // the road since its middle is at half its height.
            SceneObject& parked =
                Box("Parked car", "Obstacle", {car.x, 0.75f, car.y}, {1.8f, 1.5f, 4.2f}, {0.9f, 0.35f, 0.3f, 1});
            // Crash listens for trigger contacts, so the car has to be a trigger and not a solid
            // obstacle.
            parked.GetComponent<BoxCollider>()->SetIsTrigger(true);
            parked.AddComponent<Crash>().level = &level;
        }

        levelObject.AddComponent<LevelProgressionValue>().progressionValueScaler = 0.1f;
        LevelSceneSettings::Apply(levelObject.AddComponent<TimeScaleController>());
        SceneObject& intro = MakeObject("Intro");
        intro.AddComponent<IntroGenerator>().level = &level;

        MakeRider();

        SceneObject& finish = MakeObject("Finish");
        finish.SetPosition({0, 0, street.length});
        auto& trigger = finish.AddComponent<BoxCollider>();
        trigger.SetIsTrigger(true);
        // At 40 m wide the trigger reaches 20 m to each side, well past the sidewalks' outer edges
        // at 9 m, so a rider on any line along the street crosses it.
        trigger.SetSize({40, 4, 1});
        finish.AddComponent<Ending>().endingPoint = &finish;

        SceneObject& input = MakeObject("Input");
        input.AddComponent<Maldrek::Mobile::TouchEventsHandler>();
        input.AddComponent<Maldrek::Mobile::OneAxisAnalog>();

        SceneObject& view = MakeObject("Camera");
        view.SetTag("MainCamera");
        view.SetPosition({0, 5.5f, -45});
        view.SetEulerAngles({14, 0, 0});
        view.AddComponent<Camera>();
        SceneObject& sun = MakeObject("Sun");
        sun.SetEulerAngles({50, 30, 0});
        sun.AddComponent<Light>();

        MakePanels(street.startButton);
    }

    /// The rider as its template mounts it, steered by the level's touch stick.
    static void MakeRider()
    {
        SceneObject& rider = MakeObject("Rider");
        rider.SetLocalRotation(Euler(-90, 0, 0));
        // Crash reacts to this layer alone; on another one the rider would go through the parked
        // cars unharmed.
        rider.SetLayer(LayerMask::NameToLayer("Player"));
        auto& input = rider.AddComponent<PlayerInput>();
        input.inputMode = LevelSceneSettings::inputMode;
        auto& controller = rider.AddComponent<PlayerController>();
        auto& climber = rider.AddComponent<SidewalkClimber>();
        climber.sidewalkLayer = LayerMask::GetMask({"Sidewalk"});
        climber.roadLayer = LayerMask::GetMask({"Road"});
        rider.AddComponent<ObjectVelocity>();
        rider.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        // A kinematic body is moved by the game's own code and not by forces, yet still takes part
        // in trigger contacts.
        rider.AddComponent<RigidBody>().SetIsKinematic(true);

        SceneObject& bicycle = SceneObject::Create("Bicycle", &rider);
        auto& bike = bicycle.AddComponent<BikeController>();
        bike.playerInput = &input;
        bike.playerController = &controller;
        // The controller and the bicycle refer to each other, so this half of the link has to wait
        // until the child object exists.
        controller.bikeController = &bike;
        SceneObject& upright = SceneObject::Create("Upright", &bicycle);
        // Undoes the rider's turn of -90 degrees, so that heading and model stand upright below it
        // while the bicycle itself keeps the turned axes that its lean works on.
        upright.SetLocalRotation(Euler(90, 0, 0));
        SceneObject& heading = SceneObject::Create("Heading", &upright);
        heading.AddComponent<BikeDirection>().bikeController = &bike;
        SceneObject& model = SceneObject::Create("Model", &heading);
        // Half of the 1.8 m height, so the box's underside sits at the rider's origin.
        model.SetLocalPosition({0, 0.9f, 0});
        model.SetLocalScale({0.5f, 1.8f, 1.6f});
        auto& renderer = model.AddComponent<MeshRenderer>();
        renderer.mesh = Primitives::Cube();
        renderer.sharedMaterials = {Paint({0.2f, 0.45f, 0.85f, 1})};
    }

    static RectTransform& Rect(SceneObject& parent, const std::string& name, Vector2 centre, Vector2 size)
    {
        RectTransform& rect = RectTransform::Create(name, &parent);
        // With both anchors and the pivot in the middle, the position is an offset from the
        // parent's middle and the size delta is the size itself, whatever the parent measures.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        return rect;
    }

    /// A panel across the middle of the screen with one button on it, which also closes it.
    template <typename PanelType>
    static PanelType& MakePanel(SceneObject& canvas, const std::string& name, bool open, bool withButton)
    {
        SceneObject& root = Rect(canvas, name, {0, 0}, {900, 900}).Owner();
        root.AddComponent<Image>();
        auto& panel = root.AddComponent<PanelType>();
        panel.enableOnStart = open;
        // The panel then keeps its close button unset, and what MakePanels copies from it is unset
        // too.
        if (!withButton)
            return panel;
        SceneObject& face = Rect(root, "Button", {0, -250}, {500, 180}).Owner();
        auto& button = face.AddComponent<Button>();
        button.targetGraphic = &face.AddComponent<Image>();
        panel.closeButton = &button;
        return panel;
    }

    static void MakePanels(bool startButton)
    {
        SceneObject& canvas = MakeObject("Canvas");
        canvas.AddComponent<RectTransform>();
        auto& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.referenceResolution = {1080, 1920};
        canvas.AddComponent<Canvas>();

        // Only the start panel is open from the beginning. Its one button both starts the level
        // and closes the panel.
        auto& start = MakePanel<Maldrek::DefaultStartMenuPanel>(canvas, "Start", true, startButton);
        LevelSceneSettings::Apply(start);
        start.startLevelButton = start.closeButton;
        auto& end = MakePanel<Maldrek::DefaultEndLevelPanel>(canvas, "End", false, true);
        end.continueLevelButton = end.closeButton;
        auto& lose = MakePanel<Maldrek::DefaultLoseLevelPanel>(canvas, "Lose", false, true);
        lose.restartLevelButton = lose.closeButton;
        // The button has just been handed over to the restart, so on this panel a press restarts
        // and is not also taken as a close.
        lose.closeButton = nullptr;
    }

    std::vector<std::string> lines;
    std::vector<Playtest::Attempt> attempts;
};
} // namespace

// The two 6 m lanes have their middles at x = -3 and 3. From x = 0 the pilot settles on the
// right-hand one, which clears the first car, and must then change to the left for the second car
// at x = 3. Winning thus takes real steering at each frame rate.
TEST_F(PlaytestTest, TheCarefulPilotWinsAStraightLevelAtEveryFrameRate)
{
    WriteGame();
    for (const double fps : {30.0, 60.0, 144.0})
    {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        Playtest::Options options;
        options.fps = fps;
        EXPECT_EQ(Play(options), 0);
        ASSERT_EQ(attempts.size(), 1u);
        EXPECT_EQ(attempts[0].outcome, Playtest::Outcome::Won) << lines[0];
        EXPECT_EQ(attempts[0].level, 0);
        EXPECT_GT(attempts[0].seconds, 10) << "a ride of 230 m takes its time";
    }
}

TEST_F(PlaytestTest, HandsOffRidesIntoTheFirstCarAndTheLevelIsTriedAgain)
{
    WriteGame();
    Playtest::Options options;
    // This pilot still presses the buttons on the panels but never touches the stick, so it holds
    // x = 0 and meets the car parked there.
    options.pilot = Playtest::PilotStyle::HandsOff;
    // Counts attempts, not different levels: after the loss, the second one is spent on level 0
    // again.
    options.levels = 2;
    EXPECT_EQ(Play(options), 0);
    ASSERT_EQ(attempts.size(), 2u);
    for (const Playtest::Attempt& attempt : attempts)
    {
        EXPECT_EQ(attempt.outcome, Playtest::Outcome::Lost);
        EXPECT_EQ(attempt.level, 0) << "a lost level is played again";
        EXPECT_GT(attempt.loadFrames, 0);
        EXPECT_GT(attempt.startPanelMs, 0) << "each try shows its start panel";
    }
    EXPECT_EQ(attempts[0].load, Playtest::LoadKind::First);
    EXPECT_EQ(attempts[1].load, Playtest::LoadKind::Restart);
}

TEST_F(PlaytestTest, TheRecklessPilotLeansUntilItFallsBeforeReachingTheFirstCar)
{
    WriteGame();
    Playtest::Options options;
    options.pilot = Playtest::PilotStyle::HandsOff;
    EXPECT_EQ(Play(options), 0);
    ASSERT_EQ(attempts.size(), 1u);
    // Copied out now because the next Play clears the attempts. It is the time a straight ride
    // needs to reach the first car.
    const double intoTheCar = attempts[0].seconds;

    options.pilot = Playtest::PilotStyle::Reckless;
    EXPECT_EQ(Play(options), 0);
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].outcome, Playtest::Outcome::Lost);
    EXPECT_LT(attempts[0].seconds, intoTheCar) << "a full stick topples the bicycle first";
}

TEST_F(PlaytestTest, TheSameOptionsGiveTheSameRide)
{
    WriteGame();
    Playtest::Options options;
    options.seed = 7;
    options.levels = 2;
    ASSERT_EQ(Play(options), 0);
    const std::vector<Playtest::Attempt> first = attempts;
    ASSERT_EQ(Play(options), 0);
    ASSERT_EQ(attempts.size(), first.size());

    // The real time that frames and loads took differs from run to run; the ride does not.
    const auto ride = [](Playtest::Attempt attempt)
    {
        // Works on a copy, so the recorded attempts stay whole. Whatever else the JSON line holds
        // must match to the character.
        attempt.loadMs = attempt.startPanelMs = attempt.frameMsMedian = attempt.frameMsP99 = 0;
        attempt.rssMb = attempt.residentMb = 0;
        return Playtest::JsonLine(attempt);
    };
    EXPECT_EQ(first[1].load, Playtest::LoadKind::Next) << "the second level follows a win";
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(ride(attempts[i]), ride(first[i]));
}

TEST_F(PlaytestTest, AStartScreenWithoutAWayOnIsStuck)
{
    StreetSettings street;
    // With no button on the start panel the pilot has nothing to press and the ride cannot begin.
    street.startButton = false;
    WriteGame(street);
    EXPECT_NE(Play({}), 0);
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].outcome, Playtest::Outcome::Stuck);
    EXPECT_NE(lines[0].find("\"outcome\":\"stuck\""), std::string::npos) << lines[0];
}

TEST_F(PlaytestTest, DrawingCountsTheRidesDrawsAndKeepsItsKeyMomentsAndItsSound)
{
    // SDL reads the variable when its video starts, so it has to be set before the first surface
    // is opened. The 1 replaces a value that is already there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string failure;
    // A surface of the test's own stays open through the run, so that the driver the run loads stays loaded
    // until it is told to stay for the process's life, at the end.
    const auto surface = GraphicsContext::OpenOffscreen(64, 64, failure);
    if (!surface)
        GTEST_SKIP() << "This machine gives no offscreen OpenGL ES 3 surface: " << failure;
    Engine::GraphicsContext::KeepDriverLoaded();

    // A short street at a low frame rate: the software renderer draws every frame.
    StreetSettings street;
    // The road is then 40 + 60 = 100 m long, and without cars nothing stands between the rider and
    // the finish.
    street.length = 40;
    street.parkedCars = {};
    WriteGame(street);
    const char* keep = std::getenv("KERBSIDE_SHOTS");
    const TemporaryFolder output;
    Playtest::Options options;
    options.draw = true;
    options.breakdown = true;
    options.fps = 30;
    // Naming a folder in KERBSIDE_SHOTS keeps the pictures for a look afterwards; otherwise they
    // go with the temporary folder. The sound file is always temporary.
    options.shotsFolder = keep ? std::filesystem::path(keep) : output.Path();
    options.wavFile = output.Path() / "ride.wav";
    EXPECT_EQ(Play(options), 0);
    Engine::GraphicsContext::KeepDriverLoaded();
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].outcome, Playtest::Outcome::Won);
    EXPECT_GT(attempts[0].drawCalls, 0);
    // A cube has 12 triangles, and the road, two sidewalks and the rider make four of them: at
    // least 48.
    EXPECT_GE(attempts[0].triangles, 12 * 4) << "the road, the sidewalks and the rider are boxes";
    // The sum over the meshes, the heaviest frame's own total and the attempt's figure must agree,
    // or the breakdown has missed or doubled a mesh.
    int counted = 0;
    for (const Engine::MeshTally& mesh : attempts[0].heaviestFrameMeshes)
        counted += mesh.Triangles();
    EXPECT_EQ(attempts[0].heaviestFrame.triangles, attempts[0].triangles) << "the ride's heaviest frame is broken down";
    EXPECT_EQ(counted, attempts[0].triangles);
    EXPECT_NE(lines[0].find("\"heaviestFrame\":{\"triangles\":"), std::string::npos) << lines[0];
    for (const char* moment : {"start", "ride", "win", "end"})
        EXPECT_TRUE(std::filesystem::exists(options.shotsFolder / fmt::format("attempt-01-level-00-{}.png", moment)))
            << moment;

    // Stereo 16-bit samples at 48 kHz for at least the ride's length.
    const auto bytes = std::filesystem::file_size(options.wavFile);
    // Two channels of two bytes make 4 bytes a sample, or 192,000 bytes a second; a ride of 10 s
    // needs more than 1.92 MB.
    EXPECT_GT(static_cast<double>(bytes), attempts[0].seconds * 48000 * 4);
}

TEST(PlaytestSightTest, TheSeenLeanIsTheBicyclesRollToTheRight)
{
    struct Case
    {
        float lean;
    };
    for (const auto [lean] : {Case{0}, Case{10}, Case{-25}, Case{60}})
    {
        SCOPED_TRACE(lean);
        // The carrier lies turned -90 degrees about x; the bicycle leans about its own up axis.
        const Quaternion bicycle = Euler(-90, 0, 0) * Euler(0, lean, 0);
        // The carrier's turn points the bicycle's forward axis straight up, and the lean tips it
        // sideways: 10 degrees gives about (0.17, 0.98, 0), and -25 gives a negative x, so the
        // sign tells right from left.
        EXPECT_NEAR(Playtest::SeenLean(bicycle * Vector3Forward), lean, 0.01f);
    }
}
