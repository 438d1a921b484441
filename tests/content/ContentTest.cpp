#include "tests/content/ContentTest.h"

#include "engine/EngineTypes.h"
#include "framework/core/FrameworkCore.h"
#include "framework/services/FrameworkServices.h"
#include "game/GameTypes.h"
#include "partners/PartnerTypes.h"
#include "sdk/SdkTypes.h"

ContentTest::ContentTest()
{
    Engine::RegisterEngineTypes();
    Partners::RegisterPartnerTypes();
    VorlaInternal::RegisterSdkTypes();
    Maldrek::RegisterFrameworkCoreTypes();
    Maldrek::RegisterFrameworkServicesTypes();
    RegisterGameTypes();
    settings.authoring = true;
    Relaunch();
}
