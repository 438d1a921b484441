#pragma once

#include "framework/services/flow/IGameManager.h"

/// A game manager that loads no scenes and only tells the level number it is given.
class FixedLevelGameManager : public Maldrek::IGameManager
{
public:
    static void Describe(auto& fields) { IGameManager::Describe(fields); }

    int GetLevelNumber() override { return levelNumber; }

    int levelNumber = 0;
};
