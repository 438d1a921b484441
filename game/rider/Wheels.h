#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class BikeController;

/// Spins the front wheel at a steady speed until the level is lost.
class FrontWheel : public Engine::Behaviour
{
public:
    static void Describe(auto& fields) { fields("frontWheelSpeed", &FrontWheel::frontWheelSpeed); }

    float frontWheelSpeed = 720; ///< Degrees per second.
    bool playerLost = false;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Event_LevelLose();
};

/// Spins the back wheel with the bicycle's speed until the level is lost.
class BackWheel : public Engine::Behaviour
{
public:
    static void Describe(auto& fields)
    {
        fields("bikeController", &BackWheel::bikeController);
        fields("speedFactor", &BackWheel::speedFactor);
    }

    Engine::Ref<BikeController> bikeController;
    float speedFactor = 170; ///< Degrees per metre travelled.
    bool playerLost = false;

protected:
    void OnComponentStarted() override;
    void OnFrame() override;
    void OnComponentDestroyed() override;

private:
    void Event_LevelLose();
};
