#pragma once

namespace Partners
{

/// Registers the partners' component and data types (the stand-ins' views), so that scenes can name them.
void RegisterPartnerTypes();

} // namespace Partners
