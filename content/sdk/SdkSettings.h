#pragma once

#include "engine/core/Ref.h"

namespace Engine
{
class SceneObject;
}

namespace Content
{

/// The root of a template baked earlier, for a reference into it; none when it has not been baked.
Engine::Ref<Engine::SceneObject> BakedTemplate(const char* path);

/// Writes the SDK's settings asset, the app configuration it names and the launch log, with placeholder keys,
/// ids and links under example.com.
void MakeSdkSettings();

/// Writes the A/B test manager's template.
void MakeSdkCoreTemplates();

/// Writes the analytics, ads, rating and cloud-service managers' templates and the banner insert's.
void MakeSdkManagerTemplates();

/// Puts the SDK's root, with every manager template that has been baked, at the top of the active scene. The
/// sample's root emulates the ad and analytics services and asks with the second design of the pop-ups.
enum class SdkRootKind
{
    Game,
    Sample,
};
void AddSdkRoot(SdkRootKind kind = SdkRootKind::Game);

} // namespace Content
