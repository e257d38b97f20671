/*
 * Holds the event and timer services apart from a sorted list of optional ones and passes start,
 * update and stage set-up on to them. Init must come first, since updates and stage filling use
 * the two built-in services unchecked. AddService builds a service from its table value and places
 * it by priority level, which ServiceBase takes from that value's number, so list loops run from
 * the lowest level up.
 */
#include "framework/core/manager/ServiceManager.h"

#include <algorithm>
#include <string>

#include "engine/reflect/Enums.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/resource/ServiceLocalResource.h"
#include "framework/core/resource/ServiceResource.h"
#include "framework/core/stage/StageBase.h"

void ServiceManager::Init() {
    mServiceEvent = std::make_unique<ServiceEventBus>();
    mServiceEvent->Start();
    mTimerSys = std::make_unique<ServiceTimeSys>();
    mTimerSys->Start();
}

void ServiceManager::SpealInit() {
    mTimerSys->SpealInit();
}

// Three-way result: levels 2 and 5 give -1, so 2 goes first; equal levels give 0.
int ServiceManager::SortServiceByPriority(const ServiceBase& a, const ServiceBase& b) {
    if (a.PriorityLevel() > b.PriorityLevel()) return 1;
    if (a.PriorityLevel() < b.PriorityLevel()) return -1;
    return 0;
}

void ServiceManager::AddService(eServiceTable service) {
    const bool present = std::any_of(mServiceList.begin(), mServiceList.end(),
                                     [&](const auto& added) { return added->type() == service; });
    if (present) {
        Ex::logError("The Service Must Uniqueness! : " +
                     std::string(engine::Enums::NameOf(service).value_or("")));
        return;
    }
    std::unique_ptr<ServiceBase> built;
    if (service == eServiceTable::LocalResource) built = std::make_unique<ServiceLocalResource>();
    if (service == eServiceTable::Resource) built = std::make_unique<ServiceResource>();
    // A table value with no class above adds nothing and logs nothing.
    if (!built) return;
    mServiceList.push_back(std::move(built));
    // Sorting after each insertion lets services be added in any order.
    std::stable_sort(mServiceList.begin(), mServiceList.end(), [](const auto& a, const auto& b) {
        return SortServiceByPriority(*a, *b) < 0;
    });
}

// AddService does not start what it adds, so services must be in the list before this call.
void ServiceManager::StartAllService() {
    for (std::size_t i = 0; i < mServiceList.size(); ++i) mServiceList[i]->Start();
}

void ServiceManager::FillServiceInterfaceToStatge(StageBase& stage) {
    mServiceEvent->CreateStageRes(stage);
    mTimerSys->CreateStageRes(stage);
    for (std::size_t i = 0; i < mServiceList.size(); ++i) mServiceList[i]->CreateStageRes(stage);
    // Runs once every service has handed over its interfaces, so the stage can initialise the full
    // set. The timer's extra registration follows it; the static stage has no such step.
    stage.InitInterface();
    mTimerSys->Fiex_RegistServerInterface();
}

void ServiceManager::FillServiceInterfaceToStaticStatge(StageBase& stage) {
    mServiceEvent->CreateStaticStageRes(stage);
    mTimerSys->CreateStaticStageRes(stage);
    for (std::size_t i = 0; i < mServiceList.size(); ++i)
        mServiceList[i]->CreateStaticStageRes(stage);
    stage.InitInterface();
}

void ServiceManager::Update() {
    mTimerSys->Update();
    for (std::size_t i = 0; i < mServiceList.size(); ++i) mServiceList[i]->Update();
}

// ServiceBase has no fixed-step hook, so listed services take no part here.
void ServiceManager::FiexUpdate() {
    mTimerSys->FiexUpdate();
}
