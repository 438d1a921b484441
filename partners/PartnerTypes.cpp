#include "partners/PartnerTypes.h"

namespace Partners
{

void RegisterPartnerTypes() {}

} // namespace Partners
