#pragma once
// Request handlers, listed per class. A class that answers request records derives from
// IInterfaceObject and lists its handler methods in ListInterfaceMethods, first calling its base
// class's list, so that the registry sees every handler of the object's run-time class:
//
//     void ListInterfaceMethods(InterfaceMethodList& methods) override {
//         StageBase::ListInterfaceMethods(methods);
//         methods.Add<&NormalStageBase::GetMoudleHandler>();
//     }
//
// A handler is a member function taking one request record by reference. Generic records (a
// record class that declares `static constexpr bool kGenericRecord = true;` and carries the type
// it asks for) must be answered by handlers added with AddGeneric, and only by those.

#include <type_traits>
#include <vector>

#include "engine/reflect/TypeOf.h"
#include "framework/core/reflect/MethodTraits.h"

class IInterfaceObject;

struct InterfaceMethod {
    const engine::TypeInfo* recordType = nullptr;
    bool recordIsGeneric = false;
    bool methodIsGeneric = false;
    void (*invoke)(IInterfaceObject& owner, void* record) = nullptr;
};

template <typename Record>
inline constexpr bool kIsGenericRecord = requires {
    requires Record::kGenericRecord;
};

class InterfaceMethodList {
public:
    template <auto Method>
    void Add() {
        Append<Method>(false);
    }
    template <auto Method>
    void AddGeneric() {
        Append<Method>(true);
    }

    const std::vector<InterfaceMethod>& methods() const { return methods_; }

private:
    template <auto Method>
    void Append(bool isGeneric) {
        using T = MethodTraits<decltype(Method)>;
        using Owner = typename T::Owner;
        using Record = typename T::Argument;
        static_assert(std::is_base_of_v<IInterfaceObject, Owner>,
                      "A request handler belongs to an IInterfaceObject.");
        InterfaceMethod method;
        method.recordType = &engine::TypeOf<Record>();
        method.recordIsGeneric = kIsGenericRecord<Record>;
        method.methodIsGeneric = isGeneric;
        method.invoke = [](IInterfaceObject& owner, void* record) {
            (static_cast<Owner&>(owner).*Method)(*static_cast<Record*>(record));
        };
        methods_.push_back(method);
    }

    std::vector<InterfaceMethod> methods_;
};

class IInterfaceObject {
public:
    IInterfaceObject() = default;
    IInterfaceObject(const IInterfaceObject&) = delete;
    IInterfaceObject& operator=(const IInterfaceObject&) = delete;
    // An object that dies while it still owns registry entries leaves them empty, so a later
    // request logs the missing handler instead of calling a freed object.
    virtual ~IInterfaceObject();

    virtual void ListInterfaceMethods(InterfaceMethodList& /*methods*/) {}
};
