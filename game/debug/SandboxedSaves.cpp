/*
 * Ties the preference store's scratch mode to the lifetime of this component.
 */
#include "game/debug/SandboxedSaves.h"

#include "engine/storage/PreferenceStore.h"

void SandboxedSaves::OnComponentCreated()
{
    Engine::Preferences::BeginScratch();
}

void SandboxedSaves::OnComponentDestroyed()
{
    Engine::Preferences::EndScratch();
}
