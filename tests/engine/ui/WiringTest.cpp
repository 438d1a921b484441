/*
 * Checks two ways of reaching components through names held in data: a button's persistent call
 * that names a method, and animation curves that name a component and a field. The first test
 * saves a screen as a template, destroys it, then taps the button of a loaded copy. The second
 * plays a one-second clip for half its length and reads the driven fields. The fixture registers
 * the types before either body runs, so that the names can be resolved.
 */
#include "engine/EngineTypes.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "tests/engine/ui/UITest.h"

using namespace Engine;
using namespace UIScene;

namespace
{
/// A screen's own component, whose method a button calls by name.
class Menu : public Behaviour
{
public:
    static void Describe(auto& fields) { fields.Method("Start", &Menu::Start); }

    void Start() { ++starts; }

    int starts = 0;
};

class WiringTest : public UITest
{
protected:
    WiringTest()
    {
        RegisterEngineTypes();
        TypeRegistry::AddComponent<Menu>("Menu");
    }
};
} // namespace

TEST_F(WiringTest, AButtonWiredByMethodNameInAFileCallsItsOwnCopysMethod)
{
    SceneObject& screen = MakeCanvas().Owner();
    Menu& menu = screen.AddComponent<Menu>();
    Button& button = MakeButton(screen, {0, 0}, {300, 120}, "Start Button");
    button.onClick.AddPersistent(menu, "Start");
    const Data saved = SceneFile::Save(*Template::CopyOf(screen));
    // The original goes before the file is loaded, so a tap that still reached the old menu could
    // not pass for a call on the copy.
    Destroy(screen);
    RunFrame();

    const auto loaded = SceneFile::LoadTemplate(saved, "templates/Menu");
    ASSERT_TRUE(loaded);
    SceneObject& copy = Instantiate(*loaded->Root());
    RunFrame();
    Tap(ScreenCentre(*copy.Find("Start Button")->GetComponent<RectTransform>()));

    EXPECT_EQ(copy.GetComponent<Menu>()->starts, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(WiringTest, AnimationClipsDriveTheUIsAlphaFillAndPlace)
{
    AnimationSystem animation;
    App().AddSystem(animation);
    SceneObject& panel = MakeRect(MakeCanvas().Owner(), {0.5f, 0.5f}, {0, 0}, {400, 200}, "Panel").Owner();
    auto& group = panel.AddComponent<CanvasGroup>();
    Image& bar = MakeImage(panel, {0, 0}, {0, 0}, {400, 40}, Palette::Sun, "Bar");
    bar.type = ImageType::Filled;

    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Open";
    clip->length = 1;
    // An empty path addresses the animator's own object, and "Bar" the child of that name.
    clip->AddCurve("", "CanvasGroup", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddCurve("", "RectTransform", "anchoredPosition.y", AnimationCurve::Linear(0, -300, 1, 0));
    clip->AddCurve("Bar", "Image", "fillAmount", AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddCurve("Bar", "Image", "color.a", AnimationCurve::Linear(0, 1, 1, 0.5f));
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = controller->layers.emplace_back();
    layer.name = "Base";
    layer.states.push_back({});
    layer.states.back().name = "Open";
    layer.states.back().clip = clip;
    // The panel stays inactive until the controller is set, so the animator is first enabled with
    // something to play.
    panel.SetActive(false);
    panel.AddComponent<Animator>().controller = controller;
    panel.SetActive(true);

    // Half way, y is -300 + 0.5 * 300 = -150, and the bar's alpha is 1 - 0.5 * 0.5 = 0.75.
    RunSeconds(0.5);
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    EXPECT_NEAR(panel.GetComponent<RectTransform>()->anchoredPosition.y, -150, 15);
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.05f);
    EXPECT_NEAR(bar.color.a, 0.75f, 0.05f);
    // The system is a local of this test, so the app must let go of it before it is destroyed.
    App().RemoveSystem(animation);
}
