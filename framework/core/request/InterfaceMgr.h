#pragma once
// A normal stage's map from an abstract interface's name to the module handler implementing it.
// A module handler lists the interfaces it implements in ListImplementedInterfaces.

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/reflect/TypeName.h"

struct InterfaceMgr_CahceStruct {
    void* mObj = nullptr;
    const std::type_info* mInterfaceType = nullptr;
};

class InterfaceMgr {
public:
    template <typename I>
    void AddOneInterface(I* obj) {
        AddOneInterface(NameOf<I>(), obj, typeid(I));
    }
    template <typename I>
    I* GetInterface() const {
        auto found = mDicInterfaceStruct.find(std::string(NameOf<I>()));
        if (found == mDicInterfaceStruct.end() || !found->second.mObj ||
            *found->second.mInterfaceType != typeid(I)) {
            return nullptr;
        }
        return static_cast<I*>(found->second.mObj);
    }
    void Destory();

private:
    template <typename I>
    static std::string_view NameOf() {
        return engine::detail::LastNamePart(engine::detail::CompilerTypeName<I>());
    }
    void AddOneInterface(std::string_view name, void* obj, const std::type_info& type);

    std::unordered_map<std::string, InterfaceMgr_CahceStruct> mDicInterfaceStruct;
};
