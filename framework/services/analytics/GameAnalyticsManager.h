#pragma once

#include "engine/core/Failure.h"
#include "engine/core/TypeName.h"
#include "framework/core/singletons/SingletonBehavior.h"
#include "framework/services/analytics/AnalyticsHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace Maldrek
{

/// The game's analytics facade: it turns the game-flow events of the bus into calls on a back-end, with the
/// level number and score that the game manager gives. It is a persistent manager of the first scene.
class GameAnalyticsManager : public Utils::SingletonBehavior<GameAnalyticsManager>
{
public:
    /// Which kinds of call reach the back-end; flags.
    enum class EAnalyticsDefaultType : std::int32_t
    {
        None = 0,
        eGameEvents = 1,
        eLevelEvents = 2,
        eCustomEvents = 4,
        eAll = 2147483647, ///< Every bit but the sign.
    };

    /// The back-end of last resort: it only logs what it is told, under the tag "AnalyticsHandler".
    class DefaultAnalyticsHandler : public AnalyticsHandler
    {
    public:
        void OnGameStarted() override;
        void OnGameEnded(std::int32_t score) override;
        void OnLevelStart(std::int32_t levelNumber) override;
        void OnLevelEnd(std::int32_t levelNumber, std::int32_t score, bool isFinished) override;
        void CustomEvent(const std::string& eventName) override;
        void Initialize() override;
    };

    static void Describe(auto& fields)
    {
        SingletonBehavior::Describe(fields);
        fields("analyticsEvents", &GameAnalyticsManager::analyticsEvents);
        fields("registerToGameEvents", &GameAnalyticsManager::registerToGameEvents);
    }

    EAnalyticsDefaultType analyticsEvents = EAnalyticsDefaultType::eAll;
    /// Listen to the bus, and report the end of the game when this manager goes.
    bool registerToGameEvents = true;

    /// The manager as the subclass `T`; none when there is no manager. A manager of another type is a broken
    /// rule of the game's set-up.
    template <typename T>
    static T* Cast()
    {
        if (!IsValid())
            return nullptr;
        GameAnalyticsManager* instance = Instance();
        T* cast = dynamic_cast<T*>(instance);
        if (!cast)
        {
            Engine::Fail("The analytics manager is a " + Engine::ShortTypeName(typeid(*instance)) + ", not a " +
                         Engine::ShortTypeName<T>());
        }
        return cast;
    }

    // Each passes the call to the back-end only when its kind is in `analyticsEvents`.
    void GameStartEvent();
    void GameEndEvent(std::int32_t userScore);
    void LevelStartEvent(std::int32_t levelNumber);
    void LevelEndEvent(std::int32_t levelNumber, std::int32_t score, bool completed);
    void CustomEvent(const std::string& customEvent);

    /// The back-end in use; none until set-up.
    AnalyticsHandler* Handler() const { return handler.get(); }

protected:
    // Bus handlers; the numbers come from the game manager, or are -1 (and a score of 0 for level ends)
    // without one.
    virtual void Event_OnGameStart();
    virtual void Event_OnGameEnd();
    virtual void Event_OnLevelStart();
    virtual void Event_OnLevelEnd();
    virtual void Event_OnLevelLose();

    /// The back-end: the publisher SDK's. A subclass may give another (the default one, in tests); none falls
    /// back to the default one.
    virtual std::unique_ptr<AnalyticsHandler> MakeHandler();

    void SingletonAwake() override;
    void OnComponentDestroyed() override;

private:
    bool Reports(EAnalyticsDefaultType kind) const;

    std::unique_ptr<AnalyticsHandler> handler;
};

} // namespace Maldrek
