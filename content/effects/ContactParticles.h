#pragma once

namespace Content
{

// What flies off at a contact, made with the engine's particle system: each template plays once where it is made
// and removes itself when its last particle has gone. Made with no rotation (as the rider's collisions make them),
// they throw every way, mostly up.

/// A hit on a vehicle, a pole or a prop: hot sparks that fall quickly ("Sparks", a child) over a puff of dust that
/// spreads and fades (the root, which lasts longest). For the rider's `collisionParticles`.
inline constexpr const char* HitBurstTemplate = "templates/effects/HitBurst";
/// A wheel knocking the kerb: a low cloud of pale grit and dust the colour of the paving.
inline constexpr const char* KerbKnockTemplate = "templates/effects/KerbKnock";

/// Writes both templates.
void MakeContactParticles();

} // namespace Content
