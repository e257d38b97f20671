#pragma once
// The framework's general helpers, in extension style: logging wrappers, vector component
// setters and rotations, a ray-triangle test, a per-name cooldown lock with time marks, numeric
// wrappers, counted loops, reads with a default, enumeration names and bit masks, and the short
// colour and time texts of the screens.
//
// Ex sits in the core layer because the core (the save container, the reflection copies) logs
// through it; it uses nothing above the engine. Its delayed calls that are given no component
// run on the core's routine host (MMonoCommon), reached through ExRoutineHost (RoutineHost.h).
//
// Randomness comes from engine::Random, real time from engine::Time::realtimeSinceStartup().

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Enums.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/text/TextArg.h"
#include "engine/text/TextFormat.h"
#include "framework/core/ex/ExConversion.h"
#include "framework/core/ex/SyncView.h"

// Anything with a ToString() member (records, fields) can be logged as its text.
template <typename T>
concept ExHasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

struct Ex {
    // ---- Logging and assertions -------------------------------------------------------------
    // The colour and the prefix are accepted for the callers' sake and change nothing: the line
    // is the message alone.
    static void log(const engine::TextArg& msg, engine::Color color = {},
                    std::string_view preMsg = {});
    static void logError(const engine::TextArg& msg, engine::Color color = {},
                         std::string_view preMsg = {});
    template <ExHasToString T>
    static void log(const T& msg, engine::Color color = {}, std::string_view preMsg = {}) {
        log(engine::TextArg(msg.ToString()), color, preMsg);
    }
    template <ExHasToString T>
    static void logError(const T& msg, engine::Color color = {}, std::string_view preMsg = {}) {
        logError(engine::TextArg(msg.ToString()), color, preMsg);
    }

    // Assertions that check nothing, kept so that calls written against them still compile. The
    // name is parenthesised because <cassert> defines `assert` as a macro: call them as
    // (Ex::assert)(...).
    static void(assert)(bool, std::string_view) {}
    template <typename T>
    static void(assert)(const T&, std::string_view) {}

    // ---- Vectors (each returns a new vector) --------------------------------------------------
    static engine::Vector3 xySet(engine::Vector3 v, float _x, float _y) { return {_x, _y, v.z}; }
    static engine::Vector3 xSet(engine::Vector3 v, float _x) { return {_x, v.y, v.z}; }
    static engine::Vector3 ySet(engine::Vector3 v, float _y) { return {v.x, _y, v.z}; }
    static engine::Vector3 zSet(engine::Vector3 v, float _z) { return {v.x, v.y, _z}; }
    static engine::Vector3 to3d(engine::Vector2 vec) { return {vec.x, vec.y, 0.0f}; }
    static engine::Vector3 mirror(engine::Vector3 v, bool bX, bool bY, bool bZ);
    // Rotations by `a` degrees. The angle in radians is formed in single precision; cosine,
    // sine and the sums are taken in double precision, then narrowed.
    static engine::Vector2 rotate(engine::Vector2 v, float a);
    static engine::Vector3 rotateZ(engine::Vector3 v, float a);
    static engine::Vector3 rotateY(engine::Vector3 v, float a);
    static engine::Vector3 rotateX(engine::Vector3 v, float a);
    // The horizontal axis direction (±x or ±z) nearest to `dir` seen from above; y never counts.
    static engine::Vector3 toDir4(engine::Vector3 dir);
    // Moller-Trumbore: true when the ray from castPos along dir hits the triangle in front of
    // its start. `hit` is written once the hit point lies inside the triangle, even when the
    // triangle then turns out to lie behind the start.
    static bool rayCast(engine::Vector3 castPos, engine::Vector3 dir, engine::Vector3 p1,
                        engine::Vector3 p2, engine::Vector3 p3, engine::Vector3& hit);

    // ---- Cooldown lock and time marks (one table shared by both, real time) -------------------
    // True while `lockName` cools down: less than lockSeconds since its stamp (a name never
    // stamped counts as stamped at -3600 s, and so does a stamp later than now, left from before
    // the engine's clock began again). Unlocked calls stamp the name with now; locked ones only
    // when forceRestTime is set.
    static bool isLocked(const std::string& lockName, float lockSeconds, bool forceRestTime);
    static void timeMark(const std::string& markName);
    // Logs "<markName> cost : <seconds since the mark, 8 decimals>" (since 0 without a mark).
    static void timeCost(const std::string& markName);
    // Forgets every stamp and mark: a new run of the game in the same process starts cooled down.
    static void ForgetStamps();

