#pragma once

// Private to engine/render: how assets tell the drawing system that their copies on the graphics card can go.

#include <cstdint>
#include <vector>

namespace Engine::Gpu
{

/// An asset of this id is gone. Kept only while a drawing system collects them, so that runs without one
/// keep nothing.
void Forget(std::uint64_t assetId);

/// The drawing system starts and stops collecting as it is made and destroyed.
void SetCollecting(bool collecting);

/// The ids forgotten since the last call; `into` is cleared first and keeps its storage.
void TakeForgotten(std::vector<std::uint64_t>& into);

} // namespace Engine::Gpu
