/*
 * Tests that scenes, templates and data assets survive being saved as JSON and read back, and that
 * faulty files are reported precisely while the rest still loads. Everything is a component with a
 * field of each saved kind, and BuildPair fills two of them that refer to each other. Tests save
 * the active scene, load the result into a second scene and compare the two, or hand the loader
 * JSON written by hand. References are saved as ids within the file, or by path when they lead
 * into a template, and must lead to the new objects after loading.
 */
#include "engine/scene/SceneFile.h"

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TypeRoundTrip.h"

using namespace Engine;

namespace
{
enum class Mood
{
    Calm,
    Busy,
};

struct Spot
{
    // Described like a component, so a list of these can be saved, and the reference inside each
    // element is followed too.
    static void Describe(auto& fields)
    {
        fields("where", &Spot::where);
        fields("marker", &Spot::marker);
    }

    Vector3 where{0, 0, 0};
    Ref<SceneObject> marker;
};

class Tuning : public DataAsset
{
public:
    static void Describe(auto& fields) { fields("speed", &Tuning::speed); }

    float speed = 1;
};

/// Holds one field of every kind that scenes save.
class Everything : public Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("flag", &Everything::flag);
        fields("count", &Everything::count);
        fields("ratio", &Everything::ratio);
        fields("title", &Everything::title);
        fields("mood", &Everything::mood);
        fields("offset", &Everything::offset);
        fields("cell", &Everything::cell);
        fields("turn", &Everything::turn);
        fields("tint", &Everything::tint);
        fields("curve", &Everything::curve);
        fields("numbers", &Everything::numbers);
        fields("spots", &Everything::spots);
        fields("partner", &Everything::partner);
        fields("friends", &Everything::friends);
        fields("tuning", &Everything::tuning);
        fields("onPoke", &Everything::onPoke);
        // Registers the method under a name, by which a saved callback finds it again.
        fields.Method("Poke", &Everything::Poke);
    }

    void Poke() { ++pokes; }

    bool flag = false;
    int count = 0;
    float ratio = 0;
    std::string title;
    Mood mood = Mood::Calm;
    Vector3 offset{0, 0, 0};
    Vector2Int cell{0, 0};
    Quaternion turn = QuaternionIdentity;
    Color tint = Color::White;
    AnimationCurve curve;
    std::vector<int> numbers;
    std::vector<Spot> spots;
    Ref<Everything> partner;
    std::vector<Ref<SceneObject>> friends;
    std::shared_ptr<Tuning> tuning;
    Callback<> onPoke;
    // Not described on purpose of the count: it is neither saved nor copied, so a loaded or copied
    // component starts at 0 pokes.
    int pokes = 0;
};

class SceneFileTest : public EngineTest
{
protected:
    SceneFileTest()
    {
        TypeRegistry::AddComponent<Everything>("Everything");
        TypeRegistry::AddData<Tuning>("Tuning");
        // Written before each test, so that "Tuning/Fast" can be loaded at any point. The path
        // given to Load leaves out ".json".
        WriteData("Tuning/Fast.json", R"({"type": "Tuning", "fields": {"speed": 9.5}})");
    }

    /// Two objects that refer to each other, a child they both know, and every kind of value filled in.
    SceneObject& BuildPair()
    {
        SceneObject& left = MakeObject("Left");
        SceneObject& child = SceneObject::Create("Child", &left);
        SceneObject& right = SceneObject::Create("Right", &left);
        child.SetLocalPosition({1, 2, 3});
        child.SetLayer(10);
        child.SetActive(false);

        auto& a = left.AddComponent<Everything>();
        auto& b = right.AddComponent<Everything>();
        a.flag = true;
        a.count = -7;
        a.ratio = 0.25f;
        // Needs both escaping, for the quotes, and characters beyond ASCII to come through.
        a.title = "Ünïcode \"quoted\"";
        a.mood = Mood::Busy;
        a.offset = {1, -2, 3.5f};
        a.cell = {-3, 7};
        a.turn = Euler(0, 90, 0);
        a.tint = Color::FromHex("#FF6B57");
        a.curve = AnimationCurve::Linear(0, 0, 1, 2);
        a.numbers = {3, 1, 4};
        a.spots = {Spot{{1, 1, 1}, Ref<SceneObject>(child)}};
        // The partner's component stands later in the file than this one, so the loader can't
        // resolve the reference at the moment it reads it. The way back, set below, points to an
        // earlier one.
        a.partner = b;
        a.friends = {Ref<SceneObject>(child), Ref<SceneObject>(right)};
        a.tuning = Assets::Load<Tuning>("Tuning/Fast");
        a.onPoke.AddPersistent(b, "Poke");
        b.partner = a;
        return left;
    }
};
} // namespace

