#pragma once
// The request registry. A caller fills a request record and hands it to Call; the one handler
// registered for the record's class name runs synchronously and writes its results into the
// record. The last object to register a handler for a record class takes the class over.
//
// Record classes are described for reflection; their key is the short class name. An entry, once
// made for a name, stays: unregistering only empties it, so "never registered" (silent) and
// "unregistered" (an error line) remain different. A call finds its entry by the record type's
// address once that type has reached it (every call after the first skips hashing the name).

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/reflect/TypeOf.h"
#include "framework/core/request/InterfaceMethods.h"

struct InterfaceCacheStruct {
    const engine::TypeInfo* mType = nullptr;
    // Both empty once unregistered.
    std::optional<InterfaceMethod> mMethodInfo;
    IInterfaceObject* mObj = nullptr;
};

class Interface {
public:
    static void RegisterInterface(IInterfaceObject* obj);
    static void UnRegisterInterface(IInterfaceObject* obj);

    template <typename Record>
    static void Call(Record& record) {
        CallByName(engine::TypeOf<Record>(), &record);
    }

    // Empties every entry held by `obj` (its destructor calls this).
    static void ForgetObject(const IInterfaceObject* obj);
    // Forgets every entry, as at the start of a run (between tests).
    static void Clear();

private:
    struct Registry {
        std::unordered_map<std::string, InterfaceCacheStruct> byName;
        // Into byName's entries, which stay where they are until Clear empties both.
        std::unordered_map<const engine::TypeInfo*, InterfaceCacheStruct*> byRecordType;
    };

    static void CallByName(const engine::TypeInfo& recordType, void* record);
    static InterfaceCacheStruct* EntryFor(const engine::TypeInfo& recordType);
    static std::unordered_map<std::string, InterfaceCacheStruct>& Entries();
    static Registry& TheRegistry();
};
