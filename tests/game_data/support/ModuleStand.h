#pragma once
// Answers the stages' module lookups from a small table of modules the test owns, for tests
// without the stages themselves: Static(m) answers the static stage's lookup for m's class,
// Current(m) the current stage's. Register it after the fresh start that clears the registry,
// and after its first entry of each kind: it answers only the kinds of lookup it held then, so
// that it stands beside a real stage answering the other kind. A later entry of the same class
// replaces the earlier one. Clear() it before the modules go.
//
//   stand_.Static(globalData_);
//   stand_.Current(affixes_);
//   Interface::RegisterInterface(&stand_);

#include <map>

#include "engine/reflect/TypeOf.h"
#include "framework/core/request/InterfaceMethods.h"
#include "framework/core/stage/StageRequests.h"

namespace game_data_testing {

class ModuleStand : public IInterfaceObject {
public:
    template <typename Module>
    void Static(Module& module) {
        static_[&engine::TypeOf<Module>()] = &module;
    }
    template <typename Module>
    void Current(Module& module) {
        current_[&engine::TypeOf<Module>()] = &module;
    }

    void Clear() {
        static_.clear();
        current_.clear();
    }

    void GetStatic(ITS_Stage_GetStaticMoudleHandler& r) { Answer(static_, r); }
    void GetCurrent(IT_Stage_GetMoudleHandler& r) { Answer(current_, r); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        if (!static_.empty()) methods.AddGeneric<&ModuleStand::GetStatic>();
        if (!current_.empty()) methods.AddGeneric<&ModuleStand::GetCurrent>();
    }

private:
    using Table = std::map<const engine::TypeInfo*, ModuleHandlerBase*>;
    // Leaves a lookup of a class it does not hold as it found it.
    template <typename Lookup>
    static void Answer(const Table& table, Lookup& r) {
        const auto found = table.find(r.mWantedType);
        if (found != table.end()) r.mInterface = found->second;
    }

    Table static_;
    Table current_;
};

}  // namespace game_data_testing
