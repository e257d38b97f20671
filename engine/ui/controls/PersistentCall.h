#pragma once
// A call a template binds to a control's event (a button's onClick): a target component of the
// same template, the name of a method registered for the target's class (ButtonMethods.h), and
// an optional fixed argument. In a template:
//   "onClick": [{"target": {"ref": 3}, "method": "Buy", "argument": "Int", "intArgument": 2}]
// argument None calls the method without one; Int passes intArgument; Object passes
// objectArgument (an object or component of the template by {"ref": id}, or an asset).
// Instantiate turns target and objectArgument to the copy's counterparts, as every reference
// inside the copied tree (assets/README.md). ButtonMethods::Invoke makes the call.

#include <string>

#include "engine/reflect/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class PersistentArgument { None, Int, Object };
BOOST_DESCRIBE_ENUM(PersistentArgument, None, Int, Object)

struct PersistentCall {
    Ref<Component> target;
    std::string method;
    PersistentArgument argument = PersistentArgument::None;
    int intArgument = 0;
    Ref<Object> objectArgument;
};
BOOST_DESCRIBE_STRUCT(PersistentCall, (), (target, method, argument, intArgument, objectArgument))

}  // namespace engine
