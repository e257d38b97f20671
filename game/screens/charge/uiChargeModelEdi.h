#pragma once
// The machine edit view of the skill page: a copy of the selected machine's template (named by
// the working layout's machine and level) under mChargeMachineRoot with only its edit root
// shown, whose cell views show the working layout's cells and whose lines light where both
// ends hold an item. Reset rebuilds the copy on every call, so a machine level raised by a
// reward shows on the next redraw.
//
// A machine whose template cannot be loaded leaves the view empty (mChargemachine and
// mChargeMachineRes none) with the line
//   "uiChargeModelEdi: no machine \"<name>\" of level <level>"
// and everything that reaches the cells through the view does nothing.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/fight/machine/layout/CSE_Root.h"
#include "game/screens/charge/ChargeMachineResEditor.h"

class uiChargeModelEdi : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> mChargeMachineRoot;

    ChargeMachineResEditor* ChargeMachineRes() const { return mChargeMachineRes.get(); }
    ChargeMachineTopStamp* chargemachine() const { return mChargemachine.get(); }

    // The copy made again from the current working layout, then InitGrids, UpdateAllInfo and
    // UpdateLineState.
    void Reset();
    // Every cell view redrawn from what it shows.
    void InitGrids();
    // Each working cell to the view at its position (weapon cells to the weapon views).
    void UpdateAllInfo(const CSE_Root& current);
    void SetWeaponInfo(const std::shared_ptr<CSE_Single>& single);
    void SetSkillInfo(const std::shared_ptr<CSE_Single>& single);
    // Every line lit exactly when neither of its cells is empty.
    void UpdateLineState();
    // The copy and everything under mChargeMachineRoot destroyed.
    void ClearAll();

    BOOST_DESCRIBE_CLASS(uiChargeModelEdi, (engine::MonoBehaviour), (mChargeMachineRoot), (), ())

private:
    bool MakeCopy(const ChargeDeploySingle& layout);

    engine::Ref<ChargeMachineTopStamp> mChargemachine;
    engine::Ref<ChargeMachineResEditor> mChargeMachineRes;
};
