#pragma once

// Private to engine/render: how assets tell the drawing system that their copies on the graphics card can go.

#include <cstdint>
#include <vector>

namespace Engine::Gpu
{

/// An asset of this id is gone. Kept only while a drawing system collects them, so that runs without one
/// keep nothing.
void Forget(std::uint64_t assetId);

/// Each drawing system collects from when it is made until it is destroyed.
void StartCollecting();
void StopCollecting();

/// The ids forgotten since the last call; `into` is cleared first and keeps its storage.
void TakeForgotten(std::vector<std::uint64_t>& into);

} // namespace Engine::Gpu
