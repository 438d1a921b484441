#pragma once

#include "tests/support/EngineTest.h"

/// Runs each test as the bake tool runs: every layer's types known, and no hooks.
class ContentTest : public EngineTest
{
protected:
    ContentTest();
};
