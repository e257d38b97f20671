/*
 * Routes a request record to the one object that answers its class. Registering and unregistering
 * ask the object for its handler list and change the entries by short name, while a call tries the
 * type's address first and remembers a hit by name. Both maps share one registry, and the address
 * map points into the named entries, so an entry may only be erased together with its shortcuts.
 */
#include "framework/core/request/Interface.h"

#include "framework/core/ex/Ex.h"

namespace {

std::vector<InterfaceMethod> MethodsOf(IInterfaceObject& obj) {
    InterfaceMethodList list;
    obj.ListInterfaceMethods(list);
    return list.methods();
}

}  // namespace

IInterfaceObject::~IInterfaceObject() {
    Interface::ForgetObject(this);
}

Interface::Registry& Interface::TheRegistry() {
    // Never destroyed: objects that outlive the program's static data still unregister.
    static auto* registry = new Registry;
    return *registry;
}

std::unordered_map<std::string, InterfaceCacheStruct>& Interface::Entries() {
    return TheRegistry().byName;
}

InterfaceCacheStruct* Interface::EntryFor(const engine::TypeInfo& recordType) {
    Registry& registry = TheRegistry();
    if (const auto known = registry.byRecordType.find(&recordType);
        known != registry.byRecordType.end())
        return known->second;
    const auto found = registry.byName.find(recordType.shortName());
    // A miss is not remembered, so a record type called too early is still found once a handler
    // registers.
    if (found == registry.byName.end()) return nullptr;
    registry.byRecordType.emplace(&recordType, &found->second);
    return &found->second;
}

void Interface::RegisterInterface(IInterfaceObject* obj) {
    if (!obj) return;
    for (const InterfaceMethod& method : MethodsOf(*obj)) {
        // An existing entry is overwritten in place, which keeps the pointers in byRecordType
        // valid.
        InterfaceCacheStruct& entry = Entries()[method.recordType->shortName()];
        entry.mType = method.recordType;
        entry.mMethodInfo = method;
        entry.mObj = obj;
    }
}

void Interface::UnRegisterInterface(IInterfaceObject* obj) {
    if (!obj) return;
    for (const InterfaceMethod& method : MethodsOf(*obj)) {
        auto found = Entries().find(method.recordType->shortName());
        // If A registers and then B takes the class over, unregistering A must leave B's entry
        // alone.
        if (found == Entries().end() || found->second.mObj != obj) continue;
        found->second.mMethodInfo.reset();
        found->second.mObj = nullptr;
    }
}

void Interface::ForgetObject(const IInterfaceObject* obj) {
    // Searches by pointer and not by handler list: this runs from the base destructor, where a
    // virtual call no longer reaches the derived class's list.
    for (auto& [name, entry] : Entries()) {
        if (entry.mObj != obj) continue;
        entry.mMethodInfo.reset();
        entry.mObj = nullptr;
    }
}

void Interface::Clear() {
    TheRegistry().byRecordType.clear();
    TheRegistry().byName.clear();
}

void Interface::CallByName(const engine::TypeInfo& recordType, void* record) {
    const InterfaceCacheStruct* found = EntryFor(recordType);
    if (!found) return;
    const InterfaceCacheStruct& entry = *found;
    if (!entry.mObj || !entry.mMethodInfo) {
        Ex::logError("The Interface:" + recordType.shortName() + " has not Listener!");
        return;
    }
    // The handler may register or unregister objects, which can move the entry: copy what the
    // call needs first.
    const InterfaceMethod method = *entry.mMethodInfo;
    IInterfaceObject* obj = entry.mObj;
    if (method.recordIsGeneric != method.methodIsGeneric) {
        Ex::logError("The Class And Method Must Both is GenericType!!!");
        return;
    }
    // Classes in different namespaces can share a short name and so an entry. The handler casts
    // the untyped record to its own class, so a mismatch has to stop here.
    if (method.recordType != &recordType) {
        Ex::logError("The Interface:" + recordType.fullName() + " is answered by a handler of " +
                     method.recordType->fullName());
        return;
    }
    method.invoke(*obj, record);
}
