/*
 * Drives particle systems frame by frame and compares their counts, ages, positions and play
 * states with values worked out by hand from rate, delay and lifetime. MakeSystem builds the
 * systems with a fixed seed and simple defaults, and a test's callback overrides what it studies
 * before the object is activated. With one particle born per 1/64 s frame, a count equals the
 * number of emitting frames until the first particles die. The headless test also switches
 * application-wide state and reseeds the shared random generators, so its steps depend on their
 * order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Every test steps 1/64 s frames; a system made in a frame first advances in the next one.
class ParticleSystemTest : public render_testing::RenderTest {
protected:
    // A system that emits one particle per frame at 64 per second, standing still, each living
    // half a second; `configure` changes it before it wakes and starts playing.
    ParticleSystem* MakeSystem(const std::function<void(ParticleSystem&)>& configure = {},
                               GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create("fx");
        if (parent) object->transform()->SetParent(parent->transform());
        // The object is inactive while the component is added, so the system wakes at
        // SetActive(true) below with its final settings instead of its defaults.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main().startLifetime = 0.5f;
        system->main().startSpeed = 0.0f;
        system->emission().rateOverTime = 64.0f;
        system->shape().enabled = false;
        system->SetRandomSeed(7);
        // Runs after the defaults, so a callback can replace any of them, the seed included.
        if (configure) configure(*system);
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, AliveUntilDelayPlusDurationPlusLifetime) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.main().loop = false;
        s.main().duration = 1.0f;
        s.main().startDelay = 0.25f;
    });
    EXPECT_TRUE(system->isPlaying());
    Step(16);  // the delay
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->IsAlive());
    // Frame 48 is 0.75 s, half a second past the delay: 32 births at 64 per second, the oldest
    // 31/64 s old and so still alive.
    Step(32);
    EXPECT_EQ(system->particleCount(), 32);
    Step(63);  // 1.734375 s: the last particle, born at 1.25 s, is 0.484375 s old
    EXPECT_TRUE(system->IsAlive());
    // A system that does not loop still counts as playing after its last birth, until its last
    // particle dies; an explicit Stop ends that state at once, as the next test shows.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 1);
    Step(1);  // 1.75 s = 0.25 + 1 + 0.5
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinish) {
    ParticleSystem* system = MakeSystem();
    Step(64);
    // Births and deaths balance here: after frame 64 the particles of frames 33 to 64 live, and
    // the one from frame 32 has just reached 0.5 s and gone.
    ASSERT_EQ(system->particleCount(), 32);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    // Frame 95: the particle born in frame 64 is 31/64 s old and the one from frame 63 has reached
    // 32/64 s, so one is left.
    Step(31);
    EXPECT_EQ(system->particleCount(), 1);
    Step(1);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Step(8);
    EXPECT_EQ(system->particleCount(), 8);
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, SimulateWithAndWithoutRestartThenStaysPaused) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.main().startLifetime = 2.0f;
        s.main().startSpeed = 1.0f;
    });
    Step(10);
    // The restart throws away the ten particles of the frames before; without it the count would
    // be 42, since a two second lifetime lets none die.
    system->Simulate(0.5f, true, true, false);
    EXPECT_EQ(system->particleCount(), 32);
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    // Ages as if the half second had passed frame by frame: the oldest was born 1/64 s in.
    EXPECT_FLOAT_EQ(system->particles().front().age, 31.0f / 64.0f);
    // At speed 1 the distance equals the age, and with the shape disabled the particle travels
    // along +z.
    EXPECT_FLOAT_EQ(system->particles().front().position.z, 31.0f / 64.0f);
    // Frames passing while the system is paused neither add particles nor age it.
    Step(10);
    EXPECT_EQ(system->particleCount(), 32);

    // Without a restart the time runs on from 0.5 s to 0.75 s, adding 16 particles to the 32; the
    // restart that follows goes back to zero and gives 16.
    system->Simulate(0.25f, true, false, false);
    EXPECT_EQ(system->particleCount(), 48);
    EXPECT_FLOAT_EQ(system->time(), 0.75f);
    system->Simulate(0.25f, true, true, false);
    EXPECT_EQ(system->particleCount(), 16);
    EXPECT_FLOAT_EQ(system->time(), 0.25f);

    // Fixed steps give the same particles as one long step.
    const std::vector<engine::Particle> oneStep = system->particles();
    // Makes the fixed step equal to a frame, so a quarter second is cut into 16 steps.
    engine::Time::SetFixedDeltaTime(1.0f / 64.0f);
    system->Simulate(0.25f, true, true, true);
    // Must stop the test on a mismatch, because the loop indexes the new particles by the size of
    // the old list.
    ASSERT_EQ(system->particleCount(), 16);
    for (std::size_t i = 0; i < oneStep.size(); ++i) {
        EXPECT_FLOAT_EQ(system->particles()[i].age, oneStep[i].age);
        render_testing::ExpectNear(system->particles()[i].position, oneStep[i].position, 1e-6f);
    }

    system->Play();
    EXPECT_TRUE(system->isPlaying());
    // Play carries on from the simulated state, so the new particle joins the 16 already there.
    Step(1);
    EXPECT_EQ(system->particleCount(), 17);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    const auto randomized = [](std::uint32_t seed) {
        return [seed](ParticleSystem& s) {
            s.SetRandomSeed(seed);
            s.shape().enabled = true;
            s.shape().shapeType = engine::ParticleSystemShapeType::Sphere;
            s.main().startSpeed = engine::MinMaxCurve(1.0f, 3.0f);
            s.main().startLifetime = engine::MinMaxCurve(0.5f, 1.0f);
            s.main().startSize = engine::MinMaxCurve(0.1f, 0.4f);
            s.main().startColor = engine::MinMaxGradient(engine::Color::red, engine::Color::blue);
        };
    };
    // The callback's seed replaces the one MakeSystem sets, so the first two systems share 11 and
    // the third differs in nothing but its seed.
    ParticleSystem* first = MakeSystem(randomized(11));
    ParticleSystem* twin = MakeSystem(randomized(11));
    ParticleSystem* other = MakeSystem(randomized(12));
    Step(20);
    // Compares exactly, without a tolerance: equal seeds must give the same draws in the same
    // order, and any extra or missing draw would shift the values after it.
    const auto same = [](const ParticleSystem& a, const ParticleSystem& b) {
        if (a.particleCount() != b.particleCount()) return false;
        for (std::size_t i = 0; i < a.particles().size(); ++i) {
            const engine::Particle& p = a.particles()[i];
            const engine::Particle& q = b.particles()[i];
            if (p.position.x != q.position.x || p.position.y != q.position.y ||
                p.position.z != q.position.z || p.startLifetime != q.startLifetime ||
                p.startSize != q.startSize || !(p.startColor == q.startColor)) {
                return false;
            }
        }
        return true;
    };
    // Twenty frames are 0.3125 s, less than the shortest lifetime of 0.5 s, so all particles born
    // are still there. The third system has as many, which leaves the drawn values to tell it
    // apart.
    ASSERT_EQ(first->particleCount(), 20);
    EXPECT_TRUE(same(*first, *twin));
    EXPECT_FALSE(same(*first, *other));

    // A restart with a fixed seed replays the same particles, however time is cut.
    const std::vector<engine::Particle> before = first->particles();
    // Covers the same 0.3125 s in one call. Ages are compared exactly because multiples of 1/64
    // have exact float values, while positions get a small tolerance for the different way the
    // time is cut.
    first->Simulate(20.0f / 64.0f, true, true, false);
    ASSERT_EQ(first->particleCount(), 20);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const engine::Particle& replayed = first->particles()[i];
        EXPECT_EQ(replayed.startLifetime, before[i].startLifetime);
        EXPECT_EQ(replayed.startSize, before[i].startSize);
        EXPECT_EQ(replayed.startColor, before[i].startColor);
        EXPECT_EQ(replayed.age, before[i].age);
        render_testing::ExpectNear(replayed.position, before[i].position, 1e-5f);
    }
}

// Headless a system keeps what code reads of it, its particles' lives, and nothing else: the
// same particles are born and die in the same frames as in a drawn run (random lifetimes, bursts
// that may not come, a sphere's three shape draws and a cone's two, world space), standing at the
// origin unmoved. A system whose lives no draw decides takes no draw headless; any one random
// value of its lives makes it take them all again. A seed drawn for the system comes from the
// presentation generator, never from the game's.
TEST_F(ParticleSystemTest, HeadlessKeepsEveryParticlesLifeAndNothingOfItsLooks) {
    using Setup = std::function<void(ParticleSystem&)>;
    // The remaining lives of every frame, drawn and headless.
    const auto livesOf = [&](const Setup& setup) {
        // Indexed by the headless flag: element 0 holds the drawn run and element 1 the headless
        // one.
        std::vector<std::vector<float>> lives[2];
        for (const bool headless : {false, true}) {
            engine::Application::SetHeadless(headless);
            ParticleSystem* system = MakeSystem(setup);
            // Away from the origin, so a headless system that still placed its particles in world
            // space would fail the zero check below.
            system->transform()->SetPosition({3.0f, 1.0f, 0.0f});
            // 150 frames are about 2.34 s, long enough for both the 1 s and the 0.7 s durations
            // used below to come round again.
            for (int frame = 0; frame < 150; ++frame) {
                Step();
                // Holds remaining lifetimes in the system's own order, so particles that change
                // places fail the comparison as well.
                std::vector<float> ages;
                for (const engine::Particle& particle : system->particles()) {
                    ages.push_back(particle.remainingLifetime());
                    if (headless) {
                        EXPECT_EQ(particle.position, engine::Vector3::zero);
                    }
                }
                lives[headless].push_back(ages);
            }
            engine::Object::Destroy(system->gameObject());
        }
        EXPECT_EQ(lives[true], lives[false]);
        // Guards against two empty runs passing as equal.
        EXPECT_GT(lives[false][100].size(), 5u);
    };

    const auto shaped = [](engine::ParticleSystemShapeType shape, bool world) {
        return [shape, world](ParticleSystem& s) {
            s.shape().enabled = true;
            s.shape().shapeType = shape;
            s.main().simulationSpace = world ? engine::ParticleSystemSimulationSpace::World
                                             : engine::ParticleSystemSimulationSpace::Local;
            s.main().startSpeed = engine::MinMaxCurve(1.0f, 3.0f);
            // The shortest life is a little over three frames, so deaths mix with births
            // throughout the run.
            s.main().startLifetime = engine::MinMaxCurve(0.05f, 0.6f);
            s.main().startSize = engine::MinMaxCurve(0.1f, 0.4f);
            s.emission().rateOverTime = engine::MinMaxCurve(20.0f, 90.0f);
            // Each burst starts from 0.1 s with a 0.2 s interval, brings two to nine particles and
            // has an even chance of coming, so both its count and its chance take draws.
            s.emission().bursts = {{0.1f, engine::MinMaxCurve(2.0f, 9.0f), 0, 0.2f, 0.5f}};
            s.main().duration = 1.0f;
        };
    };
    struct Case {
        engine::ParticleSystemShapeType shape;
        bool world;
    };
    for (const Case& c : {Case{engine::ParticleSystemShapeType::Sphere, false},
                          Case{engine::ParticleSystemShapeType::Cone, true},
                          Case{engine::ParticleSystemShapeType::Hemisphere, true},
                          Case{engine::ParticleSystemShapeType::Circle, false}}) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        livesOf(shaped(c.shape, c.world));
    }

    // Fixed lives, with random looks, then one random value of the lives at a time.
    const auto fixedLives = [](ParticleSystem& s) {
        s.shape().enabled = true;
        s.shape().shapeType = engine::ParticleSystemShapeType::Sphere;
        s.main().startSpeed = engine::MinMaxCurve(1.0f, 3.0f);
        s.main().startSize = engine::MinMaxCurve(0.1f, 0.4f);
        s.main().startLifetime = 0.4f;
        s.main().duration = 0.7f;
        s.emission().rateOverTime = 30.0f;
        s.emission().bursts = {{0.1f, 4.0f, 0, 0.2f, 1.0f}};
    };
    struct RandomLife {
        const char* name;
        Setup change;
    };
    const RandomLife randomLives[] = {
        {"none", [](ParticleSystem&) {}},
        {"lifetime",
         [](ParticleSystem& s) { s.main().startLifetime = engine::MinMaxCurve(0.05f, 0.6f); }},
        {"delay", [](ParticleSystem& s) { s.main().startDelay = engine::MinMaxCurve(0.0f, 0.3f); }},
        {"rate",
         [](ParticleSystem& s) { s.emission().rateOverTime = engine::MinMaxCurve(20.0f, 90.0f); }},
        {"burst count",
         [](ParticleSystem& s) { s.emission().bursts[0].count = engine::MinMaxCurve(2.0f, 9.0f); }},
        {"burst chance", [](ParticleSystem& s) { s.emission().bursts[0].probability = 0.5f; }},
    };
    for (const RandomLife& life : randomLives) {
        SCOPED_TRACE(life.name);
        livesOf([&](ParticleSystem& s) {
            // Has to run first: the burst changes edit bursts[0], which exists once this has
            // filled the list.
            fixedLives(s);
            life.change(s);
        });
    }

    // Each generator is seeded, read once and seeded again, which tells what its next value will
    // be if nobody draws in between. The game's generator must still give that value after the
    // system has started, and the presentation one must have moved on.
    engine::Random::InitState(5);
    const float gameDraw = engine::Random::value();
    engine::Random::InitState(5);
    engine::PresentationRandom::InitState(5);
    const float presentationDraw = engine::PresentationRandom::value();
    engine::PresentationRandom::InitState(5);
    // Replaces the fixed seed that MakeSystem has just set, so the system has to draw its own.
    MakeSystem([](ParticleSystem& s) { s.SetUseAutoRandomSeed(true); });
    Step(2);
    EXPECT_EQ(engine::Random::value(), gameDraw);
    EXPECT_NE(engine::PresentationRandom::value(), presentationDraw);
}

TEST_F(ParticleSystemTest, BurstsComeInEveryCycle) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.main().duration = 1.0f;
        s.main().startLifetime = 10.0f;
        s.emission().rateOverTime = 0.0f;
        // Five particles at 0, 0.25 and 0.5 s of each cycle. With no rate and a ten second life,
        // the count is simply five times the bursts so far.
        s.emission().bursts = {{0.0f, 5.0f, 3, 0.25f, 1.0f}};
    });
    Step(1);
    EXPECT_EQ(system->particleCount(), 5);
    Step(16);  // 17/64 s: past the second burst at 0.25 s
    EXPECT_EQ(system->particleCount(), 10);
    // The third burst came at 0.5 s. The next cycle's first burst, due at exactly 1 s, is not
    // counted until the following frame.
    Step(47);  // one second
    EXPECT_EQ(system->particleCount(), 15);
    // At 2 s the second cycle has added its three bursts: 15 + 15.
    Step(64);
    EXPECT_EQ(system->particleCount(), 30);
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayStopAndAliveChecksWhenAsked) {
    ParticleSystem* parent = MakeSystem([](ParticleSystem& s) { s.main().playOnAwake = false; });
    ParticleSystem* child =
        MakeSystem([](ParticleSystem& s) { s.main().playOnAwake = false; }, parent->gameObject());
    EXPECT_FALSE(parent->IsAlive());
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    // The parent is already playing, yet the call still reaches the child.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    Step(4);
    parent->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    child->Play();
    EXPECT_FALSE(parent->IsAlive(false));
    // The child has no particles yet; playing is enough to make it alive.
    EXPECT_TRUE(parent->IsAlive(true));
    // The parent is stopped by now, but the pause is still passed down, so the child emits nothing
    // in the next four frames.
    parent->Pause();
    Step(4);
    EXPECT_TRUE(child->isPaused());
    EXPECT_EQ(child->particleCount(), 0);
    parent->Clear();
    parent->Stop();
    EXPECT_FALSE(parent->IsAlive(true));
}

TEST_F(ParticleSystemTest, ComesWithARendererForItsSortingOrder) {
    ParticleSystem* system = MakeSystem();
    // MakeSystem adds just the particle system, so a renderer found here came along with it.
    auto* renderer = system->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(dynamic_cast<engine::ParticleSystemRenderer*>(renderer), nullptr);
    renderer->SetSortingOrder(40);
    // Set through the base type and read through the derived one, so both lookups must find the
    // same component.
    EXPECT_EQ(system->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 40);
    // Deactivating stops and clears; activating plays it again.
    Step(4);
    system->gameObject()->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    system->gameObject()->SetActive(true);
    EXPECT_TRUE(system->isPlaying());
}

}  // namespace
