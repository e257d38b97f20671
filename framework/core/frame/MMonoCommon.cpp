/*
 * Runs routines on a component made on demand and tracks the keyed ones by key, id and routine.
 * coFunc stops the key's old routine, takes a fresh id, records the entry and starts the new
 * routine; when its function is done, PollBody calls forget, which erases the key if the id still
 * matches. Loading the program also installs the starter through which Ex reaches this host.
 */
#include "framework/core/frame/MMonoCommon.h"

#include <vector>

#include "engine/reflect/Reflect.h"
#include "framework/core/ex/RoutineHost.h"
#include "framework/core/stage/ToolInterface.h"

CF_REFLECT(MMonoCommon);

struct MMonoCommon::KeyTable {
    struct Entry {
        std::uint64_t id = 0;  // tells a newer routine under the same key from an older one
        engine::Routine routine;
    };
    engine::OrderedMap<std::string, Entry> entries;
    std::uint64_t nextId = 1;

    // Example: routine 1 under "a" is replaced by routine 2. Should the older body still reach its
    // end, it finds id 2 in the entry and leaves it alone.
    void ForgetIfMine(const std::string& key, std::uint64_t id) {
        const Entry* entry = entries.Find(key);
        if (entry && entry->id == id) entries.Erase(key);
    }
};

namespace {

// The body of a polling routine; `forget` holds the key table weakly and nothing else of the
// host, which may be gone when the routine ends.
engine::Routine PollBody(std::function<bool()> func, float inv, std::function<void()> forget) {
    // The parameters are taken by value so that they live in the coroutine frame across the waits.
    // Only a true result leads to forget; a routine stopped while waiting never gets there, so its
    // key stays.
    while (!func()) {
        if (inv < 0.0f)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitForSeconds{inv};
    }
    forget();
}

// Ex's host-run routines start on the static stage's host, as instance() finds it at the call.
bool StartOnStaticHost(engine::Routine routine) {
    MMonoCommon* host = MMonoCommon::instance();
    if (!host) return false;
    host->startCoroutine(std::move(routine));
    return true;
}

// The variable exists for its initialiser: the comma expression calls Install during start-up and
// then yields true.
[[maybe_unused]] const bool kExHostInstalled = (ExRoutineHost::Install(&StartOnStaticHost), true);

}  // namespace

MMonoCommon::MMonoCommon() : _coFuncList(std::make_shared<KeyTable>()) {}

MMonoCommon::~MMonoCommon() = default;

MMonoCommon* MMonoCommon::instance() {
    return ToolInterface::GetGlobleMoudleHandler<MMonoCommon>();
}

void MMonoCommon::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    Obj()->SetActive(true);
}

void MMonoCommon::Destory() {
    ModuleHandlerBase::Destory();
    // Tests the member instead of calling Obj(), which would create an object just to destroy it.
    if (_monoObj) engine::Object::Destroy(_monoObj.get());
}

engine::GameObject* MMonoCommon::Obj() {
    if (!_monoObj)
        _monoObj = engine::Ref<engine::GameObject>(engine::GameObject::Create("monoObj"));
    return _monoObj.get();
}

MonoFrameFuc* MMonoCommon::monoCore() {
    if (!_monoCore) _monoCore = engine::Ref<MonoFrameFuc>(Obj()->AddComponent<MonoFrameFuc>());
    return _monoCore.get();
}

engine::Coroutine MMonoCommon::startCoroutine(engine::Routine routine) {
    // Fetched before the activity test, since this call makes the object and component if they are
    // not there yet.
    MonoFrameFuc* host = monoCore();
    if (!host->gameObject()->activeInHierarchy()) return {};
    return host->StartCoroutine(std::move(routine));
}

void MMonoCommon::stopCo(const engine::Coroutine& handle) {
    monoCore()->StopCoroutine(handle);
}

void MMonoCommon::endCo(const engine::Routine& routine) {
    monoCore()->StopCoroutine(routine);
}

void MMonoCommon::stopAllCo() {
    monoCore()->StopAllCoroutines();
}

engine::Routine MMonoCommon::Poll(const std::string& key, std::uint64_t id,
                                  std::function<bool()> func, float inv) {
    // The table stores routines and each routine holds its forget function, so a shared pointer
    // here would close an ownership ring. The key is captured by copy because the caller's string
    // may be gone when the routine ends.
    std::weak_ptr<KeyTable> table = _coFuncList;
    std::function<void()> forget = [table, key, id] {
        if (const std::shared_ptr<KeyTable> keys = table.lock()) keys->ForgetIfMine(key, id);
    };
    return PollBody(std::move(func), inv, std::move(forget));
}

void MMonoCommon::coFunc(const std::string& key, std::function<bool()> func, float inv) {
    coFuncStop(key);
    const std::uint64_t id = _coFuncList->nextId++;
    engine::Routine routine = Poll(key, id, std::move(func), inv);
    // In the table before it starts: a function that is done at once takes its key out again.
    _coFuncList->entries.InsertOrAssign(key, KeyTable::Entry{id, routine});
    monoCore()->StartCoroutine(routine);
}

engine::Routine MMonoCommon::coFuncRun(const std::string& key, std::function<bool()> func,
                                       float inv) {
    // This id is never entered in the table, so the routine's end cannot erase a key that coFunc
    // registered.
    return Poll(key, _coFuncList->nextId++, std::move(func), inv);
}

void MMonoCommon::coFuncStop(const std::string& key) {
    if (const KeyTable::Entry* entry = _coFuncList->entries.Find(key)) {
        // Uses the member, not monoCore(), so that a stop never creates the host.
        if (_monoCore) _monoCore->StopCoroutine(entry->routine);
    }
}

void MMonoCommon::coFuncStop_KeyMatch(std::string_view text) {
    std::vector<std::pair<std::string, KeyTable::Entry>> matching;
    // Matches are copied out first because erasing would disturb the iteration. The text "ab"
    // matches "tab1", and an empty text matches every key.
    for (const auto& entry : _coFuncList->entries) {
        if (entry.first.find(text) != std::string::npos) matching.push_back(entry);
    }
    for (const auto& [key, entry] : matching) {
        _coFuncList->entries.Erase(key);
        if (_monoCore) _monoCore->StopCoroutine(entry.routine);
    }
}

void MMonoCommon::reset() {
    // The id counter keeps running, so a routine from before the reset cannot remove a key given
    // out afterwards.
    _coFuncList->entries.clear();
}

bool MMonoCommon::HasKey(const std::string& key) const {
    return _coFuncList->entries.Contains(key);
}
