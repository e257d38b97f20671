// The six mappings between the fight's animation states and their clips, both ways, with the
// values outside the tables and the clips two states share.

#include <gtest/gtest.h>

#include <string>

#include "game/data/factory/GameTool_CreateFactory.h"

namespace {

using F = GameTool_CreateFactory;

// State to clip for the three kinds of figure. Each table ends with a number cast to the enum that
// has no clip of its own; it must fall back to dh_huxi, the clip None also gives.
TEST(AnimationNamesTest, EveryStateHasItsClipAndUnknownStatesBreathe) {
    using E = eEnemyAnimationName;
    using W = eWeaponAnimationName;
    using S = eSkeletonBodyAnimationName;
    const std::pair<E, std::string> role[] = {
        {E::None, "dh_huxi"},          {E::idle, "dh_huxi"}, {E::behit, "dh_shouji"},
        {E::comeout, "dh_rc"},         {E::dead, "dh_si"},   {E::useskill, "dh_jineng"},
        {static_cast<E>(9), "dh_huxi"}};
    for (const auto& [state, clip] : role) EXPECT_EQ(F::GetRoleAnimationName(state), clip);
    // attackup and attack share dh_da, and None shares dh_huxi with idle1, so the clip name alone
    // cannot tell these states apart.
    const std::pair<W, std::string> weapon[] = {
        {W::None, "dh_huxi"},  {W::attackup, "dh_da"},   {W::attackloop, "dh_da_xh"},
        {W::attack, "dh_da"},  {W::idle1, "dh_huxi"},    {W::idle2, "dh_huxi2"},
        {W::comeout, "dh_rc"}, {W::ready, "dh_zhunbei"}, {static_cast<W>(-1), "dh_huxi"}};
    for (const auto& [state, clip] : weapon) EXPECT_EQ(F::GetWeaponAnimationName(state), clip);
    const std::pair<S, std::string> remains[] = {
        {S::None, "dh_huxi"}, {S::idle, "dh_huxi"},    {S::comeout, "dh_rc"},
        {S::gone, "dh_tc"},   {S::revive, "dh_fuhuo"}, {static_cast<S>(5), "dh_huxi"}};
    for (const auto& [state, clip] : remains)
        EXPECT_EQ(F::GetSkeletonBodyAnimationName(state), clip);
}

// Clip back to state. A shared clip gives one fixed state, and a name outside the table gives
// None, not an error.
TEST(AnimationNamesTest, ClipsReadBackAsOneStateAndUnknownClipsAsNone) {
    using E = eEnemyAnimationName;
    using W = eWeaponAnimationName;
    using S = eSkeletonBodyAnimationName;
    // dh_huxi reads back as idle although None plays it too. dh_da is a weapon clip, so the role
    // mapping does not know it.
    const std::pair<std::string, E> role[] = {{"dh_huxi", E::idle},
                                              {"dh_si", E::dead},
                                              {"dh_rc", E::comeout},
                                              {"dh_shouji", E::behit},
                                              {"dh_jineng", E::useskill},
                                              {"dh_da", E::None},
                                              {"", E::None}};
    for (const auto& [clip, state] : role) EXPECT_EQ(F::GetRoleAnimationEnum(clip), state) << clip;
    // dh_da reads back as attack, so attackup does not survive the way there and back. dh_da_xh
    // reads back as None, although attackloop plays it. The capital DH_DA shows that the
    // comparison is case-sensitive.
    const std::pair<std::string, W> weapon[] = {{"dh_huxi", W::idle1}, {"dh_huxi2", W::idle2},
                                                {"dh_rc", W::comeout}, {"dh_zhunbei", W::ready},
                                                {"dh_da", W::attack},  {"dh_da_xh", W::None},
                                                {"DH_DA", W::None}};
    for (const auto& [clip, state] : weapon)
        EXPECT_EQ(F::GetWeaponAnimationEnum(clip), state) << clip;
    // dh_si is known to the role mapping but not to this one: each kind reads its own set of
    // clips.
    const std::pair<std::string, S> remains[] = {{"dh_rc", S::comeout},
                                                 {"dh_tc", S::gone},
                                                 {"dh_huxi", S::idle},
                                                 {"dh_fuhuo", S::revive},
                                                 {"dh_si", S::None}};
    for (const auto& [clip, state] : remains)
        EXPECT_EQ(F::GetSkeletonBodyAnimationEnum(clip), state) << clip;
}

}  // namespace
