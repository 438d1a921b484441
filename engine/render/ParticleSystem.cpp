/*
 * Steps particles in world space and rebuilds them as one mesh of quads turned to the camera. Each
 * frame `Simulate` ages and moves the living, drops the dead, lets out what the rate and the
 * bursts owe, then refits the bounds. `BeforeDraw` later turns the same particles into vertices.
 * Random draws come from the system's own `state`, which must be seeded before the first spawn.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Schedule.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
constexpr Vector3 Gravity{0, -9.81f, 0};
constexpr std::uint64_t SeedMixer = 0x9E3779B97F4A7C15ull;
constexpr float MantissaScale = 1.0f / 16777216.0f; // 2^-24: 24 random bits give a float in [0, 1).
} // namespace

ParticleSystem::ParticleSystem()
{
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

void ParticleSystem::OnComponentStarted()
{
    // Xorshift never leaves a state of zero. The multiplier is odd, so a seed other than zero
    // cannot give zero.
    state = (randomSeed != 0 ? randomSeed : CreationSerial() + 1) * SeedMixer;
    if (playOnAwake)
        Play();
}

float ParticleSystem::NextRandom()
{
    // xorshift64*: quick, and a sequence of its own, so that particles never move the game's generator.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    // The shift keeps the top 24 of 64 bits, which a float holds exactly, so the result never
    // rounds up to 1.
    return static_cast<float>((state * 0x2545F4914F6CDD1Dull) >> 40) * MantissaScale;
}

float ParticleSystem::Between(Vector2 range)
{
    return range.x + (range.y - range.x) * NextRandom();
}

void ParticleSystem::Play()
{
    // `Play` may run before the component has started, when there is no seed yet. A restart keeps
    // the current state and the living particles.
    if (state == 0)
        state = (randomSeed != 0 ? randomSeed : CreationSerial() + 1) * SeedMixer;
    playing = true;
    played = true;
    cycleTime = 0;
    emissionDebt = 0;
    nextBurst = 0;
}

void ParticleSystem::Stop()
{
    playing = false;
}

void ParticleSystem::Clear()
{
    particles.clear();
    UpdateBounds();
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i)
        Spawn();
    UpdateBounds();
}

void ParticleSystem::Spawn()
{
    const SceneObject& owner = Owner();
    // A direction inside the cone: an angle from the axis drawn so that the directions spread evenly.
    const float cosLimit = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * Deg2Rad);
    // The cosine is drawn evenly, not the angle, which would crowd directions round the axis. At
    // 180 degrees `cosLimit` is -1, so a draw of 0.5 gives cosine 0: straight out to the side.
    const float cosAngle = 1 - NextRandom() * (1 - cosLimit);
    const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
    const float around = NextRandom() * 2 * Pi;
    const Vector3 local{sinAngle * std::cos(around), sinAngle * std::sin(around), cosAngle};
    const Vector3 direction = Rotate(owner.Rotation(), local);

    Particle particle;
    particle.position = owner.Position() + direction * (radius * NextRandom());
    particle.velocity = direction * Between(speed);
    // Keeps the lifetime above zero, as `BeforeDraw` divides by it.
    particle.lifetime = std::max(Epsilon, Between(lifetime));
    particle.size = Between(size);
    particles.push_back(particle);
}

void ParticleSystem::OnFrame()
{
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds)
{
    for (Particle& particle : particles)
    {
        particle.age += seconds;
        particle.velocity += Gravity * (gravityModifier * seconds);
        particle.position += particle.velocity * seconds;
    }
    // The dead go before new ones are let out, which frees their room under `maxParticles`.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing)
    {
        cycleTime += seconds;
        emissionDebt += emissionRate * seconds;
        const int dueByRate = static_cast<int>(emissionDebt);
        // The fraction is carried over: at 50 a second and steps of 0.016 s the debt is 0.8, then
        // 1.6, which lets out one and keeps 0.6.
        emissionDebt -= static_cast<float>(dueByRate);
        int due = dueByRate;
        // Bursts must be listed in order of time, as one that is not yet due holds back those
        // after it.
        while (nextBurst < bursts.size() && bursts[nextBurst].time <= cycleTime)
            due += bursts[nextBurst++].count;
        // What exceeds `maxParticles` is dropped, not owed to a later step.
        Emit(due);
        if (cycleTime >= duration)
        {
            if (looping)
            {
                // Keeps the overshoot, so that cycles do not drift: 1.05 s in a cycle of 1 s
                // starts the next at 0.05.
                cycleTime = std::fmod(cycleTime, std::max(duration, Epsilon));
                nextBurst = 0;
            }
            else
            {
                playing = false;
            }
        }
    }
    UpdateBounds();

    // Particles let out by `Emit` alone do not set `played`, so such a system stays when they die.
    if (played && !IsAlive() && stopAction == ParticleStopAction::Destroy)
        Destroy(Owner());
}

void ParticleSystem::UpdateBounds()
{
    if (particles.empty())
    {
        bounds = Bounds(Owner().Position(), {});
        return;
    }
    bounds = Bounds(particles.front().position, {});
    float largest = 0;
    for (const Particle& particle : particles)
    {
        bounds.Encapsulate(particle.position);
        largest = std::max(largest, particle.size);
    }
    bounds.Expand(largest);
}

const Mesh* ParticleSystem::DrawnMesh() const
{
    return particles.empty() ? nullptr : quads.get();
}

const Material* ParticleSystem::MaterialFor(int subMesh) const
{
    return sharedMaterials.empty() ? particleMaterial.get() : Renderer::MaterialFor(subMesh);
}

void ParticleSystem::BeforeDraw(const Camera& camera)
{
    const SceneObject& view = camera.Owner();
    const Vector3 right = view.Right();
    const Vector3 up = view.Up();
    quadPositions.clear();
    quadUVs.clear();
    quadColors.clear();
    quadIndices.clear();
    for (const Particle& particle : particles)
    {
        // Stays below 1, since `Simulate` has erased those that reached their lifetime.
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * LerpUnclamped(1.0f, sizeAtDeath, life) * 0.5f;
        const Color32 color = (startColor * Lerp(colorAtBirth, colorAtDeath, life)).ToColor32();
        const auto first = static_cast<std::uint32_t>(quadPositions.size());
        for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}})
        {
            // Corners are already in world space, which is why `DrawMatrix` is the identity.
            quadPositions.push_back(particle.position + (right * corner.x + up * corner.y) * half);
            quadUVs.push_back(corner * 0.5f + 0.5f);
            quadColors.push_back(color);
        }
        // Two triangles share the diagonal from corner 0 to 2; the second particle, whose `first`
        // is 4, gets 4, 5, 6 and 4, 6, 7.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            quadIndices.push_back(first + corner);
    }
    quads->SetVertices(quadPositions);
    quads->SetUVs(quadUVs);
    quads->SetColors(quadColors);
    quads->SetTriangles(quadIndices);
}

} // namespace Engine
