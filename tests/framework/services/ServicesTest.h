#pragma once

#include "engine/EngineTypes.h"
#include "framework/services/FrameworkServices.h"
#include "tests/framework/core/FrameworkTest.h"

/// A fresh headless run with the engine's, the framework core's and the services' types registered.
class ServicesTest : public FrameworkTest
{
protected:
    ServicesTest()
    {
        Engine::RegisterEngineTypes();
        Maldrek::RegisterFrameworkServicesTypes();
    }
};
