/*
 * Two drivers share one set of per-category timers: each frame counts them down, steps the index
 * of each category that fell due, fetches that item from the database and puts it on the avatar.
 * The database is loaded at the start hook, and without it or an avatar a frame does nothing. The
 * rider's driver also runs a body type clock, whose pace comes from the timer of one category.
 */
#include "game/customization/AvatarDebug.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/customization/BikeAvatar.h"
#include "game/customization/CharacterAvatar.h"
#include "game/customization/Database.h"

#include <fmt/format.h>

namespace
{
/// Counts the save timer down; true, with it drawn again, when it ran out.
bool SaveIsDue(float& saveRandomRefresh)
{
    saveRandomRefresh -= Engine::Time::DeltaTime();
    if (saveRandomRefresh > 0)
        return false;
    saveRandomRefresh = Engine::Random::Range(AvatarDebugTimers::saveMinSeconds, AvatarDebugTimers::saveMaxSeconds);
    return true;
}
} // namespace

void AvatarDebugTimers::Reset(const Database& database)
{
    const auto count = static_cast<std::size_t>(database.CategoryCount());
    partsIndex.assign(count, 0);
    partsRefresh.resize(count);
    for (float& timer : partsRefresh)
        timer = Engine::Random::Range(stepMinSeconds, stepMaxSeconds);
}

std::vector<int> AvatarDebugTimers::CountDown(float seconds)
{
    std::vector<int> due;
    for (std::size_t category = 0; category < partsRefresh.size(); ++category)
    {
        // A timer that runs out is drawn afresh and the overshoot is dropped, so a category steps
        // at most once a call, however long the frame was.
        partsRefresh[category] -= seconds;
        if (partsRefresh[category] > 0)
            continue;
        partsRefresh[category] = Engine::Random::Range(stepMinSeconds, stepMaxSeconds);
        due.push_back(static_cast<int>(category));
    }
    return due;
}

bool AvatarDebugTimers::StepIndex(const Database& database, int category)
{
    const int size = database.GetCategorySize(category);
    // This also keeps the remainder below from dividing by zero.
    if (size <= 0)
        return false;
    int& index = partsIndex[static_cast<std::size_t>(category)];
    // With three items the index runs 0, 1, 2, 0. It starts at 0, so the first step puts on item
    // 1, or item 0 again where there is only one.
    index = (index + 1) % size;
    return true;
}

void BikeAvatarDebug::OnComponentStarted()
{
    database = BikePartDatabase::LoadDefaultDatabase();
    if (database)
        timers.Reset(*database);
}

void BikeAvatarDebug::OnFrame()
{
    if (!database || !avatar)
        return;

    for (const int category : timers.CountDown(Engine::Time::DeltaTime()))
    {
        if (!timers.StepIndex(*database, category))
            continue;
        const int index = timers.partsIndex[static_cast<std::size_t>(category)];
        avatar->SetBikePart(database->RetrieveCustomizationObject<BikePart>(index, category));
    }
    if (saveRandom && SaveIsDue(saveRandomRefresh))
        avatar->SaveData();
}

void BikeAvatarDebug::OnComponentDestroyed()
{
    if (saveRandom && avatar)
        avatar->SaveData();
}

void CharacterAvatarDebug::OnComponentStarted()
{
    database = ClothesDatabase::LoadDefaultDatabase();
    if (!database)
        return;
    timers.Reset(*database);
    // The pace category is an index, so at least two categories are needed. Leaving here keeps
    // bodyTypeChange at 0, and the clothes still step.
    if (database->CategoryCount() <= bodyTypePaceCategory)
    {
        Engine::Console::Warning("Unable to pace the body type's changes [TooFewCategories]", this);
        return;
    }
    SetPace(timers.partsRefresh[bodyTypePaceCategory]);
}

void CharacterAvatarDebug::SetPace(float categorySeconds)
{
    if (bodyTypeCount <= 0)
        return;
    // A category timer of 1.5 seconds and two body types give a change every 0.75 seconds.
    bodyTypeChange = categorySeconds / static_cast<float>(bodyTypeCount);
    currentBodyTypeChange = bodyTypeChange;
}

void CharacterAvatarDebug::OnFrame()
{
    if (!database || !avatar)
        return;

    // This runs before the categories, so when both fall due in one frame the return to type 0
    // comes last.
    if (bodyTypeChange > 0)
    {
        currentBodyTypeChange -= Engine::Time::DeltaTime();
        if (currentBodyTypeChange <= 0)
            ChangeBodyType();
    }

    for (const int category : timers.CountDown(Engine::Time::DeltaTime()))
    {
        if (category == bodyTypePaceCategory)
        {
            // CountDown has already drawn this timer again, so the pace is fitted to the interval
            // that now begins. It is set before StepIndex, so an empty category still resets the
            // body type.
            SetPace(timers.partsRefresh[static_cast<std::size_t>(category)]);
            avatar->SetBodyType(0);
        }
        if (!timers.StepIndex(*database, category))
            continue;
        const int index = timers.partsIndex[static_cast<std::size_t>(category)];
        avatar->SetClothes(database->RetrieveCustomizationObject<Clothes>(index, category));
    }
    if (saveRandom && SaveIsDue(saveRandomRefresh))
        avatar->SaveData();
}

void CharacterAvatarDebug::ChangeBodyType()
{
    // With two types this goes 0, 1, 0. A bodyTypeChange above 0 comes only from SetPace, which
    // refuses a count of 0 or less.
    const std::int32_t type = (avatar->BodyType() + 1) % bodyTypeCount;
    avatar->SetBodyType(type);
    Engine::Console::Log(fmt::format("Changed Body Type to {}", type), this);
    currentBodyTypeChange = bodyTypeChange;
}

void CharacterAvatarDebug::OnComponentDestroyed()
{
    if (saveRandom && avatar)
        avatar->SaveData();
}
