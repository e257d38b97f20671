#pragma once
// A logic stream: a piece of game flow written as an object with life-cycle hooks and a done
// flag, run by LogicStreamMgr. A stream class derives from LogicStreamBase, has a constructor
// without arguments and is described for reflection, which creates it by type:
//
//     class LS_FirstEnterGame : public LogicStreamBase {
//     public:
//         void Start() override;
//         BOOST_DESCRIBE_CLASS(LS_FirstEnterGame, (LogicStreamBase), (), (), ())
//     };
//
// A stream ends itself with Exit (or by setting mIsDone); the manager destroys it after the
// update in which it finds the flag set, and its Destory runs the completion callback.

#include <boost/describe/class.hpp>
#include <functional>
#include <optional>

#include "engine/reflect/TypeInfo.h"

using EndDelegate = std::function<void()>;

// A queued or started stream's description.
struct LsCache {
    const engine::TypeInfo* mType = nullptr;
    EndDelegate mCallBack;
};

class LogicStreamBase {
public:
    LogicStreamBase() = default;
    virtual ~LogicStreamBase() = default;
    LogicStreamBase(const LogicStreamBase&) = delete;
    LogicStreamBase& operator=(const LogicStreamBase&) = delete;

    virtual void Initialize() { mIsDone = false; }
    virtual void Start() {}
    virtual void Exit() { mIsDone = true; }
    // Runs the completion callback, once, and drops the description.
    virtual void Destory();
    virtual void Update() {}

    bool mIsDone = false;
    std::optional<LsCache> mCache;

    BOOST_DESCRIBE_CLASS(LogicStreamBase, (), (), (), ())
};