    // ---- Numbers ------------------------------------------------------------------------------
    static int round(float val);  // halves to the even neighbour
    static int ceil(float val);
    static int floor(float val);
    static float floorF(float val);
    static float max(float val, float checkVal) { return val > checkVal ? val : checkVal; }
    static int max(int val, int checkVal) { return val > checkVal ? val : checkVal; }
    static float min(float val, float checkVal) { return val < checkVal ? val : checkVal; }
    static int min(int val, int checkVal) { return val < checkVal ? val : checkVal; }
    static float rand(float val);                // in [-val, val], both ends possible
    static float rand(float val, float valMax);  // in [val, valMax], both ends possible
    static int rand(int val);                    // in [-val, val)
    static int rand(int val, int valMax);        // in [val, valMax)
    static float abs(float val) { return val < 0.0f ? -val : val; }
    static int abs(int val);
    // val minus its integer part truncated toward zero: it keeps the sign of val.
    static float frac(float val);
    static double frac(double val);

    // ---- Loops, reads with a default, enumerations --------------------------------------------
    static void loop(int loopTimes, const std::function<void(int)>& action);
    static void loop(int loopTimes, int startIndex, const std::function<void(int)>& action);

    // A typed dictionary: the value under `key`, or defVal when the key is missing (or the
    // dictionary absent, for the pointer form).
    template <typename Map>
    static typename Map::mapped_type getVal(const Map& dict, const typename Map::key_type& key,
                                            const typename Map::mapped_type& defVal) {
        const auto found = dict.find(key);
        return found == dict.end() ? defVal : found->second;
    }
    template <typename Map>
    static typename Map::mapped_type getVal(const Map* dict, const typename Map::key_type& key,
                                            const typename Map::mapped_type& defVal) {
        return dict ? getVal(*dict, key, defVal) : defVal;
    }

    // An untyped dictionary (values held as std::any): the value when it is a T; otherwise, with
    // tryCast, the value converted to T when it is of a basic kind (ExConversion); defVal when
    // the dictionary is absent, the key missing or the conversion fails.
    template <typename T, typename Map>
    requires std::is_same_v<typename Map::mapped_type, std::any>
    static T getVal(const Map* dict, const typename Map::key_type& key, const T& defVal,
                    bool tryCast) {
        if (!dict) return defVal;
        const auto found = dict->find(key);
        const std::any value = found == dict->end() ? std::any() : found->second;
        if (const T* exact = std::any_cast<T>(&value)) return *exact;
        if (!tryCast) return defVal;
        return ExConversion::To<T>(value).value_or(defVal);
    }
    template <typename T, typename Map>
    requires std::is_same_v<typename Map::mapped_type, std::any>
    static T getVal(const Map& dict, const typename Map::key_type& key, const T& defVal,
                    bool tryCast) {
        return getVal<T>(&dict, key, defVal, tryCast);
    }

    // An array of untyped values: defVal outside the array, else the element as a T (always
    // converted when it is of another basic kind).
    template <typename T>
    static T getVal(const std::vector<std::any>& list, int index, const T& defVal) {
        if (index < 0 || index >= static_cast<int>(list.size())) return defVal;
        const std::any& value = list[static_cast<std::size_t>(index)];
        if (const T* exact = std::any_cast<T>(&value)) return *exact;
        return ExConversion::To<T>(value).value_or(defVal);
    }

    // The member of E named exactly `str`; otherwise logs "can't cast <str> to <E> <errorMsg>"
    // and returns E's zero value. E is an enumeration described with BOOST_DESCRIBE_ENUM.
    template <typename E>
    requires std::is_enum_v<E>
    static E toEnum(std::string_view str, std::string_view errorMsg) {
        if (const std::optional<E> value = engine::Enums::Parse<E>(str)) return *value;
        engine::Debug::Log(engine::TextFormat::Format("can't cast {0} to {1} {2}", str,
                                                      engine::TypeOf<E>().fullName(), errorMsg));
        return E{};
    }

