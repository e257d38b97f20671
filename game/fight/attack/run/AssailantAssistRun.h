#pragma once
// One passive effect of an assist cell in an attack pipe: its vessel and its assist rule, which
// adds battle-statistic layers for the length of the pipe and takes them off at its end. Made
// only by GameTool_Vals::PackAssailantAssistRun. It never counts for the end of the pipe.
//
// Ownership: the vessel owns its assist run (mAssisRun), the run owns its rule; the link to the
// vessel is weak.

#include <memory>
#include <utility>

#include "game/fight/attack/rule/AtkerRuleBase.h"

class Assailantvessel;

class AssailantAssistRun : public std::enable_shared_from_this<AssailantAssistRun> {
public:
    AssailantAssistRun(const std::shared_ptr<Assailantvessel>& vessel,
                       std::shared_ptr<AtkerRuleBase> rule)
        : mVessel(vessel), mAtkRule(std::move(rule)) {}
    AssailantAssistRun(const AssailantAssistRun&) = delete;
    AssailantAssistRun& operator=(const AssailantAssistRun&) = delete;

    std::weak_ptr<Assailantvessel> mVessel;
    std::shared_ptr<AtkerRuleBase> mAtkRule;

    std::shared_ptr<Assailantvessel> vessel() const { return mVessel.lock(); }

    void Init() { mAtkRule->Initialize(shared_from_this()); }
    void Start() { mAtkRule->Start(); }
    void End() { mAtkRule->End(); }
    bool isOver() const { return mAtkRule->IsOver(); }
    void Update() { mAtkRule->Update(); }
};
