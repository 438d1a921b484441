/*
 * Bakes two one-shot particle templates, one for a hit and one for a knock on the kerb, along with
 * the textures and materials they draw with. The two round materials are made first and handed to
 * both templates through `Shapes`. Each template is a root carrying dust with one child carrying
 * faster, smaller bits, and all of these emitters start from `Burst`, which sets what they have in
 * common.
 */
#include "content/effects/ContactParticles.h"

#include "content/export/ImageFile.h"
#include "content/export/JsonFile.h"
#include "content/export/TemplateFile.h"
#include "content/paint/Palette.h"
#include "content/textures/Canvas.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Content
{

using Engine::Color;

namespace
{
constexpr int TextureSize = 64;

/// A white disc on a clear ground, solid to `core` of its radius and fading to nothing at its edge: the shape of
/// one particle, which its colours then tint.
std::shared_ptr<Engine::Material> RoundParticle(const std::string& name, float core)
{
    const float middle = TextureSize / 2.0f;
    Canvas disc(TextureSize, TextureSize);
    disc.RadialGradient({middle, middle}, middle * 0.98f, Color::White, Color{1, 1, 1, 0});
    // Drawn after the gradient, so that it covers the gradient's middle. With a half-width of 32
    // pixels, a core of 0.15 is solid to 4.8 pixels and one of 0.55 to 17.6.
    disc.Circle({middle, middle}, middle * core, Color::White);
    const std::string texture = "textures/effects/" + name;
    WriteImage(texture, disc);
    Engine::Material material("Particles");
    material.SetMainTexture(Engine::Assets::Load<Engine::Texture>(texture));
    const std::string path = "materials/effects/" + name;
    WriteJson(path, material.Save());
    // Loaded back from its path rather than returned as built, so that the templates hold the
    // saved asset; the texture above is written before it is loaded for the same reason.
    return Engine::Assets::Load<Engine::Material>(path);
}

// `MakeContactParticles` fills this by position, so the order of the fields matters.
struct Shapes
{
    std::shared_ptr<Engine::Material> puff;
    std::shared_ptr<Engine::Material> spark;
};

// Keeps the hue and drops the alpha, so that a particle thins out without darkening on the way.
Color Faded(Color color)
{
    color.a = 0;
    return color;
}

Color WithAlpha(Color color, float alpha)
{
    color.a = alpha;
    return color;
}

// The whole `count` leaves at time 0, and the emission rate of 0 adds none later. Callers set the
// looks and the motion, and must not turn looping on, as the object is removed when its particles
// stop.
Engine::ParticleSystem& Burst(Engine::SceneObject& object, int count)
{
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    particles.looping = false;
    particles.playOnAwake = true;
    particles.emissionRate = 0;
    particles.bursts = {Engine::ParticleBurst{0, count}};
    particles.stopAction = Engine::ParticleStopAction::Destroy;
    particles.shadowCastingMode = Engine::ShadowCastingMode::Off;
    return particles;
}

/// Small, bright and fast, cooling from sun to coral as they fall.
void Sparks(Engine::SceneObject& object, const Shapes& shapes)
{
    auto& sparks = Burst(object, 22);
    sparks.sharedMaterials = {shapes.spark};
    sparks.duration = 0.5f;
    sparks.lifetime = {0.22f, 0.45f};
    sparks.speed = {3.5f, 7};
    sparks.size = {0.08f, 0.14f};
    sparks.startColor = Palette::Glow;
    sparks.colorAtBirth = Engine::Palette::Sun;
    sparks.colorAtDeath = Faded(Engine::Palette::Coral);
    sparks.sizeAtDeath = 0.4f;
    sparks.gravityModifier = 1.6f;
    sparks.coneAngle = 180;
    sparks.radius = 0.05f;
}

/// Soft and slow: grows as it drifts and thins to nothing.
void Dust(Engine::SceneObject& object, const Color& color, int count, float spread, const Shapes& shapes)
{
    auto& dust = Burst(object, count);
    dust.sharedMaterials = {shapes.puff};
    dust.duration = 1;
    dust.lifetime = {0.6f, 1.1f};
    // `spread` scales both ends: the kerb's 0.6 gives 0.24 to 0.84, the hit's 1 gives 0.4 to 1.4.
    dust.speed = {0.4f * spread, 1.4f * spread};
    dust.size = {0.22f, 0.4f};
    dust.startColor = color;
    // Birth and death are both white and differ in alpha alone, so the dust keeps `color`
    // throughout.
    dust.colorAtBirth = WithAlpha(Color::White, 0.75f);
    dust.colorAtDeath = Faded(Color::White);
    dust.sizeAtDeath = 2.4f;
    // Negative, so the dust lifts slightly instead of falling.
    dust.gravityModifier = -0.04f;
    dust.coneAngle = 180;
    dust.radius = 0.15f;
}

void MakeHitBurst(const Shapes& shapes)
{
    Engine::SceneObject& root = Engine::SceneObject::Create("Hit Burst");
    // The dust sits on the root because it lives up to 1.1 seconds against the sparks' 0.45. The
    // root takes its children with it when it goes, so a shorter-lived root would cut them off.
    Dust(root, Engine::Palette::Haze, 10, 1, shapes);
    Sparks(Engine::SceneObject::Create("Sparks", &root), shapes);
    WriteTemplate(HitBurstTemplate, root);
}

void MakeKerbKnock(const Shapes& shapes)
{
    Engine::SceneObject& root = Engine::SceneObject::Create("Kerb Knock");
    Dust(root, Engine::Palette::Sidewalk, 8, 0.6f, shapes);
    Engine::SceneObject& grit = Engine::SceneObject::Create("Grit", &root);
    auto& chips = Burst(grit, 10);
    chips.sharedMaterials = {shapes.spark};
    chips.duration = 0.6f;
    chips.lifetime = {0.3f, 0.55f};
    chips.speed = {1.5f, 3};
    chips.size = {0.04f, 0.07f};
    chips.startColor = Palette::Shaded(Engine::Palette::Sidewalk, 0.35f);
    chips.colorAtDeath = Faded(Color::White);
    chips.sizeAtDeath = 0.8f;
    chips.gravityModifier = 2;
    chips.coneAngle = 70;
    // A cone of 180 degrees throws every way and needs no aim, but this one of 70 does: the turn
    // points it up from the ground.
    grit.SetLocalEulerAngles({-90, 0, 0});
    WriteTemplate(KerbKnockTemplate, root);
}
} // namespace

void MakeContactParticles()
{
    const Shapes shapes{RoundParticle("Puff", 0.15f), RoundParticle("Spark", 0.55f)};
    MakeHitBurst(shapes);
    MakeKerbKnock(shapes);
}

} // namespace Content
