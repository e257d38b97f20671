#pragma once
// A particle emitter with a simple, deterministic simulation: particles are born from a shape,
// fly in a straight line (bent by gravity) and die when their life is over. Its
// ParticleSystemRenderer (added with it when the object first becomes active) draws them as
// small sprites facing the camera.
//
// Timeline: Play starts a cycle; nothing is emitted for the start delay, then particles come at
// emission.rateOverTime per second and in bursts over `duration` seconds (again and again when
// looping). A particle born at system time t lives startLifetime seconds, so a non-looping system
// is alive until delay + duration + lifetime. Stop ends the emission and lets the live particles
// finish (or clears them); Pause freezes everything; Clear removes the particles.
//
// Time: the system is a behaviour that advances in LateUpdate (after every Update of the frame)
// by the frame's scaled delta time × simulationSpeed (unscaled when useUnscaledTime). A system
// that was played in a frame first advances in the next one. Simulate fast-forwards by hand and
// leaves the system paused.
//
// Determinism: each system draws from its own generator. With useAutoRandomSeed (the default)
// every restart takes a new seed from the engine's PresentationRandom (particles only show, so
// their seeds never take a draw from the game's generator); otherwise every restart starts again
// from randomSeed, so the same seed gives the same particles.
//
// Emission inside a frame: a particle emitted in the middle of a step gets the age it would have
// at the step's end, so the result does not depend on how time is cut into steps (apart from
// gravity's integration and the curves being read once per step).
//
// Headless (Application::isHeadless(): nothing will be drawn) a system keeps its timeline and its
// particles' lives, which code reads (IsAlive, isPlaying, particleCount), and skips the rest of
// the simulation: a particle gets no position, velocity, size or colour and does not move. It
// takes the same draws from the system's generator (those of its looks passed over), so the
// particles that are born, and how long they live, are those of a drawn run. A system whose
// lives no draw decides (fixed lifetime, delay, rate and burst counts, every burst certain)
// takes no draw at all headless: its generator is not even seeded.
//
// Space: with simulationSpace Local, particle positions are in the system's own space and move
// with its object; with World they stay where they were born. Sizes scale with the transform.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/MinMaxValues.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
BOOST_DESCRIBE_ENUM(ParticleSystemSimulationSpace, Local, World)
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Circle };
BOOST_DESCRIBE_ENUM(ParticleSystemShapeType, Sphere, Hemisphere, Cone, Circle)

struct ParticleSystemMainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxCurve startDelay = 0.0f;  // constants only: read when a cycle starts
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxGradient startColor = Color::white;
    MinMaxCurve gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
};
BOOST_DESCRIBE_STRUCT(ParticleSystemMainModule, (),
                      (duration, loop, playOnAwake, startDelay, startLifetime, startSpeed,
                       startSize, startColor, gravityModifier, simulationSpace, simulationSpeed,
                       useUnscaledTime, maxParticles))

struct ParticleSystemBurst {
    float time = 0.0f;  // seconds into the cycle
    MinMaxCurve count = 30.0f;
    int cycleCount = 1;  // 0: repeat for the whole cycle
    float repeatInterval = 0.01f;
    float probability = 1.0f;
};
BOOST_DESCRIBE_STRUCT(ParticleSystemBurst, (),
                      (time, count, cycleCount, repeatInterval, probability))

struct ParticleSystemEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;  // curves over the cycle
    std::vector<ParticleSystemBurst> bursts;
};
BOOST_DESCRIBE_STRUCT(ParticleSystemEmissionModule, (), (enabled, rateOverTime, bursts))

// Where particles are born and which way they fly (disabled: at the origin, along +z).
//   Sphere      inside the radius, outward       Hemisphere  the same, on the +z side
//   Cone        on a disc of the radius in xy, along +z tilted outward up to `angle` degrees
//   Circle      on a disc of the radius in xy, outward in the plane
struct ParticleSystemShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
};
BOOST_DESCRIBE_STRUCT(ParticleSystemShapeModule, (), (enabled, shapeType, angle, radius))

struct ParticleSystemColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;  // multiplies the start colour, over the particle's life
};
BOOST_DESCRIBE_STRUCT(ParticleSystemColorOverLifetimeModule, (), (enabled, color))

