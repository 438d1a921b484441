#pragma once

namespace Content
{

/// The SDK's sample scene, "SdkSample": the SDK root and one button for each operation of the facade.
void MakeSdkSampleScene();

} // namespace Content
