/*
 * Turns each facade call into a request record on the stack and sends it through Interface::Call,
 * so callers need no pointer to a bus. The plain calls build IT_ records and the Global calls ITS_
 * records; apart from that the two halves are alike. The overloads taking a type reduce to those
 * taking a name, so both spellings of the parameter form reach the bus as the same record.
 */
#include "framework/core/event/EventInterface.h"

#include "framework/core/event/EventRequests.h"
#include "framework/core/request/Interface.h"

void EventInterface::RegistEventListener(IEventListener* obj) {
    IT_Event_RegistListener request{obj};
    Interface::Call(request);
}

void EventInterface::UnRegistEventListener(IEventListener* obj) {
    IT_Event_UnRegistListener request{obj};
    Interface::Call(request);
}

void EventInterface::BroadCastEvent(engine::ObjectView event) {
    IT_Event_BroadCastEvent request{event};
    Interface::Call(request);
}

void EventInterface::BroadCastEvent(const std::string& name,
                                    std::vector<engine::Value> parameters) {
    // The list arrives by value and is moved into the record, so a temporary is not copied on the
    // way, while a caller's named vector is copied once.
    IT_Event_BroadCastParams request{name, std::move(parameters)};
    Interface::Call(request);
}

void EventInterface::BroadCastEvent(const engine::TypeInfo& type,
                                    std::vector<engine::Value> parameters) {
    BroadCastEvent(type.shortName(), std::move(parameters));
}

void EventInterface::RegistEventListenerGlobal(IEventListener* obj) {
    ITS_Event_RegistListener request{obj};
    Interface::Call(request);
}

void EventInterface::UnRegistEventListenerGlobal(IEventListener* obj) {
    ITS_Event_UnRegistListener request{obj};
    Interface::Call(request);
}

void EventInterface::BroadCastEventGlobal(engine::ObjectView event) {
    ITS_Event_BroadCastEvent request{event};
    Interface::Call(request);
}

void EventInterface::BroadCastEventGlobal(const std::string& name,
                                          std::vector<engine::Value> parameters) {
    ITS_Event_BroadCastParams request{name, std::move(parameters)};
    Interface::Call(request);
}

void EventInterface::BroadCastEventGlobal(const engine::TypeInfo& type,
                                          std::vector<engine::Value> parameters) {
    BroadCastEventGlobal(type.shortName(), std::move(parameters));
}
