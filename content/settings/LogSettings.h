#pragma once

namespace Content
{

/// "Debug/DebugLogData": the framework log prints every tag, so that its warnings and errors are seen.
void MakeLogSettings();

} // namespace Content
