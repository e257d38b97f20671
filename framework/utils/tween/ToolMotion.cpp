/*
 * Builds two coroutines, a position shake and a timed value run, and offers them started or
 * unstarted. Settings are moved into the coroutine, so it does not depend on the caller's
 * arguments after the call. Registered shakes share one static map from key to routine and serial:
 * the entry is written when the shake is created, and the shake removes it when it finishes. The
 * map and the serial counter have no locking.
 */
#include "framework/utils/tween/ToolMotion.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/scene/Ref.h"
#include "framework/core/frame/MMonoCommon.h"

using engine::Routine;
using engine::Vector3;

namespace {

// The registered shakes by transform identity. Each entry carries a serial number so that a
// shake ending on its own frees its key only while the key is still its own.
struct ShakeEntry {
    Routine routine;
    std::uint64_t serial = 0;
};

std::unordered_map<int, ShakeEntry>& ShakeList() {
    static std::unordered_map<int, ShakeEntry> shakes;
    return shakes;
}

std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

// Example: shake 1 under key 7 is replaced by shake 2; a late Forget(7, 1) finds serial 2 and
// leaves the entry alone.
void Forget(int key, std::uint64_t serial) {
    auto& shakes = ShakeList();
    if (auto found = shakes.find(key); found != shakes.end() && found->second.serial == serial)
        shakes.erase(found);
}

float Delta() {
    return engine::Time::unscaledDeltaTime();
}

struct ShakeSettings {
    float duration;
    Vector3 shakeVec;
    float len;
    float shakePerSec;
    ToolMotion::Curve curve;
};

// `key` is set for the registered form; `serial` tells its entry.
Routine Shake(engine::Ref<engine::Transform> trans, ShakeSettings s, std::optional<int> key,
              std::uint64_t serial) {
    // The entry was registered before this step ran, so it must be freed here too.
    if (!trans) {
        if (key) Forget(*key, serial);
        co_return;
    }
    const Vector3 rest = trans->localPosition();
    float elapsed = 0.0f;
    float countdown = 0.0f;
    // At 10 shakes per second this is 0.1 s; at 0 it is infinite, so the countdown does not run
    // out and the first offset holds.
    const float interval = 1.0f / s.shakePerSec;
    while (elapsed < s.duration && trans) {
        // Frame time comes off the countdown just on frames that do not move: with 0.1 s and
        // frames of 0.04 s, a move on frame 1 is followed by one on frame 5.
        if (countdown > 0.0f) {
            countdown -= Delta();
        } else {
            countdown = interval;
            const Vector3 d{engine::Random::Range(-s.shakeVec.x, s.shakeVec.x),
                            engine::Random::Range(-s.shakeVec.y, s.shakeVec.y),
                            engine::Random::Range(-s.shakeVec.z, s.shakeVec.z)};
            float f = elapsed / s.duration;
            if (s.curve) f = s.curve->Evaluate(f);
            // Offsets are taken from rest, not from the current position, so they do not add up.
            // With len 0.5 and a quarter of the time gone, the offset is 0.75 * 0.5 = 0.375 long.
            trans->SetLocalPosition(rest + d.normalized() * ((1.0f - f) * s.len));
        }
        elapsed += Delta();
        co_await engine::NextFrame{};
        elapsed = std::min(s.duration, elapsed);
    }
    // A duration of 0 or less skips the loop and comes straight here; a destroyed transform is
    // left untouched, but its key is still freed below.
    if (elapsed >= s.duration && trans) trans->SetLocalPosition(rest);
    if (key) Forget(*key, serial);
}

struct RunSettings {
    float from;
    float to;
    std::function<void(float)> onChange;
    float duration;
    ToolMotion::Curve curve;
    std::function<void()> onEnd;
    float delay;
    std::function<void()> onStart;
};

void Report(const RunSettings& r, float t) {
    if (!r.onChange) return;
    // The curve is applied before the clamp, so a curve value of 1.2 is cut to the end value.
    if (r.curve) t = r.curve->Evaluate(t);
    r.onChange(r.from + (r.to - r.from) * std::clamp(t, 0.0f, 1.0f));
}

Routine Run(RunSettings r) {
    while (r.delay > 0.0f) {
        r.delay -= Delta();
        co_await engine::NextFrame{};
    }
    if (r.onStart) r.onStart();
    float elapsed = 0.0f;
    co_await engine::NextFrame{};
    // The fallback avoids a division by zero; the loop does not run in that case.
    const float factor = r.duration > 0.0f ? 1.0f / r.duration : 0.0001f;
    while (elapsed < r.duration) {
        elapsed += Delta();
        Report(r, elapsed * factor);
        co_await engine::NextFrame{};
    }
    // With a duration of 1 and frames of 0.4 s, t is 0.4, 0.8, 1.2 and then 1 here, so without a
    // curve the end value is reported twice, one frame apart.
    Report(r, 1.0f);
    if (r.onEnd) r.onEnd();
}

MMonoCommon* Host() {
    MMonoCommon* host = MMonoCommon::instance();
    if (!host) engine::Debug::LogError("ToolMotion: no routine host to run on");
    return host;
}

}  // namespace

