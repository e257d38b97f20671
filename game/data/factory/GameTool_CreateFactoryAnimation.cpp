/*
 * Translates between animation states and clip names through constant tables. Each direction has
 * its own tables because several states share a clip: the state tables list every state, while the
 * read-back tables name one state for each clip they hold. ClipOf and StateOf search the rows in
 * order, and the public methods only pick the table. A new state needs a row in its clip table,
 * and one in the read-back table if its clip should be recognised.
 */
#include <string_view>

#include "game/data/factory/GameTool_CreateFactory.h"

namespace {

// The answer of ClipOf for a state without a row, which also hides a forgotten row: such a state
// simply plays this clip.
constexpr const char* kIdleClip = "dh_huxi";

// One row of a state-to-clip table.
template <typename E>
struct ClipRow {
    E state;
    const char* clip;
};

// The clip column, by state.
constexpr ClipRow<eEnemyAnimationName> kRoleClips[] = {
    {eEnemyAnimationName::None, "dh_huxi"},    {eEnemyAnimationName::idle, "dh_huxi"},
    {eEnemyAnimationName::behit, "dh_shouji"}, {eEnemyAnimationName::comeout, "dh_rc"},
    {eEnemyAnimationName::dead, "dh_si"},      {eEnemyAnimationName::useskill, "dh_jineng"},
};
// attackup and attack share "dh_da", so a round trip is not exact: attackup gives "dh_da", which
// reads back as attack.
constexpr ClipRow<eWeaponAnimationName> kWeaponClips[] = {
    {eWeaponAnimationName::None, "dh_huxi"},        {eWeaponAnimationName::attackup, "dh_da"},
    {eWeaponAnimationName::attackloop, "dh_da_xh"}, {eWeaponAnimationName::attack, "dh_da"},
    {eWeaponAnimationName::idle1, "dh_huxi"},       {eWeaponAnimationName::idle2, "dh_huxi2"},
    {eWeaponAnimationName::comeout, "dh_rc"},       {eWeaponAnimationName::ready, "dh_zhunbei"},
};
constexpr ClipRow<eSkeletonBodyAnimationName> kSkeletonClips[] = {
    {eSkeletonBodyAnimationName::None, "dh_huxi"},    {eSkeletonBodyAnimationName::idle, "dh_huxi"},
    {eSkeletonBodyAnimationName::comeout, "dh_rc"},   {eSkeletonBodyAnimationName::gone, "dh_tc"},
    {eSkeletonBodyAnimationName::revive, "dh_fuhuo"},
};

// The read-back tables: which state a finished clip stands for.
constexpr ClipRow<eEnemyAnimationName> kRoleStates[] = {
    {eEnemyAnimationName::idle, "dh_huxi"},       {eEnemyAnimationName::dead, "dh_si"},
    {eEnemyAnimationName::comeout, "dh_rc"},      {eEnemyAnimationName::behit, "dh_shouji"},
    {eEnemyAnimationName::useskill, "dh_jineng"},
};
// Each clip appears once, so the row order does not affect the result. A second row for a clip
// would never be reached.
constexpr ClipRow<eWeaponAnimationName> kWeaponStates[] = {
    {eWeaponAnimationName::idle1, "dh_huxi"}, {eWeaponAnimationName::idle2, "dh_huxi2"},
    {eWeaponAnimationName::comeout, "dh_rc"}, {eWeaponAnimationName::ready, "dh_zhunbei"},
    {eWeaponAnimationName::attack, "dh_da"},
};
constexpr ClipRow<eSkeletonBodyAnimationName> kSkeletonStates[] = {
    {eSkeletonBodyAnimationName::comeout, "dh_rc"},
    {eSkeletonBodyAnimationName::gone, "dh_tc"},
    {eSkeletonBodyAnimationName::idle, "dh_huxi"},
    {eSkeletonBodyAnimationName::revive, "dh_fuhuo"},
};

// The array reference lets N follow the table, so rows can be added without a count to update. The
// returned pointer is a string literal and stays valid for the whole run.
template <typename E, std::size_t N>
const char* ClipOf(const ClipRow<E> (&rows)[N], E state) {
    for (const ClipRow<E>& row : rows) {
        if (row.state == state) return row.clip;
    }
    return kIdleClip;
}

// Compares the text, not the pointer, so a name from any source matches, but only in full and in
// the same case. E must have a None member for the fallback.
template <typename E, std::size_t N>
E StateOf(const ClipRow<E> (&rows)[N], std::string_view clip) {
    for (const ClipRow<E>& row : rows) {
        if (clip == row.clip) return row.state;
    }
    return E::None;
}

}  // namespace

const char* GameTool_CreateFactory::GetRoleAnimationName(eEnemyAnimationName _name) {
    return ClipOf(kRoleClips, _name);
}

const char* GameTool_CreateFactory::GetWeaponAnimationName(eWeaponAnimationName _name) {
    return ClipOf(kWeaponClips, _name);
}

const char* GameTool_CreateFactory::GetSkeletonBodyAnimationName(eSkeletonBodyAnimationName _name) {
    return ClipOf(kSkeletonClips, _name);
}

// None is not kept over a round trip: it gives "dh_huxi", which reads back as idle.
eEnemyAnimationName GameTool_CreateFactory::GetRoleAnimationEnum(std::string_view _name) {
    return StateOf(kRoleStates, _name);
}

eWeaponAnimationName GameTool_CreateFactory::GetWeaponAnimationEnum(std::string_view _name) {
    return StateOf(kWeaponStates, _name);
}

eSkeletonBodyAnimationName GameTool_CreateFactory::GetSkeletonBodyAnimationEnum(
    std::string_view _name) {
    return StateOf(kSkeletonStates, _name);
}
