#pragma once

namespace Content
{

/// "Toolbox": the framework's development tools at work on a small board. A tile map of grass, walls and a lane,
/// a walker that finds grid paths round the walls from corner to corner, a stroller pushed down the lane at a
/// fixed step, and the frame-rate counter and graph over a card in the lower half.
void MakeToolbox();

} // namespace Content
