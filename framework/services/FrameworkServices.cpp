#include "framework/services/FrameworkServices.h"

#include "engine/core/TypeRegistry.h"
#include "framework/services/audio/AudioManager.h"

namespace Maldrek
{

void RegisterFrameworkServicesTypes()
{
    Engine::TypeRegistry::AddComponent<Audio::AudioManager>("AudioManager");
}

} // namespace Maldrek
