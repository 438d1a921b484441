#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

class BikeAvatar;
class BikePartDatabase;
class CharacterAvatar;
class ClothesDatabase;
class Database;

/// The clocks of the avatar drivers below: a timer and an item index for each category of a database.
class AvatarDebugTimers
{
public:
    /// Seconds between two steps of a category: drawn afresh at each step.
    static constexpr float stepMinSeconds = 1;
    static constexpr float stepMaxSeconds = 2;
    /// Seconds between two saves, drawn afresh at each save.
    static constexpr float saveMinSeconds = 0.5f;
    static constexpr float saveMaxSeconds = 1;

    /// One timer and one index per category of the database, the timers drawn, the indices 0.
    void Reset(const Database& database);
    /// Counts every timer down; gives the categories whose timer ran out, with the timer drawn again.
    std::vector<int> CountDown(float seconds);
    /// Steps the category's index on, wrapping; false, leaving it alone, for an empty category.
    bool StepIndex(const Database& database, int category);

    std::vector<int> partsIndex;     ///< Per category: the item worn.
    std::vector<float> partsRefresh; ///< Per category: seconds to the next step.
};

/// Development drivers that keep dressing an avatar: each category of the catalogue moves on to its next item every
/// one to two seconds, and with `saveRandom` the avatar saves what it wears every half a second to a second, and once
/// more when the driver goes. The game's saves are at stake, so only a scene whose saves are kept apart carries one.
class BikeAvatarDebug : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("avatar", &BikeAvatarDebug::avatar);
        fields("saveRandom", &BikeAvatarDebug::saveRandom);
        fields("saveRandomRefresh", &BikeAvatarDebug::saveRandomRefresh);
    }

    Engine::Ref<BikeAvatar> avatar;
    bool saveRandom = true;
    float saveRandomRefresh = 1; ///< Seconds to the next save.

    const AvatarDebugTimers& Timers() const { return timers; }

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    std::shared_ptr<BikePartDatabase> database;
    AvatarDebugTimers timers;
};

/// The rider's driver: it steps the clothes as the bicycle's driver steps the parts, moves the body type on
/// `bodyTypeCount` times for each step of the second category, and sets it back to the first at that step.
class CharacterAvatarDebug : public Engine::Behaviour
{
public:
    /// The category whose steps also set the pace of the body type's changes.
    static constexpr int bodyTypePaceCategory = 1;

    static void Describe(auto& fields)
    {
        fields("avatar", &CharacterAvatarDebug::avatar);
        fields("saveRandom", &CharacterAvatarDebug::saveRandom);
        fields("saveRandomRefresh", &CharacterAvatarDebug::saveRandomRefresh);
        fields("bodyTypeCount", &CharacterAvatarDebug::bodyTypeCount);
    }

    Engine::Ref<CharacterAvatar> avatar;
    bool saveRandom = true;
    float saveRandomRefresh = 1; ///< Seconds to the next save.
    std::int32_t bodyTypeCount = 2;

    const AvatarDebugTimers& Timers() const { return timers; }
    float BodyTypeChange() const { return bodyTypeChange; }

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void ChangeBodyType();
    void SetPace(float categorySeconds);

    std::shared_ptr<ClothesDatabase> database;
    AvatarDebugTimers timers;
    float bodyTypeChange = 0;        ///< Seconds between two body type changes; 0 changes none.
    float currentBodyTypeChange = 0; ///< Seconds to the next one.
};
