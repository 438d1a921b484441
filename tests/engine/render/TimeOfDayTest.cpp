/*
 * Drives the day clock through a button and reads the result off the light and the atmosphere it
 * was given. The fixture registers the types, relaunches and then wires clock, sun and air
 * together, so a test can start with a press. Each press moves the clock one step, and the test
 * collects sky colours and sun heights on the way to compare them at the end.
 */
#include "engine/render/TimeOfDay.h"

#include "engine/EngineTypes.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

#include <set>
#include <tuple>

using namespace Engine;

namespace
{
class TimeOfDayTest : public EngineTest
{
protected:
    TimeOfDayTest()
    {
        RegisterEngineTypes();
        Relaunch();
        SceneObject& world = MakeObject("World");
        air = &world.AddComponent<Atmosphere>();
        sun = &MakeObject("Sun").AddComponent<Light>();
        clock = &world.AddComponent<TimeOfDay>();
        clock->sun = sun;
        clock->atmosphere = air;
    }

    /// Warm or cool, but never a grey that has lost its colour.
    static bool IsColoured(const Color& shade)
    {
        // The spread between the strongest and the weakest channel measures colour: (0.50, 0.50,
        // 0.52) spreads by 0.02 and counts as grey.
        return std::max({shade.r, shade.g, shade.b}) - std::min({shade.r, shade.g, shade.b}) > 0.05f;
    }

    Atmosphere* air = nullptr;
    Light* sun = nullptr;
    TimeOfDay* clock = nullptr;
};
} // namespace

TEST_F(TimeOfDayTest, AButtonWiredToNextRunsMorningNoonDuskAndRoundAgain)
{
    Button& button = MakeObject("Button").AddComponent<Button>();
    // The method is wired by its name, so renaming Next breaks saved buttons and this test, not
    // the build.
    button.onClick.AddPersistent(*clock, "Next");
    clock->SetTime(DayTime::Morning);
    RunFrame();

    std::set<std::tuple<float, float, float>> skies;
    std::vector<float> elevations;
    for (const DayTime expected : {DayTime::Morning, DayTime::Noon, DayTime::Dusk})
    {
        SCOPED_TRACE(static_cast<int>(expected));
        EXPECT_EQ(clock->Time(), expected);
        skies.insert({air->skyZenith.r, air->skyZenith.g, air->skyZenith.b});
        // The sun's light travels along Forward, so the negated y is the sine of its height: 0 at
        // the horizon, 1 straight overhead.
        elevations.push_back(-sun->Owner().Forward().y);
        EXPECT_TRUE(IsColoured(air->ambientSky)) << "the shade stays coloured";
        EXPECT_EQ(air->hazeColor, air->skyHorizon) << "distance fades into the horizon";
        // No frame runs between the presses, so the new time must take effect at once. The third
        // press leads from dusk back to morning.
        button.Press();
    }

    EXPECT_EQ(clock->Time(), DayTime::Morning);
    EXPECT_EQ(skies.size(), 3u) << "each time has a sky of its own";
    EXPECT_GT(elevations[1], elevations[0]) << "the noon sun stands higher than the morning's";
    EXPECT_GT(elevations[1], elevations[2]) << "and than the dusk's";
    EXPECT_GT(elevations[2], 0) << "and every sun shines down";
}