    // 1 << v for an enumeration value v below 32 (only its low five bits count), else 0.
    template <typename E>
    requires std::is_enum_v<E>
    static int toBit(E e) { return BitOf(static_cast<std::int64_t>(e)); }

    // A view of `table` whose every operation holds one lock (see SyncView).
    template <typename Map>
    static SyncView<Map> sync(Map& table) {
        return SyncView<Map>(table);
    }

    // ---- Time texts ---------------------------------------------------------------------------
    // A countdown from a duration in days: "HH:MM:SS" with the total hours (at least two digits,
    // may pass 24), or "MM:SS" when there is less than an hour. A negative duration reads as 0.
    static std::string getCountDownTimeFromDays(float days);
    // "H:MM:SS" from an hour on, else "MM:SS". A negative duration reads as 0.
    static std::string getTimeStrFromSeconds(std::int64_t seconds);

    // ---- Colour texts -------------------------------------------------------------------------
    // "rrggbbaa", lower case: each channel times 255, truncated toward zero, clamped to 0-255.
    static std::string codeStr(engine::Color color);
    // "RRGGBB", upper case: each channel times 255, rounded half to even, clamped to 0-255.
    static std::string colorToStr(engine::Color color);
    // The colour an HTML colour text names ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour
    // name); white, with an error line, for a text that is none.
    static engine::Color strColor(std::string_view str);

    // ---- Delayed calls and waits --------------------------------------------------------------
    // Routines that call an action later. Those given a component run on it and stop, without
    // calling, when its object is deactivated or destroyed first (not when only the component is
    // switched off); the others run on the routine host (MMonoCommon), which starts nothing
    // while its object is inactive. Each returns the routine it built (empty when none started).
    //
    // After delayTime seconds of scaled game time, on obj; nothing (an empty routine) when obj's
    // object is not active in the hierarchy. An empty action is skipped.
    static engine::Routine delayCall(const engine::Ref<engine::MonoBehaviour>& obj, float delayTime,
                                     std::function<void()> func);
    static engine::Routine coDelayCall(float delayTime, std::function<void()> func);
    // The same after delayTime seconds of real time, whatever the time scale; the action must be
    // set (an error line otherwise, when it is due).
    static engine::Routine fixedDelayCall(const engine::Ref<engine::MonoBehaviour>& obj,
                                          float delayTime, std::function<void()> func);
    static engine::Routine coFixedDelayCall(float delayTime, std::function<void()> func);
    // A real-time countdown stepped frame by frame on the host: while the remaining delay is
    // above 0, take off the last frame's real duration and wait a frame; then call. So a delay
    // of 0 or less calls at once, inside this call; the first subtraction is the delta of the
    // frame before the start.
    static engine::Routine delayCallAbs(float delay, std::function<void()> func);
    static engine::Routine coDelayCallAbs(float delay, std::function<void()> func);
    // The same countdown without an action, to be waited on from another routine.
    static engine::Routine waitAbs(float wait);
    // Tests condition(val) every frame, the first time at once; when it holds, calls the action
    // (which must be set) and ends.
    template <typename T>
    static engine::Routine delayCallWhile(T val, std::function<bool(const T&)> condition,
                                          std::function<void()> func) {
        while (!condition(val)) co_await engine::NextFrame{};
        CallRequired(func, "delayCallWhile");
    }
    // delayCallWhile on the routine host.
    template <typename T>
    static void delayDoWhile(T val, std::function<bool(const T&)> condition,
                             std::function<void()> func) {
        StartOnHost(delayCallWhile<T>(std::move(val), std::move(condition), std::move(func)),
                    "delayDoWhile");
    }
    // Endless: every frame a white line from src one unit up and a yellow one from src to dest,
    // each for that frame (engine::Debug::DrawLine). It ends only when its host stops it.
    static engine::Routine debugLine(engine::Vector3 src, engine::Vector3 dest);

private:
    static int BitOf(std::int64_t value);
    // Starts the routine on the routine host; an error line naming `caller` without a host.
    static void StartOnHost(engine::Routine routine, const char* caller);
    static void CallRequired(const std::function<void()>& func, const char* caller);
};
