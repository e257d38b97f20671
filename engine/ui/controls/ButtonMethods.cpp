/*
 * Keeps one table of callable methods by class and name, and runs the one a bound call asks for.
 * Registration fills it through AddEntry(); Invoke() later finds an entry that accepts the target,
 * checks the kind of argument and runs the stored invoker.
 */
#include "engine/ui/controls/ButtonMethods.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

const char* KindName(PersistentArgument argument) {
    switch (argument) {
        case PersistentArgument::None:
            return "no argument";
        case PersistentArgument::Int:
            return "an int";
        case PersistentArgument::Object:
            return "an object";
    }
    return "?";
}

std::string TypeName(const Component& component) {
    // A class the registry doesn't know is named by typeid instead, whose spelling depends on the
    // compiler.
    const TypeInfo* type = TypeRegistry::FindByCppType(typeid(component));
    return type ? type->shortName() : std::string(typeid(component).name());
}

}  // namespace

std::vector<ButtonMethods::Entry>& ButtonMethods::Entries() {
    // Made on first use, because registrations run from static initialisers in other files whose
    // order isn't fixed. It is not deleted, so it stays usable during exit.
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

void ButtonMethods::AddEntry(Entry entry) {
    std::vector<Entry>& entries = Entries();
    const auto same = [&](const Entry& at) {
        return at.type == entry.type && at.name == entry.name;
    };
    // A repeated registration is overwritten in place and so keeps its position in the search.
    const auto found = std::find_if(entries.begin(), entries.end(), same);
    if (found != entries.end()) {
        *found = std::move(entry);
    } else {
        entries.push_back(std::move(entry));
    }
}

void ButtonMethods::Invoke(const PersistentCall& call, const std::string& owner) {
    Component* target = call.target.get();
    if (!target) {
        Debug::LogError(owner + ": onClick names no target");
        return;
    }
    const std::vector<Entry>& entries = Entries();
    // The first match wins: when a base and a derived class both register a name, the earlier
    // entry answers for a derived target.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.name == call.method && entry.accepts(*target);
    });
    if (found == entries.end()) {
        Debug::LogError(owner + ": onClick names " + call.method + ", which " + TypeName(*target) +
                        " has not registered");
        return;
    }
    // Copied: the method may register others or reach this call's owner.
    const Entry entry = *found;
    // The kinds are compared first so that the invoker never runs on the wrong one. When they
    // agree, a false result means the object was of another type; a null object is passed on as
    // null.
    if (entry.argument != call.argument || !entry.invoke(*target, call)) {
        Debug::LogError(owner + ": onClick's " + call.method + " takes " +
                        KindName(entry.argument) + ", the call gives " +
                        (entry.argument == call.argument ? "an object of another type"
                                                         : KindName(call.argument)));
    }
}

}  // namespace engine
