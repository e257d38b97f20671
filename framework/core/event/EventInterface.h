#pragma once
// The static facade of the global bus and the current normal stage's bus. Each call sends a
// request record (IT_Event_ for the stage bus, ITS_Event_ for the global one); when no bus
// interface answers, nothing is delivered.
//
// The parameter form names the event class and passes its field values in declaration order,
// each of exactly the field's type (a std::string for a text field, not a literal).

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Value.h"
#include "framework/core/event/EventMethods.h"

struct EventInterface {
    static void RegistEventListener(IEventListener* obj);
    static void UnRegistEventListener(IEventListener* obj);
    static void BroadCastEvent(engine::ObjectView event);
    template <typename E>
    static void BroadCastEvent(E& event) {
        BroadCastEvent(engine::ObjectView::Of(event));
    }
    static void BroadCastEvent(const std::string& name, std::vector<engine::Value> parameters);
    static void BroadCastEvent(const engine::TypeInfo& type, std::vector<engine::Value> parameters);
    template <typename E, typename... Params>
    requires(sizeof...(Params) != 1 || !(std::is_same_v<std::remove_cvref_t<Params>, E> &&
                                         ...)) static void BroadCastEvent(Params&&... parameters) {
        BroadCastEvent(engine::TypeOf<E>(), Values(std::forward<Params>(parameters)...));
    }

    static void RegistEventListenerGlobal(IEventListener* obj);
    static void UnRegistEventListenerGlobal(IEventListener* obj);
    static void BroadCastEventGlobal(engine::ObjectView event);
    template <typename E>
    static void BroadCastEventGlobal(E& event) {
        BroadCastEventGlobal(engine::ObjectView::Of(event));
    }
    static void BroadCastEventGlobal(const std::string& name,
                                     std::vector<engine::Value> parameters);
    static void BroadCastEventGlobal(const engine::TypeInfo& type,
                                     std::vector<engine::Value> parameters);
    template <typename E, typename... Params>
    requires(sizeof...(Params) != 1 ||
             !(std::is_same_v<std::remove_cvref_t<Params>, E> &&
               ...)) static void BroadCastEventGlobal(Params&&... parameters) {
        BroadCastEventGlobal(engine::TypeOf<E>(), Values(std::forward<Params>(parameters)...));
    }

private:
    template <typename... Params>
    static std::vector<engine::Value> Values(Params&&... parameters) {
        std::vector<engine::Value> values;
        values.reserve(sizeof...(Params));
        (values.push_back(engine::Value::Of(std::forward<Params>(parameters))), ...);
        return values;
    }
};
