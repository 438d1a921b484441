/*
 * Relaunches in authoring mode with the types registered, which the constructor finishes before
 * SetUp bakes; loading a template back therefore relies on that bake having succeeded.
 */
#include "tests/content/ContentTest.h"

#include "content/Bake.h"
#include "engine/assets/Assets.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

ContentTest::ContentTest()
{
    RegisterEveryLayersTypes();
    settings.authoring = true;
    Relaunch();
}

void BakedContentTest::SetUp()
{
    ASSERT_EQ(Content::BakeAll(), 0) << testing::PrintToString(Errors());
}

std::shared_ptr<Engine::Template> BakedContentTest::Load(const std::string& path)
{
    auto loaded = Engine::Assets::Load<Engine::Template>(path);
    EXPECT_NE(loaded, nullptr) << path;
    return loaded;
}
