#include "tests/content/ContentTest.h"

#include "game/GameTypes.h"

ContentTest::ContentTest()
{
    RegisterEveryLayersTypes();
    settings.authoring = true;
    Relaunch();
}
