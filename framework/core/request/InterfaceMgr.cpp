/*
 * Keeps one object per interface name: the first added stays, and a later one under that name is
 * only logged, until Destory empties the table.
 */
#include "framework/core/request/InterfaceMgr.h"

#include "framework/core/ex/Ex.h"

void InterfaceMgr::AddOneInterface(std::string_view name, void* obj, const std::type_info& type) {
    auto [at, added] = mDicInterfaceStruct.try_emplace(std::string(name));
    if (!added) {
        Ex::logError("Error! The Interface have exist!");
        return;
    }
    at->second = {obj, &type};
}

void InterfaceMgr::Destory() {
    for (auto& [name, entry] : mDicInterfaceStruct) entry = {};
    mDicInterfaceStruct.clear();
}
