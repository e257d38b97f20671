#pragma once
// The methods a template may bind to a control's event by name (PersistentCall.h), registered
// per class while the program starts, next to the class:
//   [[maybe_unused]] const bool kShopMethods =
//       (ButtonMethods::Register<Shop>("Buy", &Shop::Buy), true);
// A method takes nothing, an int, or a pointer to an engine object type (GameObject, a
// component); the call's argument must be of that kind, and an object argument of that type.
// A method registered for a class answers for the classes derived from it; the same name
// registered again for the same class replaces the first.
//
// Errors, one line each, the call not made:
//   "<owner>: onClick names no target"
//   "<owner>: onClick names <method>, which <Type> has not registered"
//   "<owner>: onClick's <method> takes <kind>, the call gives <kind>"

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/controls/PersistentCall.h"

namespace engine {

class ButtonMethods {
public:
    template <typename T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add<T>(name, PersistentArgument::None,
               [method](T& target, const PersistentCall&) { return (target.*method)(), true; });
    }
    template <typename T>
    static void Register(const std::string& name, void (T::*method)(int)) {
        Add<T>(name, PersistentArgument::Int, [method](T& target, const PersistentCall& call) {
            return (target.*method)(call.intArgument), true;
        });
    }
    template <typename T, typename A>
    requires std::is_base_of_v<Object, A>
    static void Register(const std::string& name, void (T::*method)(A*)) {
        Add<T>(name, PersistentArgument::Object, [method](T& target, const PersistentCall& call) {
            Object* given = call.objectArgument.get();
            A* argument = dynamic_cast<A*>(given);
            if (given && !argument) return false;
            (target.*method)(argument);
            return true;
        });
    }

    // Calls `call` on its target; `owner` (the control's object) names it in the error lines.
    static void Invoke(const PersistentCall& call, const std::string& owner);

private:
    // False when the object argument is not of the method's type.
    using Invoker = std::function<bool(Component&, const PersistentCall&)>;
    struct Entry {
        std::type_index type;
        std::string name;
        PersistentArgument argument;
        std::function<bool(const Component&)> accepts;
        Invoker invoke;
    };

    template <typename T, typename Call>
    static void Add(const std::string& name, PersistentArgument argument, Call call) {
        AddEntry({typeid(T), name, argument,
                  [](const Component& target) { return dynamic_cast<const T*>(&target); },
                  [call](Component& target, const PersistentCall& bound) {
                      return call(dynamic_cast<T&>(target), bound);
                  }});
    }
    static void AddEntry(Entry entry);
    static std::vector<Entry>& Entries();
};

}  // namespace engine
