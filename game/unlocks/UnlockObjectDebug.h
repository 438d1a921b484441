#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class CustomizationObject;

/// A development tool: keys that unlock the next item of the progression, everything, or count a rewarded view
/// for chosen items.
class UnlockObjectDebug : public Engine::Behaviour
{
public:
    /// An item locked behind rewarded views, and the key that counts one view for it.
    struct UnlockObj
    {
        static void Describe(auto& fields)
        {
            fields("rewarded", &UnlockObj::rewarded);
            fields("rewardObjectKey", &UnlockObj::rewardObjectKey);
        }

        std::shared_ptr<CustomizationObject> rewarded;
        Engine::Key rewardObjectKey = Engine::Key::Z;
    };

    static void Describe(auto& fields)
    {
        fields("unlockObjectKey", &UnlockObjectDebug::unlockObjectKey);
        fields("unlockAll", &UnlockObjectDebug::unlockAll);
        fields("unlockObjs", &UnlockObjectDebug::unlockObjs);
    }

    Engine::Key unlockObjectKey = Engine::Key::A; ///< Unlocks the next item of the progression.
    Engine::Key unlockAll = Engine::Key::Q;       ///< Unlocks every item.
    std::vector<UnlockObj> unlockObjs;

protected:
    void OnFrame() override;
};