void ToolMotion::shakeAbs(engine::Transform* trans, float duration, Vector3 shakeVec, float len,
                          float shakePerSec, Curve curve) {
    if (!trans) return;
    MMonoCommon* host = Host();
    if (!host) return;
    const int key = trans->GetInstanceID();
    auto& shakes = ShakeList();
    if (auto running = shakes.find(key); running != shakes.end()) {
        host->endCo(running->second.routine);
    }
    const std::uint64_t serial = NextSerial();
    Routine routine = Shake(engine::Ref<engine::Transform>(trans),
                            {duration, shakeVec, len, shakePerSec, std::move(curve)}, key, serial);
    // Registered before the start, so that a shake ending during startCo would find its entry to
    // remove. The assignment also replaces the entry of the shake just ended.
    shakes[key] = ShakeEntry{routine, serial};
    host->startCo(routine);
}

Routine ToolMotion::coShakeAbs(int id, engine::Transform* trans, float duration, Vector3 shakeVec,
                               float len, float shakePerSec, Curve curve) {
    const std::uint64_t serial = NextSerial();
    Routine routine = Shake(engine::Ref<engine::Transform>(trans),
                            {duration, shakeVec, len, shakePerSec, std::move(curve)}, id, serial);
    // The key is taken now, before the routine is started. isShaking and shakeAbs find this shake
    // just when id equals the transform's instance identity.
    ShakeList()[id] = ShakeEntry{routine, serial};
    return routine;
}

Routine ToolMotion::doShake(engine::Transform* trans, float duration, Vector3 shakeVec, float len,
                            float shakePerSec, Curve curve) {
    // Without a key this shake is invisible to isShaking and is not stopped by shakeAbs.
    return Shake(engine::Ref<engine::Transform>(trans),
                 {duration, shakeVec, len, shakePerSec, std::move(curve)}, std::nullopt, 0);
}

bool ToolMotion::isShaking(const engine::Transform* trans) {
    return trans && ShakeList().contains(trans->GetInstanceID());
}

Routine ToolMotion::fromTo(float from, float to, std::function<void(float)> onChange,
                           float duration, Curve curve, std::function<void()> onEnd, float delay,
                           std::function<void()> onstart) {
    Routine routine = coFromTo(from, to, std::move(onChange), duration, std::move(curve),
                               std::move(onEnd), delay, std::move(onstart));
    // Without a host the routine is still returned, unstarted.
    if (MMonoCommon* host = Host()) host->startCo(routine);
    return routine;
}

Routine ToolMotion::fromTo_raw(float from, float to, std::function<void(float)> onChange,
                               float duration, Curve curve, std::function<void()> onEnd,
                               float delay) {
    return coFromTo(from, to, std::move(onChange), duration, std::move(curve), std::move(onEnd),
                    delay, nullptr);
}

Routine ToolMotion::coFromTo(float from, float to, std::function<void(float)> onChange,
                             float duration, Curve curve, std::function<void()> onEnd, float delay,
                             std::function<void()> onStart) {
    return Run({from, to, std::move(onChange), duration, std::move(curve), std::move(onEnd), delay,
                std::move(onStart)});
}
