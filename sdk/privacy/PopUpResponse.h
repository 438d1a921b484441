#pragma once

namespace Vorla::Android
{

/// The answer of the native two-button dialog.
enum class PopUpResponse
{
    Undefined = -1,
    Dismiss = 0,
    Positive = 1,
    Negative = 2,
};

} // namespace Vorla::Android
