/*
 * Owns the current stage, the back stack of paused stages and the static stage, and moves the
 * current one through its life one step per Update. A switch is kept as one pending request: an
 * operation and a name. Replace lets the current stage quit, exit and be destroyed over several
 * steps before ReplaceStage brings in the next; Push pauses it onto the back stack at once.
 * Destroyed stages are parked until FreeDestroyedStages, so code still running inside them keeps a
 * live object.
 */
#include "framework/core/stage/StatgeManager.h"

#include <algorithm>

#include "framework/core/event/EventInterface.h"
#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/reflect/ToolCoreReflect.h"
#include "framework/core/request/Interface.h"

StatgeManager::StatgeManager() {
    Interface::RegisterInterface(this);
}

StatgeManager::~StatgeManager() = default;

void StatgeManager::RegisterStage(const std::string& name, const engine::TypeInfo& stageClass) {
    // try_emplace leaves an existing entry alone, so the first class registered under a name
    // stays.
    if (!mStageMapping.try_emplace(name, &stageClass).second)
        Ex::logError("The Stage Have Exist!Can,t Register!");
}

void StatgeManager::AddStaticStage(std::unique_ptr<StaticStageBase> stage) {
    if (mStaticStage) {
        Ex::logError("The StaticStage Must Uniqueness!");
        return;
    }
    if (stage) stage->Constructed();
    mStaticStage = std::move(stage);
}

void StatgeManager::InitDefultStage() {
    if (!mStaticStage) return;
    mServiceMgr->FillServiceInterfaceToStaticStatge(*mStaticStage);
    mStaticStage->Initialize();
    mStaticStage->InitializeMoudle();
    mStaticStage->Start();
}

void StatgeManager::StartFirstStage(const std::string& name) {
    // Does nothing once there is a current stage or a paused one.
    if (mExecuteStage || !mStageList.empty()) return;
    StoreRequest(eStageChangeOp::Replace, name);
    ReplaceStage();
}

void StatgeManager::Update() {
    if (mExecuteStage) HandleStageExecute(*mExecuteStage);
}

void StatgeManager::FreeDestroyedStages() {
    mDestroyedStages.clear();
}

// Replacing A by B takes several updates: the first after the request exits A, the next destroys
// it and makes B current in state None, the next sets B up, and a later one starts B once its
// loads are back.
void StatgeManager::HandleStageExecute(NormalStageBase& stage) {
    switch (stage.state()) {
        case eStageState::None:
            // Services come first, so modules can make requests while they initialise. Loading
            // starts last, so files that modules list in the cache during set-up are part of the
            // batch.
            mServiceMgr->FillServiceInterfaceToStatge(stage);
            stage.Initialize();
            stage.InitializeMoudle();
            stage.StartLoadRes();
            stage.Update();
            break;
        case eStageState::Wait:
            // Update runs in this step whether or not the loads are back, so a waiting stage is
            // updated too.
            if (stage.resLoadDone()) stage.Start();
            stage.Update();
            break;
        case eStageState::Quit:
            stage.Exit();
            break;
        case eStageState::End:
            stage.Destory();
            ReplaceStage();
            break;
        default:
            stage.Update();
            break;
    }
}

void StatgeManager::SwitchStage(ITS_Stage_SwitchStage& r) {
    // There is a single request slot. A replace holds it until the old stage is destroyed, and a
    // second switch in that time is refused.
    if (mChangeOp != eStageChangeOp::None || mNextStageName != "") {
        Ex::logError("Error! The SwitchStage already has Mission!");
        return;
    }
    if (!mExecuteStage) {
        StoreRequest(r.mOP, r.mName);
        if (r.mOP == eStageChangeOp::Force) DestroyBackStack();
        ReplaceStage();
        return;
    }
    // Replace and Push are taken only from an Active stage. In any other state they return before
    // storing, which leaves the slot free.
    const bool active = mExecuteStage->state() == eStageState::Active;
    switch (r.mOP) {
        case eStageChangeOp::Replace:
            if (!active) return;
            StoreRequest(r.mOP, r.mName);
            mExecuteStage->Quit();
            break;
        case eStageChangeOp::Push:
            if (!active) return;
            StoreRequest(r.mOP, r.mName);
            PushStage();
            break;
        case eStageChangeOp::Force:
            // A forced switch clears the back stack and then replaces the current stage,
            // whatever its state; the following steps exit and destroy it.
            DestroyBackStack();
            StoreRequest(eStageChangeOp::Replace, r.mName);
            mExecuteStage->Quit();
            break;
        case eStageChangeOp::None:
            break;
    }
}

