#pragma once

#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string>

/// Runs each test as the bake tool runs: every layer's types known, and no hooks.
class ContentTest : public EngineTest
{
protected:
    ContentTest();
};

/// Bakes the whole data folder before each test, so that a test reads back what the bake tool writes.
class BakedContentTest : public ContentTest
{
protected:
    void SetUp() override;

    /// A baked template; a missing one fails the test and gives none.
    static std::shared_ptr<Engine::Template> Load(const std::string& path);
};
