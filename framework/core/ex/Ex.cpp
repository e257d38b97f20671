/*
 * Offers small helpers for logging, vector math, rounding, random numbers and loops, nearly all
 * without state. The exception is one process-wide table of time stamps, which the cooldown locks
 * and the time marks share under bare names. A lock and a mark of the same name therefore
 * overwrite each other.
 */
#include "framework/core/ex/Ex.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Stamps of the cooldown locks and time marks, in real seconds since start-up. Doubles: a float
// stamp is 0.25 s coarse after a month of running, longer than many cooldowns.
std::unordered_map<std::string, double>& LockList() {
    // Allocated once and not freed, so the table can still be used while other static objects are
    // being destroyed at exit.
    static auto* list = [] {
        auto* made = new std::unordered_map<std::string, double>();
        made->reserve(16);
        return made;
    }();
    return *list;
}

// A name never stamped counts as stamped an hour before start-up.
constexpr double kNeverStamped = -3600.0;

struct Turn {
    double c;
    double s;
};

// Converts degrees to radians; the rotations then multiply in double and narrow once, at the end.
Turn TurnOf(float degrees) {
    const float radians = degrees * 0.017453292f;
    return {std::cos(static_cast<double>(radians)), std::sin(static_cast<double>(radians))};
}

float Narrow(double value) {
    return static_cast<float>(value);
}

}  // namespace

void Ex::log(const engine::TextArg& msg, engine::Color, std::string_view) {
    engine::Debug::Log(msg.ToText());
}

void Ex::logError(const engine::TextArg& msg, engine::Color, std::string_view) {
    engine::Debug::LogError(msg.ToText());
}

Vector3 Ex::mirror(Vector3 v, bool bX, bool bY, bool bZ) {
    return {bX ? -v.x : v.x, bY ? -v.y : v.y, bZ ? -v.z : v.z};
}

// A positive angle turns x towards y: (1, 0) by 90 gives (0, 1), up to rounding.
Vector2 Ex::rotate(Vector2 v, float a) {
    const Turn t = TurnOf(a);
    const double x = v.x, y = v.y;
    return {Narrow(t.c * x - t.s * y), Narrow(t.c * y + t.s * x)};
}

Vector3 Ex::rotateZ(Vector3 v, float a) {
    const Turn t = TurnOf(a);
    const double x = v.x, y = v.y;
    return {Narrow(t.c * x - t.s * y), Narrow(t.c * y + t.s * x), v.z};
}

// Turns x towards z: (1, 0, 0) by 90 gives about (0, 0, 1).
Vector3 Ex::rotateY(Vector3 v, float a) {
    const Turn t = TurnOf(a);
    const double x = v.x, z = v.z;
    return {Narrow(t.c * x - t.s * z), v.y, Narrow(t.c * z + t.s * x)};
}

// Turns z towards y: (0, 0, 1) by 90 gives about (0, 1, 0).
Vector3 Ex::rotateX(Vector3 v, float a) {
    const Turn t = TurnOf(a);
    const double y = v.y, z = v.z;
    return {v.x, Narrow(t.c * y + t.s * z), Narrow(t.c * z - t.s * y)};
}

// Height is ignored. (1, 5, 2) flattens to (1, 0, 2), about 63 degrees from right, so the sign of
// z decides and the result is forward. Exactly 45 or 135 degrees is also settled by z.
Vector3 Ex::toDir4(Vector3 dir) {
    const float angle = Vector3::Angle(Vector3(dir.x, 0.0f, dir.z), Vector3::right);
    if (angle < 45.0f) return Vector3::right;
    if (angle > 135.0f) return Vector3::left;
    return dir.z > 0.0f ? Vector3::forward : Vector3::back;
}

