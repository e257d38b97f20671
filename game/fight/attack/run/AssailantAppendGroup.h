#pragma once
// The appends (extra hits) that one trigger of one vessel may launch. The vessel adds a group at
// every trigger, rooted at the run whose hit triggered it (none for the weapon at the pipe's
// start), and files into it every run packed with that origin.
//
//   std::shared_ptr<AssailantAppendGroup> group = vessel->GetAppendGroup(fromAtk);
//   const int extra = group ? group->GetUnDoneAppendCount() : 0;  // hands them all out
//
// Rolls: x = mbaseAppendPB + mSkillTempAppend + the append chance of the cell's statistics (G);
// mMaxShootCount = floor(x), one more when a draw in [0, 1] is at most the fraction (one draw of
// the shared generator, none when the fraction is 0). A roll never changes mShootCount, so a
// re-roll below the appends already handed out gives nothing new; a negative chance rolls 0 or
// less, and then nothing is undone.
//
// Ownership: the vessel owns its groups; a group holds the runs filed into it (the vessel's own
// runs) and weak links to its root run and its vessel.

#include <memory>
#include <vector>

class AssailantAtkRun;
class Assailantvessel;

class AssailantAppendGroup : public std::enable_shared_from_this<AssailantAppendGroup> {
public:
    AssailantAppendGroup() = default;
    AssailantAppendGroup(const AssailantAppendGroup&) = delete;
    AssailantAppendGroup& operator=(const AssailantAppendGroup&) = delete;

    // For a group without root run, its 1-based number in the vessel's group list; else 0.
    int mIndex = 0;
    std::weak_ptr<AssailantAtkRun> mRootAtk;
    std::vector<std::shared_ptr<AssailantAtkRun>> mChilds;
    std::weak_ptr<Assailantvessel> mParentTray;  // the vessel that owns the group
    float mbaseAppendPB = 0.0f;
    int mShootCount = 0;     // appends handed out
    int mMaxShootCount = 0;  // appends rolled
    // A temporary append chance that chance skills set before rolling again; 0 at creation.
    float mSkillTempAppend = 0.0f;

    // Binds the group to its vessel. A skill cell's group takes the skill's append chance (the
    // definition's, plus the skill save's extra) and rolls; any other cell's group rolls nothing
    // (a weapon's appends are rolled by its ability).
    void Init(Assailantvessel& _vessel);
    void GenMaxShootCount();
    // The rolled appends not yet handed out, all of them handed out now; 0 when none are.
    int GetUnDoneAppendCount();
    // Each filed run's rule gets TriggerApend(vessel, this group), in order.
    void AppendTrigger();
    void SetTempAppend(float v) { mSkillTempAppend = v; }

    // Whether the group's root run is `run` (identity; a group rooted at none matches null).
    bool IsRootedAt(const std::shared_ptr<AssailantAtkRun>& run) const;
};
