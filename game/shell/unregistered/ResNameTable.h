#pragma once
// Resource names of global configuration files, kept for the logo stage, which preloads one of
// them; nothing else reads the table. FillName empties the two sound lists.

#include <string>
#include <vector>

struct ResNameTable {
    static constexpr const char* GlobalConfig_AllLevel = "GlobalConfig/AllLevel";
    static constexpr const char* GlobalConfig_AllWeaponGather = "GlobalConfig/AllWeaponGather";
    static constexpr const char* GlobalConfig_GlobalConfig = "GlobalConfig/GlobalConfig";
    static constexpr const char* ResStamp_Prefab_AnimationCurveRes = "ResStamp/AnimationCurveRes";
    static constexpr const char* ResStamp_Prefab_BaseRes = "ResStamp/BaseRes";
    static constexpr const char* ResStamp_Prefab_EffectRes = "ResStamp/EffectRes";
    static constexpr const char* ResStamp_Prefab_SoundEvent = "ResStamp/SoundEvent";

    static inline std::vector<std::string> mSound;
    static inline std::vector<std::string> mSoundType;

    static void FillName() {
        mSound.clear();
        mSoundType.clear();
    }
};
