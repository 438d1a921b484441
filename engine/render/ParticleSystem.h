#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

/// A number of particles let out at one moment of the system's cycle.
struct ParticleBurst
{
    static void Describe(auto& fields)
    {
        fields("time", &ParticleBurst::time);
        fields("count", &ParticleBurst::count);
    }

    float time = 0; ///< Seconds from the start of the cycle.
    int count = 10;
};

enum class ParticleStopAction : std::uint8_t
{
    None,
    Destroy, ///< The object goes once the last particle has died.
};

/// Small quads that fly out from the object, fall with gravity and fade over their lives: sparks and dust
/// at a contact. They are let out over a cycle of `duration` seconds, by a rate and by bursts, in a cone
/// about the object's forward axis (180 degrees: every way). The particles live in the world, step with
/// game time, face the camera, and draw unlit and blended by alpha unless a material is given.
class ParticleSystem : public Renderer
{
public:
    static void Describe(auto& fields)
    {
        fields("duration", &ParticleSystem::duration);
        fields("looping", &ParticleSystem::looping);
        fields("playOnAwake", &ParticleSystem::playOnAwake);
        fields("lifetime", &ParticleSystem::lifetime);
        fields("speed", &ParticleSystem::speed);
        fields("size", &ParticleSystem::size);
        fields("startColor", &ParticleSystem::startColor);
        fields("colorAtBirth", &ParticleSystem::colorAtBirth);
        fields("colorAtDeath", &ParticleSystem::colorAtDeath);
        fields("sizeAtDeath", &ParticleSystem::sizeAtDeath);
        fields("gravityModifier", &ParticleSystem::gravityModifier);
        fields("emissionRate", &ParticleSystem::emissionRate);
        fields("bursts", &ParticleSystem::bursts);
        fields("coneAngle", &ParticleSystem::coneAngle);
        fields("radius", &ParticleSystem::radius);
        fields("maxParticles", &ParticleSystem::maxParticles);
        fields("stopAction", &ParticleSystem::stopAction);
        fields("randomSeed", &ParticleSystem::randomSeed);
        DescribeRenderer(fields);
    }

    ParticleSystem();

    void Play();
    /// Stops letting particles out; those alive live on.
    void Stop();
    void Clear();
    /// Lets out particles at once, whether playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing; }
    /// Playing, or with particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override { return bounds; }
    const Mesh* DrawnMesh() const override;
    void BeforeDraw(const Camera& camera) override;
    Matrix4 DrawMatrix() const override { return Matrix4(1); }
    const Material* MaterialFor(int subMesh) const override;

    float duration = 1; ///< Seconds of one cycle.
    bool looping = false;
    bool playOnAwake = true;
    Vector2 lifetime{0.4f, 0.8f}; ///< Seconds, drawn between the two.
    Vector2 speed{2, 4};          ///< Metres per second at birth, drawn between the two.
    Vector2 size{0.08f, 0.16f};   ///< Metres across at birth, drawn between the two.
    Color startColor = Color::White;
    Color colorAtBirth = Color::White; ///< Multiplies the start colour, lerped to `colorAtDeath` over a life.
    Color colorAtDeath{1, 1, 1, 0};
    float sizeAtDeath = 1; ///< The share of its size a particle has when it dies.
    float gravityModifier = 1;
    float emissionRate = 0; ///< Particles a second while playing.
    std::vector<ParticleBurst> bursts{ParticleBurst{}};
    float coneAngle = 180; ///< Degrees from the forward axis.
    float radius = 0.05f;  ///< Metres round the object that particles are born in.
    int maxParticles = 200;
    ParticleStopAction stopAction = ParticleStopAction::Destroy;
    std::uint64_t randomSeed = 0; ///< 0: a seed of its own for each system.

protected:
    void OnComponentStarted() override;
    void OnFrame() override;

private:
    struct Particle
    {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };

    float NextRandom();
    float Between(Vector2 range);
    void Spawn();
    void Simulate(float seconds);
    void UpdateBounds();

    std::vector<Particle> particles;
    std::uint64_t state = 0;
    float cycleTime = 0;
    float emissionDebt = 0;
    std::size_t nextBurst = 0;
    bool playing = false;
    bool played = false; ///< A system that never played is not destroyed for being empty.
    Bounds bounds;

    std::shared_ptr<Mesh> quads = std::make_shared<Mesh>();
    std::shared_ptr<Material> particleMaterial = std::make_shared<Material>("Particles");
    std::vector<Vector3> quadPositions;
    std::vector<Vector2> quadUVs;
    std::vector<Color32> quadColors;
    std::vector<std::uint32_t> quadIndices;
};

} // namespace Engine
