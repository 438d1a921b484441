#include "framework/core/FrameworkCore.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/prefs/PrefsData.h"

namespace Maldrek
{

void RegisterFrameworkCoreTypes() {}

void StartFrameworkCore()
{
    Data::PrefsData::LoadData();
}

} // namespace Maldrek
