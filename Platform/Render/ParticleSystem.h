#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Tween/AnimationCurve.h"

namespace Platform {

class Sprite;
class Texture2D;

enum class ParticleSystemSimulationSpace { Local, World };
// Point: from the node in every direction of the XY plane. Circle: from inside a disc of the radius,
// outwards. Cone: from a segment of the radius across the node's up axis, up within the angle.
enum class ParticleSystemShapeType { Point, Circle, Cone };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
// Pictures made in code for particles without a sprite.
enum class ParticleTexture { SoftDot, Star, Square };
PLATFORM_ENUM_NAMES(ParticleSystemSimulationSpace, Local, World)
PLATFORM_ENUM_NAMES(ParticleSystemShapeType, Point, Circle, Cone)
PLATFORM_ENUM_NAMES(ParticleSystemStopBehavior, StopEmitting, StopEmittingAndClear)
PLATFORM_ENUM_NAMES(ParticleTexture, SoftDot, Star, Square)

// A value picked uniformly between min and max for each particle (equal ends: a constant).
struct ParticleRange {
    float min = 0;
    float max = 0;
    ParticleRange() = default;
    // Implicit: a constant reads as a range.
    ParticleRange(float value) : min(value), max(value) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    PLATFORM_RECORD(ParticleRange, min, max)
};

// A colour picked between two for each particle.
struct ParticleColorRange {
    Color min = Color::White();
    Color max = Color::White();
    ParticleColorRange() = default;
    ParticleColorRange(const Color& c) : min(c), max(c) {}
    ParticleColorRange(const Color& lo, const Color& hi) : min(lo), max(hi) {}
    PLATFORM_RECORD(ParticleColorRange, min, max)
};

// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times (0: for
// as long as the system emits) every `repeatInterval` seconds.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float repeatInterval = 0.01f;
    PLATFORM_RECORD(ParticleBurst, time, count, cycles, repeatInterval)
};