void StatgeManager::ReplaceStage() {
    // The name is copied first, since dropping the stage leaves mExecuteStage null.
    const std::string lastName = mExecuteStage ? mExecuteStage->stageType() : std::string();
    DropCurrentStage();
    if (ChangeValidity()) {
        // Every op is carried out as a replace here: with no current stage a push or a forced
        // switch has nothing to pause or clear.
        if (!EnterStage(GetBackStage(*mNextStageName), *mNextStageName)) {
            ClearRequest();
            return;
        }
    } else if (!mStageList.empty()) {
        // With no valid request, the stage on top of the back stack is resumed; an empty name asks
        // for the top.
        BecomeCurrent(GetBackStage(""));
        mExecuteStage->Recover();
    } else {
        ClearRequest();
        return;
    }
    EventInterface::BroadCastEventGlobal<Event_Stage_Switch>(lastName, mExecuteStage->stageType());
    ClearRequest();
}

void StatgeManager::PushStage() {
    if (!mExecuteStage) {
        ReplaceStage();
        EventInterface::BroadCastEvent<Event_Stage_Switch>(
            std::string(), mExecuteStage ? mExecuteStage->stageType() : std::string());
        ClearRequest();
        return;
    }
    const std::string lastName = mExecuteStage->stageType();
    if (ChangeValidity() && mExecuteStage->state() == eStageState::Active &&
        mChangeOp == eStageChangeOp::Push) {
        // The target is looked up before the current stage joins the stack. Pushing the name of
        // the current stage therefore cannot find that stage itself, and makes a new one if no
        // other is paused.
        std::unique_ptr<NormalStageBase> stage = GetBackStage(*mNextStageName);
        mExecuteStage->Pause();
        mStageList.push_back(std::move(mExecuteStage));
        if (!EnterStage(std::move(stage), *mNextStageName)) {
            ClearRequest();
            return;
        }
    }
    EventInterface::BroadCastEvent<Event_Stage_Switch>(lastName, mExecuteStage->stageType());
    ClearRequest();
}

std::unique_ptr<NormalStageBase> StatgeManager::GetBackStage(const std::string& name) {
    if (name.empty()) {
        if (mStageList.empty()) return nullptr;
        std::unique_ptr<NormalStageBase> top = std::move(mStageList.back());
        mStageList.pop_back();
        return top;
    }
    std::unique_ptr<NormalStageBase> found;
    for (std::size_t i = 0; i < mStageList.size();) {
        if (mStageList[i]->stageType() != name) {
            ++i;
            continue;
        }
        // With several stages of one name the last is returned; the walk takes the others off
        // the stack too, and a stage nobody holds any more is destroyed, not left running.
        if (found) {
            found->Destory();
            mDestroyedStages.push_back(std::move(found));
        }
        found = std::move(mStageList[i]);
        mStageList.erase(mStageList.begin() + static_cast<std::ptrdiff_t>(i));
        ++i;
    }
    return found;
}

std::unique_ptr<NormalStageBase> StatgeManager::GetOneStageInstance(const std::string& name) {
    auto found = mStageMapping.find(name);
    if (found == mStageMapping.end()) {
        Ex::logError("The Stage is Not Exist!!");
        return nullptr;
    }
    std::unique_ptr<NormalStageBase> stage =
        ToolCoreReflect::CreateObjectByTypeNoParams<NormalStageBase>(*found->second);
    // The second construction phase must follow here, because creation by reflection does not pass
    // through StageBase::Create.
    if (stage) stage->Constructed();
    return stage;
}

bool StatgeManager::ChangeValidity() const {
    if (mChangeOp != eStageChangeOp::None && mNextStageName && !mNextStageName->empty())
        return true;
    Ex::logError("Error! The Next Stage is None!");
    return false;
}

void StatgeManager::ReplaceStageCallBack() {
    if (mExecuteStage) mExecuteStage->Quit();
}

void StatgeManager::StoreRequest(eStageChangeOp op, const std::string& name) {
    mChangeOp = op;
    mNextStageName = name;
}

void StatgeManager::ClearRequest() {
    mChangeOp = eStageChangeOp::None;
    mNextStageName = "";
}

void StatgeManager::DestroyBackStack() {
    for (std::size_t i = 0; i < mStageList.size(); ++i) mStageList[i]->Destory();
    for (auto& stage : mStageList) mDestroyedStages.push_back(std::move(stage));
    mStageList.clear();
}

void StatgeManager::DropCurrentStage() {
    // The move leaves no current stage, yet the object lives on in the list. HandleStageExecute
    // may still be working on a reference to it.
    if (mExecuteStage) mDestroyedStages.push_back(std::move(mExecuteStage));
}

bool StatgeManager::EnterStage(std::unique_ptr<NormalStageBase> fromBackStack,
                               const std::string& name) {
    // A paused stage resumes at once through Recover. A new one stays in state None, and the next
    // Update sets it up.
    if (fromBackStack) {
        BecomeCurrent(std::move(fromBackStack));
        mExecuteStage->Recover();
        return true;
    }
    std::unique_ptr<NormalStageBase> created = GetOneStageInstance(name);
    if (!created) return false;
    BecomeCurrent(std::move(created));
    return true;
}

void StatgeManager::BecomeCurrent(std::unique_ptr<NormalStageBase> stage) {
    mExecuteStage = std::move(stage);
}
