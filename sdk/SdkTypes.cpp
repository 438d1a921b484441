#include "sdk/SdkTypes.h"

namespace VorlaInternal
{

void RegisterSdkTypes() {}

} // namespace VorlaInternal
