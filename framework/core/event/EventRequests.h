/*
 * Defines one set of five request records by macro and expands it twice, once per kind of bus. A
 * caller fills a record and sends it, and the record's type alone decides which handler gets it,
 * so the two sets need distinct types even though their fields are identical.
 */
#pragma once
// The request records of the event buses: IT_ records reach the current normal stage's bus,
// ITS_ records the global bus. Events travel as views of the caller's record; parameters of the
// parameter form as owned values.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Value.h"

// A declaration is enough here because the records hold listeners by pointer.
class IEventListener;

// Prefix is pasted into each name, so IT yields IT_Event_RegistListener. The description lists are
// empty: reflection knows the records as types but sees none of their fields.
#define CF_EVENT_REQUESTS(Prefix)                                  \
    struct Prefix##_Event_RegistListener {                         \
        IEventListener* mObj = nullptr;                            \
    };                                                             \
    BOOST_DESCRIBE_STRUCT(Prefix##_Event_RegistListener, (), ())   \
    struct Prefix##_Event_UnRegistListener {                       \
        IEventListener* mObj = nullptr;                            \
    };                                                             \
    BOOST_DESCRIBE_STRUCT(Prefix##_Event_UnRegistListener, (), ()) \
    struct Prefix##_Event_BroadCastEvent {                         \
        engine::ObjectView mEvent;                                 \
    };                                                             \
    BOOST_DESCRIBE_STRUCT(Prefix##_Event_BroadCastEvent, (), ())   \
    struct Prefix##_Event_BroadCastParams {                        \
        std::string mKey;                                          \
        std::vector<engine::Value> mEvents;                        \
    };                                                             \
    BOOST_DESCRIBE_STRUCT(Prefix##_Event_BroadCastParams, (), ())  \
    struct Prefix##_Event_BroadCastEventSingle {                   \
        IEventListener* mTarget = nullptr;                         \
        engine::ObjectView mEvent;                                 \
    };                                                             \
    BOOST_DESCRIBE_STRUCT(Prefix##_Event_BroadCastEventSingle, (), ())

// A field changed in the macro changes in both sets.
CF_EVENT_REQUESTS(IT)
CF_EVENT_REQUESTS(ITS)

#undef CF_EVENT_REQUESTS
