#pragma once
// A damage hook of one attack run: a skill sets one of the run's five slots when the run is
// filed (its ability's TriggerAtk), and the damage step adds what the hook returns to one term
// of the hit's formula (GameTool_Battle::ExcuteAtkHandler). An empty hook adds nothing.

#include <functional>

class AssailantAtkRun;
class EnemyUnit;
struct AssailantDamageResult;

using AtkReplaceHandler = std::function<float(AssailantDamageResult& _result, EnemyUnit& _target,
                                              AssailantAtkRun& _aatkrun)>;
