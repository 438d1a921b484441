#include "tests/content/ContentTest.h"

#include "engine/EngineTypes.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "game/GameTypes.h"

ContentTest::ContentTest()
{
    Engine::RegisterEngineTypes();
    Maldrek::RegisterFrameworkCoreTypes();
    Maldrek::RegisterFrameworkServicesTypes();
    RegisterGameTypes();
    settings.authoring = true;
    Relaunch();
}
