#pragma once

namespace Engine
{

class Component;

/// Rest: a resting component stays enabled, with its fields, its routines and its place in the scene, but
/// leaves the lists of the frame hooks (`OnPhysicsStep`, `OnFrame`, `OnLateFrame`, `OnOverlay`) until it is
/// woken, so that it costs nothing a frame and takes up where it stopped. It is for what is too far from the
/// camera and the player to be seen or met. No hook tells it of either change. Disabling it, deactivating its
/// object or destroying it wakes it; enabling it again finds it awake.
void SetResting(Component& component, bool rest);
bool IsResting(const Component& component);

} // namespace Engine