// A small particle emitter drawn as sprite quads facing the camera's XY plane: bursts and a rate over
// time within a duration (looping or once), start values picked per particle, gravity, a colour and
// size change over each particle's life, simulated in the node's space or in the world. Randomness
// comes from a seed, so a seeded system repeats itself exactly. Simulates in Update on the frame clock.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        glm::vec3 position;  // in the simulation space
        glm::vec3 velocity;
        float rotation;      // degrees about z
        float angularVelocity;
        float startSize;
        Color startColor;
        float lifetime;
        float age;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // Starts emitting from the beginning of the duration (also after Stop); a paused-free restart
    // when already playing does nothing.
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every particle.
    void Clear() { m_particles.clear(); }
    // Emits count particles now, playing or not.
    void Emit(int count);
    // Advances the simulation by seconds, in steps of at most 1/60 s.
    void Simulate(float seconds);

    // Emitting, or particles of the last Play still alive.
    bool isPlaying() const { return m_emitting || (m_played && !m_particles.empty()); }
    bool isEmitting() const { return m_emitting; }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& GetParticles() const { return m_particles; }
    // Seconds into the current cycle.
    float time() const { return m_playTime; }

    // Main settings.
    float duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool loop() const { return m_looping; }
    void SetLoop(bool value) { m_looping = value; }
    // Seconds between Play and the first emission.
    float startDelay() const { return m_startDelay; }
    void SetStartDelay(float seconds) { m_startDelay = seconds < 0 ? 0 : seconds; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) { m_playOnAwake = value; }
    const ParticleRange& startLifetime() const { return m_startLifetime; }
    void SetStartLifetime(ParticleRange r) { m_startLifetime = r; }
    const ParticleRange& startSpeed() const { return m_startSpeed; }
    void SetStartSpeed(ParticleRange r) { m_startSpeed = r; }
    const ParticleRange& startSize() const { return m_startSize; }
    void SetStartSize(ParticleRange r) { m_startSize = r; }
    // Degrees.
    const ParticleRange& startRotation() const { return m_startRotation; }
    void SetStartRotation(ParticleRange r) { m_startRotation = r; }
    // Degrees per second.
    const ParticleRange& angularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(ParticleRange r) { m_angularVelocity = r; }
    const ParticleColorRange& startColor() const { return m_startColor; }
    void SetStartColor(ParticleColorRange c) { m_startColor = c; }
    // Times 9.81 units/s² down the world's y axis.
    float gravityModifier() const { return m_gravityModifier; }
    void SetGravityModifier(float g) { m_gravityModifier = g; }
    ParticleSystemSimulationSpace simulationSpace() const { return m_simulationSpace; }
    void SetSimulationSpace(ParticleSystemSimulationSpace s) { m_simulationSpace = s; }
    int maxParticles() const { return m_maxParticles; }
    void SetMaxParticles(int n) { m_maxParticles = n < 0 ? 0 : n; }
    // Used when useAutoRandomSeed is off (each Play starts the same sequence again).
    uint32_t randomSeed() const { return static_cast<uint32_t>(m_randomSeed); }
    void SetRandomSeed(uint32_t seed) { m_randomSeed = static_cast<int64_t>(seed); }
    bool useAutoRandomSeed() const { return m_useAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool value) { m_useAutoRandomSeed = value; }

    // Emission.
    bool emissionEnabled() const { return m_emissionEnabled; }
    void SetEmissionEnabled(bool on) { m_emissionEnabled = on; }
    float rateOverTime() const { return m_rateOverTime; }
    void SetRateOverTime(float perSecond) { m_rateOverTime = perSecond; }
    const std::vector<ParticleBurst>& bursts() const { return m_bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { m_bursts = std::move(bursts); }

    // Shape.
    ParticleSystemShapeType shapeType() const { return m_shapeType; }
    void SetShapeType(ParticleSystemShapeType type) { m_shapeType = type; }
    float shapeRadius() const { return m_shapeRadius; }
    void SetShapeRadius(float r) { m_shapeRadius = r; }
    // Half the cone's spread, degrees.
    float shapeAngle() const { return m_shapeAngle; }
    void SetShapeAngle(float degrees) { m_shapeAngle = degrees; }

    // Over each particle's life (t = age / lifetime): colour multiplies from the first to the second,
    // size from the first factor to the second, or by the curve when it has keys.
    bool colorOverLifetimeEnabled() const { return m_colorOverLifetimeEnabled; }
    void SetColorOverLifetime(const Color& start, const Color& end);
    void DisableColorOverLifetime() { m_colorOverLifetimeEnabled = false; }
    bool sizeOverLifetimeEnabled() const { return m_sizeOverLifetimeEnabled; }
    void SetSizeOverLifetime(float start, float end);
    void SetSizeOverLifetime(AnimationCurve curve);
    void DisableSizeOverLifetime() { m_sizeOverLifetimeEnabled = false; }
    Color ColorOverLifetime(float t) const;
    float SizeOverLifetime(float t) const;

    // Picture of each particle: the sprite, else the generated texture.
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite.Set({}, std::move(sprite)); }
    ParticleTexture particleTexture() const { return m_particleTexture; }
    void SetParticleTexture(ParticleTexture t) { m_particleTexture = t; }
    static const std::shared_ptr<Texture2D>& GeneratedTexture(ParticleTexture which);

    void OnEnable() override;
    void Update() override;
    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    void Step(float dt);
    void EmitOne();
    float Random01();
    float Pick(const ParticleRange& r) { return r.min + (r.max - r.min) * Random01(); }
    void Seed();

    // Main.
    float m_duration = 5.0f;
    bool m_looping = true;
    bool m_playOnAwake = true;
    ParticleRange m_startLifetime{5.0f};
    ParticleRange m_startSpeed{5.0f};
    ParticleRange m_startSize{1.0f};
    ParticleRange m_startRotation{0.0f};
    ParticleRange m_angularVelocity{0.0f};
    ParticleColorRange m_startColor;
    float m_gravityModifier = 0;
    ParticleSystemSimulationSpace m_simulationSpace = ParticleSystemSimulationSpace::Local;
    int m_maxParticles = 1000;
    int64_t m_randomSeed = 0;
    bool m_useAutoRandomSeed = true;
    // Emission.
    bool m_emissionEnabled = true;
    float m_rateOverTime = 10.0f;
    std::vector<ParticleBurst> m_bursts;
    // Shape.
    ParticleSystemShapeType m_shapeType = ParticleSystemShapeType::Cone;
    float m_shapeRadius = 1.0f;
    float m_shapeAngle = 25.0f;
    // Over lifetime.
    bool m_colorOverLifetimeEnabled = false;
    Color m_colorOverLifetimeStart = Color::White();
    Color m_colorOverLifetimeEnd = Color::White();
    bool m_sizeOverLifetimeEnabled = false;
    float m_sizeOverLifetimeStart = 1.0f;
    float m_sizeOverLifetimeEnd = 1.0f;
    AnimationCurve m_sizeCurve;
    // Rendering.
    AssetRef<Sprite> m_sprite;
    ParticleTexture m_particleTexture = ParticleTexture::SoftDot;

    // Playback.
    std::vector<Particle> m_particles;
    bool m_emitting = false;
    bool m_played = false;
    float m_playTime = 0;
    float m_rateCarry = 0;
    float m_startDelay = 0;
    float m_delayLeft = 0;
    uint64_t m_rng = 0;
};

}  // namespace Platform