TEST_F(SceneFileTest, AFileSavedAndLoadedAgainIsTheSameAndItsReferencesPointIntoIt)
{
    BuildPair();
    const Data saved = SceneFile::Save(*Scenes::ActiveScene().Get());
    // Goes through text and back, so that the JSON writer and parser are tried along with the
    // scene format.
    const Data reloadedFile = *ParseJson(ToJson(saved));

    Scene& other = *Scenes::CreateScene("Other").Get();
    SceneFile::Load(other, reloadedFile, "scenes/Other.json");
    // The message is built just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(SceneFile::Save(other), saved) << "saving the loaded scene gives the same file";

    SceneObject& left = *other.Roots().front();
    auto& a = *left.GetComponent<Everything>();
    auto& b = *left.Find("Right")->GetComponent<Everything>();
    // Compared with the components of the loaded scene. References that still led to the first
    // scene would fail here, though both scenes hold equal values.
    EXPECT_EQ(a.partner.Get(), &b);
    EXPECT_EQ(b.partner.Get(), &a);
    EXPECT_EQ(a.spots[0].marker.Get(), left.Find("Child"));
    EXPECT_EQ(left.Find("Child")->Layer(), 10);
    EXPECT_FALSE(left.Find("Child")->ActiveSelf());
    // The line runs from 0 to 2 over one second, so halfway it is at 1.
    EXPECT_FLOAT_EQ(a.curve.Evaluate(0.5f), 1);
    EXPECT_EQ(a.tuning, Assets::Load<Tuning>("Tuning/Fast")) << "one path gives one asset";
    EXPECT_FLOAT_EQ(a.tuning->speed, 9.5f);

    a.onPoke();
    EXPECT_EQ(b.pokes, 1) << "a saved callback calls its method by name";
}

TEST_F(SceneFileTest, ACopyGetsItsOwnReferencesAndKeepsThoseThatLeadOutside)
{
    SceneObject& left = BuildPair();
    SceneObject& outsider = MakeObject("Outsider");
    // Becomes the third friend, after Child and Right, which both lie inside the copied tree.
    left.GetComponent<Everything>()->friends.push_back(Ref<SceneObject>(outsider));

    SceneObject& copy = Instantiate(left);
    auto& a = *copy.GetComponent<Everything>();
    auto& b = *copy.Find("Right")->GetComponent<Everything>();
    EXPECT_EQ(a.partner.Get(), &b);
    EXPECT_EQ(b.partner.Get(), &a);
    // Friend 0 now leads to the copy's own child, as its target was copied along. The outsider was
    // not, so friend 2 leads to the same object as before.
    EXPECT_EQ(a.friends[0].Get(), copy.Find("Child"));
    EXPECT_EQ(a.friends[2].Get(), &outsider) << "a reference out of the copied tree is kept";
    EXPECT_EQ(copy.Name(), "Left(Clone)");

    a.onPoke();
    // The callback's target was moved to the copy as well, so the poke lands on the copied
    // partner.
    EXPECT_EQ(b.pokes, 1);
    EXPECT_EQ(left.Find("Right")->GetComponent<Everything>()->pokes, 0) << "the original is not poked";
}

