/*
 * Keeps the runs, append groups and damage results of one cell in a pipe. Each tick advances the
 * attack runs and then the emitter runs, and IsRunOver reads the same two lists to tell the pipe
 * when the cell is done; a weapon cell must also have had its animation end reported. The assist
 * run and the append groups are stored here but neither ticked nor waited for by these methods.
 */
#include "game/fight/attack/pipe/Assailantvessel.h"

#include <algorithm>
#include <utility>

#include "engine/text/TextFormat.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/attack/run/AssailantAssistRun.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"

void Assailantvessel::Update() {
    // By index: a rule's tick may pack runs into this vessel.
    for (std::size_t i = 0; i < mRunList.size(); ++i) {
        // The copy keeps the run alive and stays valid if the list reallocates while it ticks. A
        // run appended meanwhile is reached in this same loop.
        const std::shared_ptr<AssailantAtkRun> run = mRunList[i];
        run->Update();
    }
    for (std::size_t i = 0; i < mEmitterList.size(); ++i) {
        const std::shared_ptr<AssailantEmitterRun> run = mEmitterList[i];
        run->Update();
    }
}

// A skill cell with no runs counts as over at once, since all_of is true for an empty list. A
// weapon cell stays open until WeaponAnimationEnd sets the state to 1, even with no runs.
bool Assailantvessel::IsRunOver() const {
    if (IsWeaponCell() && mWeaponAtkState == 0) return false;
    const auto over = [](const auto& run) { return run->isOver(); };
    return std::all_of(mRunList.begin(), mRunList.end(), over) &&
           std::all_of(mEmitterList.begin(), mEmitterList.end(), over);
}

void Assailantvessel::WeaponAnimationStart() {
    if (IsWeaponCell()) mWeaponAnimationStarted = true;
}

void Assailantvessel::WeaponAnimationEnd() {
    if (IsWeaponCell()) mWeaponAtkState = 1;
}

void Assailantvessel::AddEmitterRun(const std::shared_ptr<AssailantEmitterRun>& _emitRun) {
    // Null is refused because Update and IsRunOver dereference every entry.
    if (_emitRun) mEmitterList.push_back(_emitRun);
}

// Holds a single run: a new one replaces the last, and null clears it.
void Assailantvessel::AddAssistRun(const std::shared_ptr<AssailantAssistRun>& _assistRun) {
    mAssisRun = _assistRun;
}

std::shared_ptr<AssailantAppendGroup> Assailantvessel::AddAppendGroup(
    const std::shared_ptr<AssailantAtkRun>& _atkfromRun) {
    auto group = std::make_shared<AssailantAppendGroup>();
    // Set before Init, so the group already knows its root while it is set up.
    group->mRootAtk = _atkfromRun;
    group->Init(*this);
    mAppendList.push_back(group);
    // Only a group without a root is numbered, by its place from 1 among all groups: after two
    // earlier ones it gets 3.
    if (!_atkfromRun) group->mIndex = static_cast<int>(mAppendList.size());
    return group;
}

std::shared_ptr<AssailantAppendGroup> Assailantvessel::GetAppendGroup(
    const std::shared_ptr<AssailantAtkRun>& _atkfromRun) const {
    for (const std::shared_ptr<AssailantAppendGroup>& group : mAppendList) {
        if (group->IsRootedAt(_atkfromRun)) return group;
    }
    return nullptr;
}

void Assailantvessel::AddAtkResult(const std::shared_ptr<AssailantDamageResult>& result) {
    // Results that arrive after the vessel has ended are dropped, and null is kept out because the
    // log reads every entry.
    if (IsEnded() || !result) return;
    _dmgList.push_back(result);
}

std::string Assailantvessel::LogAtkResult() const {
    std::string text =
        engine::TextFormat::Format("攻击发动了{0}次.", static_cast<int>(_dmgList.size()));
    if (_dmgList.empty()) return text;
    const auto hits = std::count_if(_dmgList.begin(), _dmgList.end(),
                                    [](const auto& result) { return result->isHit; });
    // Whatever is not a hit counts as a miss: 5 results with 3 hits give 2 misses.
    const auto misses = static_cast<std::ptrdiff_t>(_dmgList.size()) - hits;
    return text + engine::TextFormat::Format("命中{0}次，未命中{1}次", static_cast<int>(hits),
                                             static_cast<int>(misses));
}

// Adds this vessel as a parent to each of its direct children, at most once per child, so a
// repeated call adds nothing. mNextVessel must be filled first, and the vessel must be owned by a
// shared_ptr for weak_from_this to refer to it.
void Assailantvessel::SetUpParnet() {
    for (const std::weak_ptr<Assailantvessel>& weakNext : mNextVessel) {
        const std::shared_ptr<Assailantvessel> next = weakNext.lock();
        if (!next) continue;
        const bool listed =
            std::any_of(next->mParnetvessel.begin(), next->mParnetvessel.end(),
                        [this](const auto& parent) { return parent.lock().get() == this; });
        if (!listed) next->mParnetvessel.push_back(weak_from_this());
    }
}
