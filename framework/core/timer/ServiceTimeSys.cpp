/*
 * Drives the solid clock and the timer sets, and hands each stage its set as a resource. A normal
 * stage's set enters the list on creation and leaves it when that stage's destroy event arrives.
 * The global set is held apart from the list, so no stage event can remove it.
 */
#include "framework/core/timer/ServiceTimeSys.h"

#include "framework/core/event/EventInterface.h"
#include "framework/core/timer/TimeInterface.h"

// The class is final, so registering at the end of the constructor sees all of it.
ServiceTimeSys::ServiceTimeSys()
    : ServiceBase(eServiceTable::Timer),
      mTimerSys(TimeInterface::instance()),
      mTimerStaticInterface(std::make_shared<SITimerStaticInterface>()) {
    EventInterface::RegistEventListenerGlobal(this);
}

void ServiceTimeSys::SpealInit() {
    mTimerSys.SpealInit();
}

void ServiceTimeSys::Update() {
    mTimerSys.Update();
    mTimerStaticInterface->Update();
    // By index and holding each set: a timer callback may end a stage and drop its set.
    for (std::size_t i = 0; i < mTimerList.size(); ++i) {
        const std::shared_ptr<SITimerInterface> set = mTimerList[i];
        set->Update();
    }
}

void ServiceTimeSys::FiexUpdate() {
    for (std::size_t i = 0; i < mTimerList.size(); ++i) {
        const std::shared_ptr<SITimerInterface> set = mTimerList[i];
        set->FiexUpdate();
    }
}

// The list and the caller share the set, so dropping it from the list does not free it while the
// caller still holds it.
std::shared_ptr<SITimerInterface> ServiceTimeSys::CreateSIEventBus(IServiceStage& stage) {
    auto set = std::make_shared<SITimerInterface>(&stage);
    mTimerList.push_back(set);
    return set;
}

void ServiceTimeSys::CreateStageRes(IServiceStage& stage) {
    stage.AddServiceRes(CreateSIEventBus(stage));
}

void ServiceTimeSys::CreateStaticStageRes(IServiceStage& stage) {
    stage.AddServiceRes(mTimerStaticInterface);
}

void ServiceTimeSys::EndEvent(Event_Stage_Destory& e) {
    for (std::size_t i = 0; i < mTimerList.size(); ++i) {
        if (mTimerList[i]->region() != e.mStage) continue;
        // Held before the erase, which would otherwise release the list's reference before Destory
        // is called.
        const std::shared_ptr<SITimerInterface> set = mTimerList[i];
        mTimerList.erase(mTimerList.begin() + static_cast<std::ptrdiff_t>(i));
        // Makes up for the loop's increment, so the set that moved into this place is checked too.
        // At index 0 the unsigned value wraps round and the increment brings it back to 0.
        --i;
        set->Destory();
    }
}

void ServiceTimeSys::Fiex_RegistServerInterface() {
    EventInterface::RegistEventListener(this);
}
