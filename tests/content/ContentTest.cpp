#include "tests/content/ContentTest.h"

#include "engine/EngineTypes.h"
#include "framework/core/FrameworkCore.h"

ContentTest::ContentTest()
{
    Engine::RegisterEngineTypes();
    Maldrek::RegisterFrameworkCoreTypes();
    settings.authoring = true;
    Relaunch();
}
