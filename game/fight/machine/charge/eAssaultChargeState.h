#pragma once
// The states of a charge tray's cycle (AssaultChargeTray.h). ConsumeEn is named by the design
// but never entered.

#include <boost/describe/enum.hpp>

enum class eAssaultChargeState {
    None = 0,
    Charge = 1,
    WaitAtk = 2,
    ConsumeEn = 3,
    Wait = 4,
    Cool = 5
};
BOOST_DESCRIBE_ENUM(eAssaultChargeState, None, Charge, WaitAtk, ConsumeEn, Wait, Cool)