TEST_F(SceneFileTest, EveryRegisteredTypeSurvivesSavingLoadingAndCopying)
{
    // Adds the engine's types to the two that the fixture registers, and the round trip goes over
    // them all.
    RegisterEngineTypes();
    ExpectRegisteredTypesRoundTrip();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SceneFileTest, ABadFileNamesTheFileTheObjectAndTheField)
{
    // Each entry has one fault of its own: a text for a number, a reference to an id that no entry
    // has, an unknown field, a fraction in a whole-number pair and an unknown type. All of them
    // must be reported, so the loader may not stop at the first.
    const auto file = ParseJson(R"({"objects": [
        {"id": 1, "name": "Lamp", "components": [
            {"id": 2, "type": "Everything", "fields": {"count": "many", "partner": {"ref": 40}, "colour": 1, "cell": [1.5, 2]}},
            {"id": 3, "type": "NoSuchThing"}]}]})");
    Scene& scene = *Scenes::CreateScene("Broken").Get();
    SceneFile::Load(scene, *file, "scenes/Broken.json");

    EXPECT_TRUE(Logged(LogLevel::Error,
                       "scenes/Broken.json, object 'Lamp', Everything.count: expected a whole number, found a text"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Everything.partner: refers to id 40, which is not in the file"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Everything.colour: is not a field of this type"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Everything.cell: expected a list of 2 whole numbers"));
    EXPECT_TRUE(Logged(LogLevel::Error, "object 'Lamp', NoSuchThing: is not a registered component type"));
    ASSERT_EQ(scene.Roots().size(), 1u) << "the rest of the file still loads";
    EXPECT_EQ(scene.Roots().front()->GetComponent<Everything>()->count, 0) << "a bad value keeps its default";
}

TEST_F(SceneFileTest, RepeatedFieldsAreSavedOnceAndSharedOnlyWithinTheirType)
{
    RegisterEngineTypes();
    for (int i = 0; i < 3; ++i)
    {
        SceneObject& lamp = MakeObject("Lamp");
        lamp.SetLocalPosition({static_cast<float>(i), 0, 0});
        auto& fields = lamp.AddComponent<Everything>();
        // Lamps 0 and 1 have equal fields, lamp 2 has another title. Their positions differ, but
        // those belong to the objects and don't keep the component fields from being shared.
        fields.title = i == 2 ? "odd one" : "lamp";
        fields.ratio = 0.1f;
    }
    const Data saved = SceneFile::Save(*Scenes::ActiveScene().Get());
    // Written without extra spaces, which the searches for exact text below rely on.
    const std::string text = ToJson(saved, false);
    // Ids count objects and components together: the first lamp is 1, its component 2, the second
    // lamp 3. So "fieldsOf" 2 is the component of the first lamp.
    EXPECT_EQ(saved["objects"][1]["components"][0]["fieldsOf"].AsInt(), 2) << "the first lamp's component";
    EXPECT_EQ(text.find("\"id\""), std::string::npos) << "ids that run in order are left out";
    EXPECT_TRUE(saved["objects"][2]["components"][0].Find("fields")) << "different fields are its own";
    // The first "position" in the text is already the one that begins with 1, so lamp 0, which
    // stands at the origin, wrote none.
    EXPECT_EQ(text.find("\"position\""), text.find("\"position\":[1")) << "the origin is left out";
    EXPECT_NE(text.find("\"ratio\":0.1,"), std::string::npos) << "a float in its fewest digits";

    Scene& scene = *Scenes::CreateScene("Loaded").Get();
    SceneFile::Load(scene, *ParseJson(text), "scenes/Loaded.json");
    ASSERT_EQ(scene.Roots().size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        const auto& loaded = *scene.Roots()[static_cast<std::size_t>(i)]->GetComponent<Everything>();
        EXPECT_EQ(loaded.title, i == 2 ? "odd one" : "lamp");
        // Compared exactly: the short 0.1 must read back as the very same float.
        EXPECT_EQ(loaded.ratio, 0.1f);
        EXPECT_EQ(scene.Roots()[static_cast<std::size_t>(i)]->LocalPosition().x, static_cast<float>(i));
    }
    EXPECT_TRUE(Errors().empty());

    // Fields may be taken from an earlier component of the same type and not mixed with own ones.
    // The cases break this in turn: 3 comes later in the file, 2 is a Light, and the last has
    // both.
    for (
        const auto& [components, error] :
        {std::pair{R"([{"id": 2, "type": "Everything", "fieldsOf": 3}, {"id": 3, "type": "Everything", "fields": {}}])",
                   "takes the fields of 3, which is not an earlier Everything of the file"},
         {R"([{"id": 2, "type": "Light", "fields": {}}, {"id": 3, "type": "Everything", "fieldsOf": 2}])",
          "takes the fields of 2, which is not an earlier Everything"},
         {R"([{"id": 2, "type": "Everything", "fields": {}}, {"id": 3, "type": "Everything", "fieldsOf": 2, "fields": {}}])",
          "has both its own fields and another component's"}})
    {
        ClearLog();
        Scene& broken = *Scenes::CreateScene("Broken").Get();
        SceneFile::Load(
            broken,
            *ParseJson(std::string(R"({"objects": [{"id": 1, "name": "Lamp", "components": )") + components + "}]}"),
            "scenes/Broken.json");
        EXPECT_TRUE(Logged(LogLevel::Error, error)) << components;
        ASSERT_EQ(broken.Roots().size(), 1u) << "the rest of the file still loads";
    }
}

TEST_F(SceneFileTest, AnIdLeftOutIsTheOneAfterTheLast)
{
    // Without an id, Left is 1 and its component 2. Right is given 5, so its component is 6, and
    // the count goes on from there: Stray is 7. The references to 6 and 2 therefore cross over
    // between the two partners. Stray's component claims 2, which is taken.
    const auto file = ParseJson(R"({"objects": [
        {"name": "Left", "components": [{"type": "Everything", "fields": {"partner": {"ref": 6}}}]},
        {"id": 5, "name": "Right", "components": [{"type": "Everything", "fields": {"partner": {"ref": 2}}}]},
        {"name": "Stray", "components": [{"id": 2, "type": "Everything"}]}]})");
    Scene& scene = *Scenes::CreateScene("Loaded").Get();
    SceneFile::Load(scene, *file, "scenes/Loaded.json");

    ASSERT_EQ(scene.Roots().size(), 3u);
    auto* left = scene.Roots()[0]->GetComponent<Everything>();
    auto* right = scene.Roots()[1]->GetComponent<Everything>();
    EXPECT_EQ(left->partner.Get(), right);
    // The first holder of id 2 keeps it, so the reference does not go to Stray's component.
    EXPECT_EQ(right->partner.Get(), left);
    EXPECT_TRUE(Logged(LogLevel::Error, "has the id 2, which is missing or used twice"))
        << "an id given again after the count passed it";
}

