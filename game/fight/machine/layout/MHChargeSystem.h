#pragma once
// The charge-system module of the game stage: the saved machine layouts (mSaveHandler) and the
// formation editor model over them (mEidtor). Reached as a singleton of the current stage:
//
//   ChargeDeploySingle* layout = MHChargeSystem::instance()->mSaveHandler->GetCurrentDeploy();
//
// It answers the bag's single removals (IT_ChargeSystem_RemoveWeapon, IT_ChargeSystem_RemoveSkill,
// declared by the save records below) by emptying the removed guid in every working layout of
// the editor; nothing is saved. Both handlers are made by Initialize (Init) over the common save
// record's layouts and live as long as the module.

#include <boost/describe/class.hpp>
#include <memory>

#include "framework/core/stage/ModuleHandlerBase.h"
#include "game/data/global/eGameTopTable.h"
#include "game/data/save/ChargeSystemRequests.h"
#include "game/fight/machine/layout/ChargeSystem_EditorHandler.h"
#include "game/fight/machine/layout/ChargeSystem_SaveHandler.h"

class MHChargeSystem : public ModuleHandlerBase {
public:
    // The current stage's charge module; null when there is none.
    static MHChargeSystem* instance();

    std::unique_ptr<ChargeSystem_SaveHandler> mSaveHandler;
    std::unique_ptr<ChargeSystem_EditorHandler> mEidtor;
    eGameTopTable mSelectTab = eGameTopTable::None;  // nothing writes it

    // Keeps the stage, joins the stage's event bus, then Init.
    void Initialize(StageBase* stage) override;
    void Destory() override;
    void goToStart() {}

    // The save handler over the common save record's layouts, then the editor initialised with
    // it.
    void Init();

    void RemoveWeapon(IT_ChargeSystem_RemoveWeapon& request);
    void RemoveSkill(IT_ChargeSystem_RemoveSkill& request);
    void ListInterfaceMethods(InterfaceMethodList& methods) override;

    BOOST_DESCRIBE_CLASS(MHChargeSystem, (ModuleHandlerBase), (), (), ())
};
