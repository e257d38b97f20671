// The second chain driver of a pipe: generation after generation of attacking children, from
// the weapon vessel, 0.25 s apart. The pipeline itself chains through the hit rules instead.

#include "engine/core/Routine.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaGridBase.h"

void AssailantPipe::WeaponTriggerNextAllNode(const std::shared_ptr<AssailantAtkRun>& _from) {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (!fight || !fight->mProcessMgr) return;
    // The routine receives a shared_ptr, so the pipe must itself be owned by one, and it stays
    // alive until the routine is done.
    fight->mProcessMgr->StartFightCoroutine(TriggerNextAll(shared_from_this(), _from));
}

// Static, with both pointers taken by value, so the coroutine's frame owns what it uses across the
// waits.
engine::Routine AssailantPipe::TriggerNextAll(std::shared_ptr<AssailantPipe> pipe,
                                              std::shared_ptr<AssailantAtkRun> _from) {
    std::vector<std::shared_ptr<Assailantvessel>> generation;
    if (pipe->mWeaponves) generation.push_back(pipe->mWeaponves);
    // The weapon vessel is only the starting point and is not triggered here. For weapon, A, B in
    // a row, A fires at 0 s and B at 0.25 s; the pass at 0.5 s finds no child, and the loop leaves
    // after one last wait.
    while (!generation.empty()) {
        generation = pipe->TriggerNextAtkerNode(generation, _from);
        co_await engine::WaitForSeconds{0.25f};
    }
}

std::vector<std::shared_ptr<Assailantvessel>> AssailantPipe::TriggerNextAtkerNode(
    const std::vector<std::shared_ptr<Assailantvessel>>& list,
    const std::shared_ptr<AssailantAtkRun>& _from) {
    std::vector<std::shared_ptr<Assailantvessel>> triggered;
    for (const std::shared_ptr<Assailantvessel>& vessel : list) {
        // If the pipe ends during a wait, its vessels are skipped, the next generation comes out
        // empty and the chain stops.
        if (vessel->IsEnded()) continue;
        for (const std::weak_ptr<Assailantvessel>& weakChild : vessel->mNextAtkVessel) {
            const std::shared_ptr<Assailantvessel> child = weakChild.lock();
            if (!child) continue;
            // A child in mNextAtkVessel may lie behind vessels of other ability types, with no
            // direct link from this one, hence the second, wider search.
            if (hasLinkUnit(vessel->mChaGrid.get(), child->mChaGrid.get()) ||
                Assailantvessel::FindNexNodeAtkLink(*vessel, *child)) {
                child->Trigger(_from);
                triggered.push_back(child);
            }
        }
    }
    return triggered;
}
