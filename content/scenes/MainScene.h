#pragma once

namespace Content
{

/// The first scene: it holds the managers that live for the whole run.
void MakeMainScene();

} // namespace Content
