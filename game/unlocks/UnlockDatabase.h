#pragma once

#include "engine/assets/DataAsset.h"

#include <cstdint>
#include <string>
#include <vector>

/// What is locked at first: the progression, which the unlock gauge hands out item by item in its order, and the
/// items that a number of rewarded advertisements unlock. Items are named by their paths.
class UnlockDatabase final : public Engine::DataAsset
{
public:
    static constexpr const char* resourcePath = "Unlock/DefaultDatabase";

    struct UnlockableObject
    {
        static void Describe(auto& fields) { fields("objectPath", &UnlockableObject::objectPath); }

        std::string objectPath;

        const std::string& ObjectPath() const { return objectPath; }
    };

    struct RewardedObject : UnlockableObject
    {
        static void Describe(auto& fields)
        {
            fields("objectPath", &RewardedObject::objectPath);
            fields("rewardedCount", &RewardedObject::rewardedCount);
        }

        std::int32_t rewardedCount = 0; ///< Rewarded advertisements that unlock the item.
    };

    static void Describe(auto& fields)
    {
        fields("unlockableObjectsProgression", &UnlockDatabase::unlockableObjectsProgression);
        fields("unlockableObjectsRewarded", &UnlockDatabase::unlockableObjectsRewarded);
    }

    std::vector<UnlockableObject> unlockableObjectsProgression;
    std::vector<RewardedObject> unlockableObjectsRewarded;

    const std::vector<UnlockableObject>& UnlockableObjectProgression() const { return unlockableObjectsProgression; }
    const std::vector<RewardedObject>& UnlockableObjectsRewarded() const { return unlockableObjectsRewarded; }
};
