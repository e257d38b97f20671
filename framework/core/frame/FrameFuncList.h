#pragma once
// Lists of frame functions: callbacks called once per pass until they report that they are done
// (return true). A function that throws is removed and its exception logged, so one faulty job
// cannot stop the others.
//
// FramefuncManager is passed once per frame (Update), FastFrameManager once per fixed step
// (FixedUpdate), NamedFramefuncManager keeps a name with each function. Add may be called from
// any thread; it takes the list's lock, and so do the passes while they copy and prune the list
// (never while a function runs, so a function may Add). Passes run on the main thread.
//
// A pass of FramefuncManager and FastFrameManager calls a snapshot of the list in registration
// order (functions added during the pass start with the next pass), then removes the finished
// and failed ones. The same function may be registered twice; it is then called twice a pass.
// A pass of NamedFramefuncManager walks the list from the last entry to the first; a finished
// entry logs "...................actionList[i].funcname:" and its name to the error log.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

using FrameFunc = std::function<bool()>;

// One list with its lock; the static managers below each own one.
class FrameFuncList {
public:
    void Add(FrameFunc func);
    void RunPass();
    void Clear();
    std::size_t size();

private:
    struct Entry {
        std::uint64_t id;
        FrameFunc func;
    };

    std::mutex lock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
};

struct FramefuncManager {
    static void Add(FrameFunc func);
    static void Update();
    // Drops every function (at shutdown, and between tests).
    static void Clear();
    static std::size_t Count();
};

struct FastFrameManager {
    static void Add(FrameFunc func);
    static void FixedUpdate();
    static void Clear();
    static std::size_t Count();
};

struct NamedFramefuncManager {
    struct NamedFunc {
        std::string funcname;
        FrameFunc framefun;
    };

    static void Add(std::string funname, FrameFunc framefunc);
    static void Update();
    static void Clear();
    static std::size_t Count();
};
