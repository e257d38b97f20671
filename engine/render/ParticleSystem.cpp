/*
 * Runs a particle system: a clock that emits by rate and by bursts, and a list of particles that
 * age, move and expire. LateUpdate or Simulate calls Advance, which ages the living particles
 * first and then emits through EmitBetween, EmitWithinCycle and Spawn. Random picks come from one
 * generator, seeded at the start of a cycle, so the order and number of draws decide the result.
 * Headless runs track only lifetimes but use up the same draws, which keeps particle counts equal
 * to those of a drawn run.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

const Vector3 kGravity{0.0f, -9.81f, 0.0f};

}  // namespace

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    // Takes effect at the next StartCycle; a run in progress keeps its generator.
    randomSeed_ = seed;
    useAutoRandomSeed_ = false;
}

// Created on first use, so a system that draws nothing never carries the generator's large state.
std::mt19937& ParticleSystem::Generator() {
    // Made with the standard's default seed, as a generator held by value starts.
    if (!generator_) generator_ = std::make_unique<std::mt19937>();
    return *generator_;
}

// A float holds 24 bits exactly, so the largest result, 16777215 / 16777216, stays below 1;
// converting all 32 bits could round up to 1. Each call takes exactly one generator output, which
// LookDraws relies on.
float ParticleSystem::Draw() {
    // 24 random bits give every float in [0, 1) on a grid of 2^-24.
    return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f);
}

// Draws only when the mode uses the factor. LivesTakeDraws tests the same two modes and must stay
// in step with this.
float ParticleSystem::LerpFor(const MinMaxCurve& value) {
    const ParticleSystemCurveMode mode = value.mode();
    const bool random =
        mode == ParticleSystemCurveMode::TwoConstants || mode == ParticleSystemCurveMode::TwoCurves;
    return random ? Draw() : 1.0f;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    // This system first, then the others below it in walk order, inactive ones included.
    std::vector<ParticleSystem*> family = GetComponentsInChildren<ParticleSystem>(true);
    std::stable_partition(family.begin(), family.end(),
                          [this](const ParticleSystem* system) { return system == this; });
    return family;
}

// Tells whether chance affects when particles are born or how long they live. These are the
// settings that still matter in a headless run, where looks are ignored. Disabled emission is
// skipped because EmitWithinCycle then returns before drawing anything.
bool ParticleSystem::LivesTakeDraws() const {
    const auto random = [](const MinMaxCurve& value) {
        return value.mode() == ParticleSystemCurveMode::TwoConstants ||
               value.mode() == ParticleSystemCurveMode::TwoCurves;
    };
    if (random(main_.startLifetime) || random(main_.startDelay)) return true;
    if (!emission_.enabled) return false;
    if (random(emission_.rateOverTime)) return true;
    return std::any_of(emission_.bursts.begin(), emission_.bursts.end(),
                       [&](const ParticleSystemBurst& burst) {
                           return burst.probability < 1.0f || random(burst.count);
                       });
}

bool ParticleSystem::Draws() const {
    return !Application::isHeadless() || LivesTakeDraws();
}

void ParticleSystem::StartCycle() {
    const std::uint32_t seed =
        useAutoRandomSeed_ ? static_cast<std::uint32_t>(PresentationRandom::Range(0, 0x7fffffff))
                           : randomSeed_;
    // Seeding fills the generator's whole state: not worth it for a generator nothing reads.
    if (Draws()) Generator().seed(seed);
    elapsed_ = 0.0f;
    emissionCarry_ = 0.0f;
    delay_ = Mathf::Max(0.0f, main_.startDelay.Evaluate(0.0f, LerpFor(main_.startDelay)));
    emitting_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // A paused system resumes with its clock, particles and generator untouched, and a playing
        // one is left alone. Only a stopped one begins a new cycle, and particles still alive from
        // before stay.
        if (system->state_ == State::Paused) {
            system->state_ = State::Playing;
            continue;
        }
        if (system->state_ == State::Playing) continue;
        system->StartCycle();
        system->state_ = State::Playing;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        // Without clearing, the particles live out their time: Advance still ages them in the
        // Stopped state and returns early only when paused.
        system->state_ = State::Stopped;
        system->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->particles_.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (restart) {
            system->particles_.clear();
            // A restart also reseeds, so with a fixed seed the same call gives the same particles.
            // Without restart, only a system that is stopped and empty begins a cycle; otherwise
            // time continues from where it stood.
            system->StartCycle();
        } else if (system->state_ == State::Stopped && !system->emitting_ &&
                   system->particles_.empty()) {
            system->StartCycle();
        }
        // Advance does nothing while paused and emits only while playing, so the state is raised
        // for the run. Ending in Paused keeps LateUpdate from moving the result on.
        system->state_ = State::Playing;
        if (fixedTimeStep) {
            const float step = Time::fixedDeltaTime();
            float left = t;
            // Whole steps first, then the rest: 0.05 s at a step of 0.02 runs 0.02, 0.02 and about
            // 0.01.
            while (left >= step) {
                system->Advance(step);
                left -= step;
            }
            if (left > 0.0f) system->Advance(left);
        } else if (t > 0.0f) {
            system->Advance(t);
        }
        system->state_ = State::Paused;
    }
}

void ParticleSystem::Emit(int count) {
    // Works in any state and even with emission disabled, on this system alone. The lower limit on
    // the duration avoids a division by zero.
    for (int i = 0; i < count; ++i) Spawn(time() / Mathf::Max(main_.duration, 1e-6f), 0.0f);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Family(withChildren)) {
        if (!system->particles_.empty()) return true;
        // An emitting system counts as alive with no particles yet, for example during its start
        // delay or while paused.
        if (system->emitting_ && system->state_ != State::Stopped) return true;
    }
    return false;
}

float ParticleSystem::time() const {
    // Stays at 0 until the start delay has passed.
    return Mathf::Max(0.0f, elapsed_ - delay_);
}

void ParticleSystem::SetTime(float seconds) {
    // Drops any delay so that time() returns the value just set. The skipped span emits nothing.
    delay_ = 0.0f;
    elapsed_ = Mathf::Max(0.0f, seconds);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    float size = particle.startSize;
    // The lifetime test guards the division. randomValue is drawn once at birth, so a particle
    // keeps its place between two curves for its whole life.
    if (sizeOverLifetime_.enabled && particle.startLifetime > 0.0f) {
        size *= sizeOverLifetime_.size.Evaluate(particle.age / particle.startLifetime,
                                                particle.randomValue);
    }
    return size;
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    Color color = particle.startColor;
    if (colorOverLifetime_.enabled && particle.startLifetime > 0.0f) {
        color = color * colorOverLifetime_.color.Evaluate(particle.age / particle.startLifetime,
                                                          particle.randomValue);
    }
    return color;
}

void ParticleSystem::Advance(float deltaTime) {
    if (state_ == State::Paused || deltaTime <= 0.0f) return;
    // Ageing comes before emission because Spawn already gives new particles their age at the end
    // of the step; the other way round they would age twice.
    AgeParticles(deltaTime);
    if (emitting_ && state_ == State::Playing) {
        // Negative during the start delay. EmitBetween cuts the span at 0, so a step that crosses
        // the end of the delay emits only for the part after it.
        const float from = elapsed_ - delay_;
        elapsed_ += deltaTime;
        const float to = elapsed_ - delay_;
        EmitBetween(from, to, to);
        if (main_.loop && main_.duration > 0.0f && to >= main_.duration) {
            // Keep the clock within one cycle so a long run loses no precision.
            elapsed_ -= Mathf::Floor(to / main_.duration) * main_.duration;
        }
        if (!main_.loop && to >= main_.duration) emitting_ = false;
    }
    // A system that has finished emitting stops itself once its last particle is gone, so a later
    // Play starts a new cycle.
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::AgeParticles(float deltaTime) {
    if (Application::isHeadless()) {
        for (Particle& particle : particles_) particle.age += deltaTime;
    } else {
        // Evaluated once per step for all particles; the fixed factor 0.5 gives the midpoint of a
        // two-value setting, 0.5 for 0 and 1.
        const float gravity = main_.gravityModifier.Evaluate(0.0f, 0.5f);
        for (Particle& particle : particles_) {
            particle.age += deltaTime;
            // Velocity changes before position, so the new speed already counts in this step.
            particle.velocity += kGravity * (gravity * deltaTime);
            particle.position += particle.velocity * deltaTime;
        }
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.remainingLifetime() <= 0.0f; });
}

// Takes times since the end of the delay. stepEnd is the unclipped end of the step, so a particle
// from a last, shortened span still gets its full age: born at 4.9 in a step ending at 5.5, it
// starts at 0.6.
void ParticleSystem::EmitBetween(float from, float to, float stepEnd) {
    const float duration = main_.duration;
    from = Mathf::Max(from, 0.0f);
    if (!main_.loop) to = Mathf::Min(to, duration);
    if (to <= from || duration <= 0.0f) return;
    // Cut the span at cycle ends: bursts come again in every cycle.
    float at = from;
    while (at < to) {
        const float cycleStart = Mathf::Floor(at / duration) * duration;
        const float end = Mathf::Min(to, cycleStart + duration);
        // With duration 5, a step from 4.5 to 5.5 becomes 4.5 to 5 and then 0 to 0.5. The first
        // part passes 5.5 as its step end and the second 0.5, so ages stay right across the
        // border.
        EmitWithinCycle(at - cycleStart, end - cycleStart, stepEnd - cycleStart);
        if (end <= at) break;  // no progress left in float precision
        at = end;
    }
}

void ParticleSystem::EmitWithinCycle(float from, float to, float stepEnd) {
    if (!emission_.enabled) return;
    const float duration = main_.duration;
    const float rate =
        emission_.rateOverTime.Evaluate(from / duration, LerpFor(emission_.rateOverTime));
    if (rate > 0.0f) {
        // The fraction left over is carried to the next span, so low rates still emit over many
        // short frames. At rate 10, a span of 0.25 s with no carry gives 2.5: two particles now
        // and 0.5 carried.
        emissionCarry_ += rate * (to - from);
        const int count = Mathf::FloorToInt(emissionCarry_);
        emissionCarry_ -= static_cast<float>(count);
        // The last of them came emissionCarry_ / rate seconds before the span's end.
        for (int i = count - 1; i >= 0; --i) {
            // In that example the births fall 0.15 s and 0.05 s before the span's end, oldest
            // first, evenly spaced however long the frame was.
            const float bornAt = to - (emissionCarry_ + static_cast<float>(i)) / rate;
            Spawn(bornAt / duration, stepEnd - bornAt);
        }
    }
    for (const ParticleSystemBurst& burst : emission_.bursts) {
        // A count of zero or less repeats without a practical limit; the break below ends the loop
        // at the span's end.
        const int cycles = burst.cycleCount > 0 ? burst.cycleCount : 1 << 30;
        for (int k = 0; k < cycles; ++k) {
            const float at = burst.time + static_cast<float>(k) * burst.repeatInterval;
            // The span includes its start and excludes its end, so a burst on the border of two
            // steps fires once. Without a positive interval only the first repeat runs, since the
            // time would never move on.
            if (at >= to || (k > 0 && burst.repeatInterval <= 0.0f)) break;
            if (at < from) continue;
            if (burst.probability < 1.0f && Draw() > burst.probability) continue;
            const int count =
                Mathf::RoundToInt(burst.count.Evaluate(at / duration, LerpFor(burst.count)));
            for (int i = 0; i < count; ++i) Spawn(at / duration, stepEnd - at);
        }
    }
}

void ParticleSystem::Spawn(float cycleTime, float age) {
    // Tested before any draw, so a particle refused at the limit takes nothing from the sequence.
    if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
    const bool draws = Draws();
    Particle particle;
    // The lifetime is drawn before the looks, and the early return sits between them, so headless
    // and drawn runs take the same draws even for a particle that dies within its step.
    particle.startLifetime = main_.startLifetime.Evaluate(cycleTime, draws ? Draw() : 1.0f);
    if (age >= particle.startLifetime) return;  // born and gone within the step
    if (Application::isHeadless()) {
        // Only its life counts, for IsAlive and the particle count; the draws its looks would
        // take are passed over, so every later particle lives as long as in a drawn run.
        if (draws) Generator().discard(LookDraws());
        particle.age = age;
        particles_.push_back(particle);
        return;
    }
    // One draw each, even for constant settings that ignore it, so the number of draws depends on
    // the shape alone. A draw added or removed from here on needs the same change in LookDraws.
    particle.startSize = main_.startSize.Evaluate(cycleTime, Draw());
    particle.startColor = main_.startColor.Evaluate(cycleTime, Draw());
    const float speed = main_.startSpeed.Evaluate(cycleTime, Draw());
    particle.randomValue = Draw();

    Vector3 position = Vector3::zero;
    Vector3 direction = Vector3::forward;
    if (shape_.enabled) {
        const float turn = Draw() * 2.0f * Mathf::PI;
        const float reach = Draw();
        switch (shape_.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                const float height = Draw() * 2.0f - 1.0f;
                // An even height with its matching ring radius spreads directions evenly over the
                // sphere: height 0.6 gives ring 0.8, a vector of length 1. A hemisphere folds the
                // lower half up by the sign of z.
                const float ring = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - height * height));
                direction = {ring * Mathf::Cos(turn), ring * Mathf::Sin(turn), height};
                if (shape_.shapeType == ParticleSystemShapeType::Hemisphere) {
                    direction.z = Mathf::Abs(direction.z);
                }
                position = direction * (shape_.radius * reach);
                break;
            }
            case ParticleSystemShapeType::Cone:
            case ParticleSystemShapeType::Circle: {
                // The square root spreads starting points evenly over the disc; without it they
                // would crowd the centre. A reach of 0.25 lands at half the radius.
                const float radial = Mathf::Sqrt(reach);
                const Vector3 outward{Mathf::Cos(turn), Mathf::Sin(turn), 0.0f};
                position = outward * (shape_.radius * radial);
                if (shape_.shapeType == ParticleSystemShapeType::Circle) {
                    direction = outward;
                } else {
                    // The tilt grows with the distance from the axis: at an angle of 30 degrees, a
                    // particle halfway out leans 15 and one at the centre flies straight ahead.
                    const float tilt = shape_.angle * Mathf::Deg2Rad * radial;
                    direction = outward * Mathf::Sin(tilt) + Vector3::forward * Mathf::Cos(tilt);
                }
                break;
            }
        }
    }
    particle.velocity = direction * speed;
    // In world space the particle is placed once at birth and no longer follows the object;
    // otherwise its values stay relative to it.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
        position = transform()->TransformPoint(position);
        particle.velocity = transform()->TransformDirection(particle.velocity);
    }
    particle.age = age;
    // Moves the particle to where it is at the end of the step, so births within one long frame do
    // not bunch up at the emitter.
    particle.position = position + particle.velocity * age;
    particles_.push_back(particle);
}

// Must equal the number of Draw calls Spawn makes after the lifetime: 4 without a shape, 6 for a
// cone or circle, 7 for a sphere or hemisphere.
unsigned long long ParticleSystem::LookDraws() const {
    // Size, colour, speed and the over-lifetime pick, then the shape's turn and reach, and a
    // sphere's height.
    constexpr unsigned long long kStartDraws = 4;
    if (!shape_.enabled) return kStartDraws;
    const bool round = shape_.shapeType == ParticleSystemShapeType::Sphere ||
                       shape_.shapeType == ParticleSystemShapeType::Hemisphere;
    return kStartDraws + (round ? 3 : 2);
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) {
        gameObject()->AddComponent<ParticleSystemRenderer>();
    }
}

void ParticleSystem::OnEnable() {
    // Starts this system only.
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // Clears as well, so enabling the object again does not bring old particles back.
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
    const float delta = main_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Speed scales the time step itself, so ageing, motion and emission change together; at 0 the
    // system stands still, as Advance ignores an empty step.
    Advance(delta * main_.simulationSpeed);
}

// Only settings are listed; the clock, the state and the living particles belong to a run and are
// left out.
void ParticleSystem::DescribeMoreFields(FieldListBuilder<ParticleSystem>& fields) {
    fields.Add<&ParticleSystem::main_>("main");
    fields.Add<&ParticleSystem::emission_>("emission");
    fields.Add<&ParticleSystem::shape_>("shape");
    fields.Add<&ParticleSystem::colorOverLifetime_>("colorOverLifetime");
    fields.Add<&ParticleSystem::sizeOverLifetime_>("sizeOverLifetime");
    fields.Add<&ParticleSystem::useAutoRandomSeed_>("useAutoRandomSeed");
    fields.Add<&ParticleSystem::randomSeed_>("randomSeed");
}

}  // namespace engine

CF_REFLECT(engine::ParticleSystem);
