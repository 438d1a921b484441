/*
 * Puts registered types through saving and loading and compares the saved forms, so a field lost
 * or altered on the way shows as a difference. The registry supplies both the objects and their
 * kind, which decides between the component check and the data asset check.
 */
#include "tests/support/TypeRoundTrip.h"

#include "engine/assets/Assets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
/// In a template, so that no hook of the type changes what is compared.
void ExpectComponentRoundTrips(const TypeInfo& type)
{
    SCOPED_TRACE(type.name);
    Template original("templates/Original");
    SceneObject& holder = original.CreateRoot(type.name);
    // The registry creates through a common base, so ownership is released and taken up again as a
    // component. The caller has checked the kind, which the cast relies on.
    holder.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(type.create().release())));
    const Data saved = SceneFile::Save(original);

    const auto loaded = SceneFile::LoadTemplate(saved, "templates/Loaded");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(SceneFile::Save(*loaded), saved) << "saved, loaded and saved again";
    EXPECT_EQ(SceneFile::Save(*Template::CopyOf(holder)), saved) << "copied";
}

void ExpectDataRoundTrips(const TypeInfo& type)
{
    SCOPED_TRACE(type.name);
    auto made = type.create();
    const std::string path = "RoundTrip/" + type.name;
    ASSERT_TRUE(Assets::SaveData(static_cast<DataAsset&>(*made), path));
    // Read before the second save, which writes over the same file.
    const auto first = Assets::ReadText(path + ".json");
    const auto loaded = Detail::LoadDataAsset(path, *type.type);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(Assets::SaveData(*loaded, path));
    EXPECT_EQ(Assets::ReadText(path + ".json"), first);
}
} // namespace

void ExpectRegisteredTypesRoundTrip(const std::string& prefix)
{
    int checked = 0;
    for (const TypeInfo* type : TypeRegistry::All())
    {
        // Types that cannot be created are passed over. The search is held to position 0, which
        // makes it a test for the beginning of the name; an empty prefix matches there for every
        // name.
        if (!type->create || type->name.rfind(prefix, 0) != 0)
            continue;
        if (type->kind == TypeInfo::Kind::Component)
            ExpectComponentRoundTrips(*type);
        else
            ExpectDataRoundTrips(*type);
        ++checked;
    }
    // Without this a mistyped prefix would match nothing and the check would pass.
    EXPECT_GT(checked, 0) << "no registered type to check";
}
