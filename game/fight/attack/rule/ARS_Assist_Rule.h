#pragma once
// The base of the assist rules: the passive effect of an assist cell for the length of one
// attack pipe. An assist ability packs one as its vessel's assist run at the pipe's set-up
// (GameTool_Vals::PackAssailantAssistRun), whose Initialize stores the run, sets the rule
// `ready` and runs the member's Setup at once: it adds its layers there, or registers on the
// pipe's bus to add them once its condition is met. End, when the pipe ends, removes every
// layer the rule added, whatever ended the pipe (its grace, a win, a break). A rule is never
// over, and its run does not count for the pipe's end.
//
//   holder   the layers go on                                          the rule keeps them in
//   C        each nearest attacking child's cell statistics (its run   mCahces, in the order of
//            cache's, G): mNextAtkVessel of the assist vessel          the children
//   T        the firing tray's statistics (mParentChargeTray)          mCahce
//
// P is the assist vessel's nearest attacking parents (mAtkParnetvessel). a1, a2 are _addValue1,
// _addValue2 of the assist cell's skill definition; Rate(x) passes x with the skill save's
// _exAtk through GameTool_Battle::GetSkillSingleAtkRate, which leaves it as it is. Layers on G
// sit on the cell's run cache, so another pipe that triggers the same cell meanwhile profits
// from them too; layers on T profit every pipe of the same tray that runs meanwhile.
//
// Listening: the pipe's bus is cleared when the pipe ends, before its vessels end, so no
// listener hears a pipe after its end; a rule destroyed while registered leaves the bus by
// itself (IEventListener). A vessel whose run cache is gone (the machine was rebuilt) takes no
// layer, and a layer whose statistic is gone is detached already, so its removal does nothing.
//
// Ownership: the assist run owns its rule; the rule's link back to the run is weak.

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/event/EventMethods.h"
#include "framework/core/values/LayeredCrowd.h"
#include "game/data/affix/AssailantDycProperty.h"
#include "game/fight/attack/rule/AR_SkillBase.h"

class Assailantvessel;

class ARS_AssistRule : public AR_SkillBase, public IEventListener {
public:
    using AtkerRuleBase::Initialize;
    using Statistic = floatCrowd AssailantDycProperty::*;
    using Lift = std::pair<Statistic, float>;  // a statistic and the value of its layer
    using Vessels = std::vector<std::weak_ptr<Assailantvessel>>;

    std::vector<std::shared_ptr<floatlv>> mCahces;  // the layers on C
    std::shared_ptr<floatlv> mCahce;                // the one layer on T

    void Initialize(const std::shared_ptr<AssailantAssistRun>& run) override;
    void End() override;

protected:
    virtual void Setup(Assailantvessel& vessel) = 0;

    // The vessel of the assist run while it exists.
    std::shared_ptr<Assailantvessel> AssistVessel() const;
    static float A1(const Assailantvessel& vessel);
    static float A2(const Assailantvessel& vessel);
    static float Rate(const Assailantvessel& vessel, float value);
    // One layer per lift on each child of C, in the order of C, the lifts in the order given.
    void LiftChildren(const Assailantvessel& vessel, std::initializer_list<Lift> lifts);
    // The one layer on T.
    void LiftTray(const Assailantvessel& vessel, Lift lift);
    // Each child of C re-rolls and launches its appends with its raised chance.
    static void TriggerChildrenAppend(const Assailantvessel& vessel);
    // Registers the rule on the vessel's pipe's bus.
    void Listen(const Assailantvessel& vessel);
    static bool Holds(const Vessels& list, const Assailantvessel* vessel);
};
