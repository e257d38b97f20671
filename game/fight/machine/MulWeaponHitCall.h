#pragma once
// The per-cell hit callback of a weapon that strikes several board cells at once: called once
// for every strike that arrives, with the cell it reached (a cell listed twice is called twice).

#include <functional>
#include <memory>

class BattleZoneGrid;

using MulWeaponHitCall = std::function<void(const std::shared_ptr<BattleZoneGrid>& _enemy)>;
