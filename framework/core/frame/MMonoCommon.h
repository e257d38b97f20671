#pragma once
// The routine host: runs engine routines for code that is not itself a scene component (the
// fight loop, delayed calls, motion helpers), on a host component of a hidden scene object,
// "monoObj", that survives scene loads. Routines resume at the routine step of the frame.
//
// Keyed polling routines (coFunc): a function called at once, then, while it returns false,
// again after every frame (a negative interval) or every `inv` scaled seconds (an interval of 0
// waits for the next frame). When it returns true the routine ends and takes its key out of the
// table, unless the key has since been given to a newer routine. A new routine under a key in
// use stops the old one first.
//
// A module handler of the static stage in the game; the hidden object lives for the whole run.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/frame/MonoFrameFuc.h"
#include "framework/core/stage/ModuleHandlerBase.h"

class MMonoCommon : public ModuleHandlerBase {
public:
    MMonoCommon();
    ~MMonoCommon() override;

    // The static stage's routine host, or null.
    static MMonoCommon* instance();

    // Makes the hidden object if needed and activates it.
    void Initialize(StageBase* stage) override;
    void Start() override {}
    // Forgets the stage and destroys the hidden object (its routines stop with it).
    void Destory() override;

    // The hidden object and its host component, each made on first use.
    engine::GameObject* Obj();
    MonoFrameFuc* monoCore();

    // Starts the routine on the host component while its object is active in the hierarchy;
    // otherwise starts nothing and returns an empty handle.
    engine::Coroutine startCoroutine(engine::Routine routine);
    void startCo(engine::Routine routine) { startCoroutine(std::move(routine)); }
    void stopCo(const engine::Coroutine& handle);
    void endCo(const engine::Routine& routine);
    void stopAllCo();

    // Starts a keyed polling routine; the first call of `func` happens inside this call.
    void coFunc(const std::string& key, std::function<bool()> func, float inv);
    // The polling routine, not started and not in the table.
    engine::Routine coFuncRun(const std::string& key, std::function<bool()> func, float inv);
    // Stops the routine under `key`, if any; the key stays in the table.
    void coFuncStop(const std::string& key);
    // Stops and forgets every keyed routine whose key contains `text`.
    void coFuncStop_KeyMatch(std::string_view text);
    // Empties the key table; the routines keep running.
    void reset();

    bool HasKey(const std::string& key) const;

private:
    struct KeyTable;

    engine::Routine Poll(const std::string& key, std::uint64_t id, std::function<bool()> func,
                         float inv);

    engine::Ref<engine::GameObject> _monoObj;
    engine::Ref<MonoFrameFuc> _monoCore;
    // Shared with the polling routines, which may outlive this object by a frame.
    std::shared_ptr<KeyTable> _coFuncList;

public:
    BOOST_DESCRIBE_CLASS(MMonoCommon, (ModuleHandlerBase), (), (), ())
};
