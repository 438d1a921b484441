#pragma once

namespace Content
{

/// Writes the SDK's settings asset, the app configuration it names and the launch log, with placeholder keys,
/// ids and links under example.com.
void MakeSdkSettings();

/// Writes the A/B test manager's template.
void MakeSdkCoreTemplates();

/// Puts the SDK's root, with every manager template that has been baked, at the top of the active scene.
void AddSdkRoot();

} // namespace Content