// The Möller–Trumbore test of a ray against one triangle, accepting both faces. hit is written
// before the last check, so it is meaningful only when the result is true.
bool Ex::rayCast(Vector3 castPos, Vector3 dir, Vector3 p1, Vector3 p2, Vector3 p3, Vector3& hit) {
    const float epsilon = Mathf::Epsilon;
    const Vector3 e1 = p2 - p1;
    const Vector3 e2 = p3 - p1;
    const Vector3 pv = Vector3::Cross(dir, e2);
    const float det = Vector3::Dot(e1, pv);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area; dividing by it would be meaningless.
    if (det > -epsilon && det < epsilon) return false;
    const float inv = 1.0f / det;
    const Vector3 tv = castPos - p1;
    const float u = Vector3::Dot(tv, pv) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 qv = Vector3::Cross(tv, e1);
    const float v = Vector3::Dot(dir, qv) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    hit = p1 + u * e1 + v * e2;
    // The distance along dir must be positive: a triangle behind castPos is no hit.
    return Vector3::Dot(e2, qv) * inv > epsilon;
}

// Asking also takes the lock: a false result stamps the name. With 2 seconds, calls at 10, 11 and
// 12 give false, true, false. With forceRestTime the blocked call at 11 restarts the wait, so the
// call at 12 is blocked too.
bool Ex::isLocked(const std::string& lockName, float lockSeconds, bool forceRestTime) {
    auto& list = LockList();
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    const auto found = list.find(lockName);
    // A stamp later than now was made before the clock began again (a new run of the engine in
    // the same process): it counts as never made.
    const double last = found == list.end() || found->second > now ? kNeverStamped : found->second;
    if (lockSeconds > now - last) {
        if (forceRestTime) list[lockName] = now;
        return true;
    }
    list[lockName] = now;
    return false;
}

void Ex::timeMark(const std::string& markName) {
    LockList()[markName] = engine::Time::realtimeSinceStartupAsDouble();
}

// Releases the locks as well as the marks.
void Ex::ForgetStamps() {
    LockList().clear();
}

// The mark stays, so several costs can be read from one mark. An unknown name is measured from
// start-up.
void Ex::timeCost(const std::string& markName) {
    const auto& list = LockList();
    const auto found = list.find(markName);
    const double mark = found == list.end() ? 0.0 : found->second;
    const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - mark;
    engine::Debug::Log(engine::TextFormat::Format("{0} cost : {1:#0.00000000}", markName, elapsed));
}

int Ex::round(float val) {
    return Mathf::RoundToInt(val);
}
int Ex::ceil(float val) {
    return Mathf::CeilToInt(val);
}
int Ex::floor(float val) {
    return Mathf::FloorToInt(val);
}
float Ex::floorF(float val) {
    return Mathf::Floor(val);
}

float Ex::rand(float val) {
    return engine::Random::Range(-val, val);
}
float Ex::rand(float val, float valMax) {
    return engine::Random::Range(val, valMax);
}
int Ex::rand(int val) {
    return engine::Random::Range(-val, val);
}
int Ex::rand(int val, int valMax) {
    return engine::Random::Range(val, valMax);
}

int Ex::abs(int val) {
    // The negation of the lowest int would overflow; it has no positive counterpart anyway.
    if (val == std::numeric_limits<int>::min()) {
        engine::Debug::LogError("Ex.abs: " + std::to_string(val) + " has no positive int");
        return std::numeric_limits<int>::max();
    }
    return val < 0 ? -val : val;
}

// Truncation goes towards zero, so the sign is kept: -1.25 gives -0.25.
float Ex::frac(float val) {
    return val - std::trunc(val);
}
double Ex::frac(double val) {
    return val - std::trunc(val);
}

void Ex::loop(int loopTimes, const std::function<void(int)>& action) {
    loop(loopTimes, 0, action);
}

// loopTimes is the end index, not a count: loop(5, 2, action) calls the action with 2, 3 and 4. A
// start at or past the end calls nothing.
void Ex::loop(int loopTimes, int startIndex, const std::function<void(int)>& action) {
    if (!action) {
        engine::Debug::LogError("Ex.loop: the action is null");
        return;
    }
    for (int i = startIndex; i < loopTimes; ++i) action(i);
}

// 3 gives 8, and 31 gives the sign bit, a negative int. From 32 up the result is 0, while negative
// values wrap by their low five bits, so -1 acts like 31.
int Ex::BitOf(std::int64_t value) {
    if (value >= 32) return 0;
    return static_cast<int>(1u << (static_cast<std::uint64_t>(value) & 31u));
}