TEST_F(SceneFileTest, AReferenceIntoATemplateIsSavedWithTheTemplatesPath)
{
    auto lamp = std::make_shared<Template>("templates/Lamp");
    SceneObject& bulb = SceneObject::Create("Bulb", &lamp->CreateRoot("Lamp"));
    // Saved under the template's own path, which is what the reference in the scene file will
    // carry and where loading looks for it.
    WriteData("templates/Lamp.json", ToJson(SceneFile::Save(*lamp)));

    auto& holder = MakeObject("Holder").AddComponent<Everything>();
    holder.friends = {Ref<SceneObject>(bulb)};
    const Data saved = SceneFile::Save(*Scenes::ActiveScene().Get());
    EXPECT_EQ(saved["objects"][0]["components"][0]["fields"]["friends"][0]["template"].AsString(), "templates/Lamp");

    Scene& scene = *Scenes::CreateScene("Loaded").Get();
    SceneFile::Load(scene, saved, "scenes/Loaded.json");
    const auto& loaded = *scene.Roots().front()->GetComponent<Everything>();
    ASSERT_TRUE(loaded.friends[0]);
    EXPECT_EQ(loaded.friends[0]->Name(), "Bulb");
    // The reference leads to the template's object itself; loading the scene makes no live copy of
    // it.
    EXPECT_TRUE(loaded.friends[0]->IsTemplate());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SceneFileTest, ADataFileOfAnotherTypeIsRefusedWithAnErrorNamingIt)
{
    // The JSON is sound and even has a "speed" field, so the type name alone must get it refused.
    WriteData("Tuning/Wrong.json", R"({"type": "Everything", "fields": {"speed": 2}})");
    EXPECT_FALSE(Assets::Load<Tuning>("Tuning/Wrong"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Tuning/Wrong.json: holds Everything data, where Tuning data was expected"));
}

TEST_F(SceneFileTest, TheEndOfARunFreesTheAssetsThatNothingElseHolds)
{
    // A weak pointer doesn't keep the asset alive, so it shows when the asset is freed. This one
    // watches the same asset that the next line holds.
    std::weak_ptr<Tuning> loose = Assets::Load<Tuning>("Tuning/Fast");
    const std::shared_ptr<Tuning> held = Assets::Load<Tuning>("Tuning/Fast");
    std::weak_ptr<Tuning> unheld;
    {
        WriteData("Tuning/Slow.json", R"({"type": "Tuning", "fields": {"speed": 0.5}})");
        // The pointer returned by Load is gone after this line, which leaves the cache as the one
        // holder.
        unheld = Assets::Load<Tuning>("Tuning/Slow");
    }
    ASSERT_FALSE(unheld.expired()) << "the cache keeps it while the run lasts";

    Quit();

    // Quitting empties the cache, and with it goes the last hold on this asset. The other one
    // lives on through "held" and keeps its values.
    EXPECT_TRUE(unheld.expired());
    EXPECT_FALSE(loose.expired()) << "what a holder keeps stays whole";
    EXPECT_EQ(held->speed, 9.5f);
}
