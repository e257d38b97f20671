/*
 * Runs one pipe from its first tick to its teardown. Update is a small state machine: it starts
 * the weapon vessel, ticks the vessels while the pipe runs, and only marks the pipe End once they
 * are over and the grace has passed. The teardown itself is End, which the pipe's holder calls; it
 * also works on a pipe that never started. The listener calls pass through to the private bus and
 * do nothing while there is none.
 */
#include "game/fight/attack/pipe/AssailantPipe.h"

#include "engine/core/Time.h"
#include "framework/core/ex/Ex.h"
#include "game/data/affix/AffixRunTray.h"
#include "game/fight/attack/pipe/Assailantvessel.h"

namespace {

// Seconds of all-over ticks a pipe gathers before it ends.
constexpr float kEndGrace = 0.5f;

}  // namespace

AssailantPipe::AssailantPipe(AssaultChargeTray* tray, std::vector<AssaultLinkUnit*> runPath)
    : mParentChargeTray(tray), mRunPathList(std::move(runPath)) {}

// Defined here because the header only forward-declares AffixRunTray, and the unique_ptr list
// needs the complete type to delete its elements.
AssailantPipe::~AssailantPipe() = default;

void AssailantPipe::Start() {
    mProtectTime = 0.0f;
    // Set before the trigger, so code reached from the weapon vessel already sees a running pipe.
    mState = eAssPipeState::Runing;
    if (mWeaponves) mWeaponves->Trigger(nullptr);
}

void AssailantPipe::Update() {
    switch (mState) {
        case eAssPipeState::None:
            Start();
            return;
        case eAssPipeState::Runing:
            // Asked before the vessels tick, so a run that finishes in this tick is noticed in the
            // next one.
            if (IsAllOver()) {
                mState = eAssPipeState::End;
                return;
            }
            // A rule's tick may end the board, and every pipe with it: each step re-reads what
            // is left.
            if (const std::shared_ptr<Assailantvessel> weapon = mWeaponves) weapon->Update();
            for (std::size_t i = 0; i < mSkillVes.size(); ++i) {
                const std::shared_ptr<Assailantvessel> vessel = mSkillVes[i];
                vessel->Update();
            }
            return;
        case eAssPipeState::End:
            return;
    }
}

bool AssailantPipe::IsAllOver() {
    if (!mWeaponves) return true;  // ended: the vessels are gone
    if (!mWeaponves->IsRunOver()) return false;
    for (const std::shared_ptr<Assailantvessel>& vessel : mSkillVes) {
        if (!vessel->IsRunOver()) return false;
    }
    // Each call on an all-over pipe adds to the grace, so ask only once per tick. With frames of
    // 0.2 s the sum goes 0.2, 0.4, 0.6 over three false answers, and the fourth call returns true.
    if (mProtectTime < kEndGrace) {
        mProtectTime += engine::Time::deltaTime();
        return false;
    }
    return true;
}

// The bus is silenced first, then the shot layers are unloaded while the vessels are still held,
// then the weapon vessel ends before the skill vessels. A second call finds everything empty and
// changes nothing.
void AssailantPipe::End() {
    mState = eAssPipeState::End;
    if (mEventBus) mEventBus->Clear();
    for (const std::unique_ptr<AffixRunTray>& affix : mShotAffixes) affix->Unload();
    mShotAffixes.clear();
    // Moved out first: a vessel's end reaches the machine and the rules, never this list.
    const std::shared_ptr<Assailantvessel> weapon = std::move(mWeaponves);
    std::vector<std::shared_ptr<Assailantvessel>> skills = std::move(mSkillVes);
    mWeaponves = nullptr;
    mSkillVes.clear();
    if (weapon) weapon->End();
    for (const std::shared_ptr<Assailantvessel>& vessel : skills) vessel->End();
    mParentChargeTray = nullptr;
    mEventBus.reset();
}

// Empties the bus but keeps it, so listeners can register again; End drops it for good.
void AssailantPipe::ClearAll() {
    if (mEventBus) mEventBus->Clear();
}

void AssailantPipe::RegistListenerEvent(IEventListener* obj) {
    if (mEventBus) mEventBus->RegistListenerEvent(obj);
}

void AssailantPipe::DeleteListenerEvent(IEventListener* obj) {
    if (mEventBus) mEventBus->DeleteListenerEvent(obj);
}

void AssailantPipe::PrientAtkLog() const {
    if (mWeaponves)
        Ex::logError("武器" + mWeaponves->CellName() + ": " + mWeaponves->LogAtkResult());
    for (const std::shared_ptr<Assailantvessel>& vessel : mSkillVes) {
        Ex::logError("技能" + vessel->CellName() + ": " + vessel->LogAtkResult());
    }
}

void AssailantPipe::NoteCycle(const Assailantvessel& at) {
    if (mCycleReported) return;
    mCycleReported = true;
    Ex::logError("AssailantPipe: the link lines of " + at.CellName() +
                 " form a cycle; the walk stops there");
}
