#pragma once
// A feature module of one stage. Its request handlers are registered when it is added to the
// stage (and again when the stage resumes) and unregistered when the stage is destroyed.

#include <boost/describe/class.hpp>
#include <typeinfo>

#include "engine/reflect/TypeRegistry.h"
#include "framework/core/event/EventMethods.h"
#include "framework/core/request/InterfaceMethods.h"
#include "framework/core/request/InterfaceMgr.h"

class StageBase;

class ModuleHandlerBase : public IInterfaceObject, public IEventListener {
public:
    ModuleHandlerBase() = default;
    ~ModuleHandlerBase() override = default;

    StageBase* rootStage() const { return mRootStage; }
    // The registered type of the handler's own class (null when it is not registered), looked up
    // once: the stage's module lookup compares it with the type asked for on every call.
    const engine::TypeInfo* exactType() const {
        if (!mExactType) mExactType = engine::TypeRegistry::FindByCppType(typeid(*this));
        return mExactType;
    }

    virtual void Initialize(StageBase* stage) { mRootStage = stage; }
    virtual void Start() {}
    virtual void Pause() {}
    virtual void Recover() {}
    virtual void Quit() {}
    virtual void Exit() {}
    virtual void Destory() { mRootStage = nullptr; }

    // Records the abstract interfaces the handler implements (mgr.AddOneInterface<I>(this)).
    virtual void ListImplementedInterfaces(InterfaceMgr& /*mgr*/) {}

    BOOST_DESCRIBE_CLASS(ModuleHandlerBase, (), (), (), ())

protected:
    StageBase* mRootStage = nullptr;

private:
    mutable const engine::TypeInfo* mExactType = nullptr;
};

// A lighter module; nothing creates one yet.
class ModuleBase {
public:
    virtual ~ModuleBase() = default;
    virtual void Initialize(StageBase* stage) { mRootStage = stage; }
    virtual void Destory() { mRootStage = nullptr; }

protected:
    StageBase* mRootStage = nullptr;
};
