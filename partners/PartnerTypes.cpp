/*
 * Adds the two partner view components to the engine's type registry, each under its own class
 * name.
 */
#include "partners/PartnerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "partners/dialog/NativeDialogView.h"
#include "partners/mediation/HouseAdView.h"

namespace Partners
{

void RegisterPartnerTypes()
{
    Engine::TypeRegistry::AddComponent<HouseAdView>("HouseAdView");
    Engine::TypeRegistry::AddComponent<NativeDialogView>("NativeDialogView");
}

} // namespace Partners