struct ParticleSystemSizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = 1.0f;  // multiplies the start size, over the particle's life
};
BOOST_DESCRIBE_STRUCT(ParticleSystemSizeOverLifetimeModule, (), (enabled, size))

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float startLifetime = 0.0f;
    float age = 0.0f;
    float startSize = 0.0f;
    Color startColor;
    float randomValue = 0.0f;  // the particle's own draw for over-lifetime picks

    float remainingLifetime() const { return startLifetime - age; }
};

class ParticleSystem final : public MonoBehaviour {
public:
    ParticleSystemMainModule& main() { return main_; }
    const ParticleSystemMainModule& main() const { return main_; }
    ParticleSystemEmissionModule& emission() { return emission_; }
    const ParticleSystemEmissionModule& emission() const { return emission_; }
    ParticleSystemShapeModule& shape() { return shape_; }
    const ParticleSystemShapeModule& shape() const { return shape_; }
    ParticleSystemColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }
    const ParticleSystemColorOverLifetimeModule& colorOverLifetime() const {
        return colorOverLifetime_;
    }
    ParticleSystemSizeOverLifetimeModule& sizeOverLifetime() { return sizeOverLifetime_; }
    const ParticleSystemSizeOverLifetimeModule& sizeOverLifetime() const {
        return sizeOverLifetime_;
    }

    bool useAutoRandomSeed() const { return useAutoRandomSeed_; }
    void SetUseAutoRandomSeed(bool automatic) { useAutoRandomSeed_ = automatic; }
    std::uint32_t randomSeed() const { return randomSeed_; }
    // Also turns the automatic seed off, as setting a seed means wanting it.
    void SetRandomSeed(std::uint32_t seed);

    // Resumes a paused system, or starts a new cycle when it is not emitting (live particles
    // stay). Nothing changes for a system already playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `t` seconds at once (in fixedDeltaTime steps when fixedTimeStep), after
    // starting over from nothing when `restart`; the system is paused afterwards.
    void Simulate(float t, bool withChildren = true, bool restart = true,
                  bool fixedTimeStep = true);
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isEmitting() const { return emitting_ && state_ == State::Playing; }
    bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
    // Live particles, or more to come (the children's too when withChildren).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle (0 during the start delay).
    float time() const;
    // Moves the playback position (the delay counts as over).
    void SetTime(float seconds);

    // Engine-internal: one step of the simulation.
    void Advance(float deltaTime);
    // The particle's size and colour now, over-lifetime modules applied.
    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class GameObject;
    ParticleSystem() = default;
    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<ParticleSystem>& fields);

private:
    enum class State { Stopped, Playing, Paused };

    // This system, and its descendants' when withChildren.
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void StartCycle();
    void AgeParticles(float deltaTime);
    // Emits for the system times [from, to) of a step that ends at `stepEnd`.
    void EmitBetween(float from, float to, float stepEnd);
    // The same within one cycle, in times from the cycle's start.
    void EmitWithinCycle(float from, float to, float stepEnd);
    // One particle born at cycle position `cycleTime`, `age` seconds ago.
    void Spawn(float cycleTime, float age);
    float Draw();
    // The system's generator, made when first used: its state is 5 KB, and many systems of a
    // scene never draw (never played, or headless with lives no draw decides).
    std::mt19937& Generator();
    // Whether a random value decides which particles are born or how long they live.
    bool LivesTakeDraws() const;
    // Whether the generator serves anything: always when drawn, headless only for the lives.
    bool Draws() const;
    // How many draws a particle's looks take after its lifetime's.
    unsigned long long LookDraws() const;
    // A draw for values that pick between two constants or curves; 1, drawing nothing, else.
    // Every particle draws the same number of values, so a seed's particles stay the same.
    float LerpFor(const MinMaxCurve& value);

    ParticleSystemMainModule main_;
    ParticleSystemEmissionModule emission_;
    ParticleSystemShapeModule shape_;
    ParticleSystemColorOverLifetimeModule colorOverLifetime_;
    ParticleSystemSizeOverLifetimeModule sizeOverLifetime_;
    bool useAutoRandomSeed_ = true;
    std::uint32_t randomSeed_ = 0;

    State state_ = State::Stopped;
    bool emitting_ = false;
    float elapsed_ = 0.0f;  // since the cycle started, delay included
    float delay_ = 0.0f;
    float emissionCarry_ = 0.0f;
    std::unique_ptr<std::mt19937> generator_;  // made by Generator()
    std::vector<Particle> particles_;
};

}  // namespace engine
