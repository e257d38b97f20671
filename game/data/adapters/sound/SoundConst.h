/*
 * Names the audio event paths that code can play directly, holds the two folders that turn a bare
 * name into a path, and gathers the whole paths in one array so they can be walked as a table. All
 * of it is compile-time data: the string literals last for the whole run, and static constexpr
 * members are implicitly inline, so many sources can include the header. A new event needs its
 * constant, an entry in the array and a larger array size.
 */
#pragma once
// The game's audio event paths, passed to the audio events exactly as written (case and the
// "event:/" scheme included). Names kept in the definitions are played under kMainFolder
// (weapons, projectiles) and kMonsterFolder (enemies); the constants marked "by name" are the
// events those names point to in the first content pack. The content check makes sure the sound
// bank has every path listed here and every path the definitions name (SoundRules.h).
//
//   GameTool_Sound::PlaySound(SoundConst::UI_Click_Normal);

#include <array>

// The members are plain character pointers, so == between two of them compares addresses, not
// text; compare through std::string or std::string_view instead. The array has to stay below the
// constants it lists, because its initializer can use only members already declared.
struct SoundConst {
    // Both folders end in a slash, so a name is appended with nothing in between: kMainFolder plus
    // "Main_Dart_Hit" gives "event:/Main/Main_Dart_Hit". They are prefixes and not events, which
    // is why the array leaves them out.
    static constexpr const char* kMainFolder = "event:/Main/";
    static constexpr const char* kMonsterFolder = "event:/Monster/";

    // The member name and the end of the path differ, so a text search for one does not find the
    // other. GameTool_Sound::PlayMusic plays this path.
    static constexpr const char* BG_Music_1 = "event:/Music/Music_Background";
    static constexpr const char* UI_Click_Normal = "event:/UI/UI_Click_Normal";
    // Here too the names differ: UI_Toggle_Switch stands for a path ending in UI_Switch_Normal,
    // and the path is what the sound bank must contain.
    static constexpr const char* UI_Toggle_Switch = "event:/UI/UI_Switch_Normal";
    static constexpr const char* UI_Weapon_Set_Normal = "event:/UI/UI_Weapon_Set_Normal";
    static constexpr const char* UI_Runes_Set_Normal = "event:/UI/UI_Runes_Set_Normal";
    static constexpr const char* UI_Sell = "event:/UI/UI_Sell";
    static constexpr const char* UI_Purchase = "event:/UI/UI_Purchase";
    static constexpr const char* UI_Weapon_Remove = "event:/UI/UI_Weapon_Remove";
    static constexpr const char* UI_Runes_Remove = "event:/UI/UI_Runes_Remove";
    static constexpr const char* UI_Return = "event:/UI/UI_Return";
    static constexpr const char* UI_Weapon_Drag = "event:/UI/UI_Weapon_Drag";
    static constexpr const char* UI_Enhanced = "event:/UI/UI_Enhanced";
    static constexpr const char* UI_Runes_Drag = "event:/UI/UI_Runes_Drag";
    static constexpr const char* UI_Decompose = "event:/UI/UI_Decompose";
    static constexpr const char* UI_Challenge_Start = "event:/UI/UI_Challenge_Start";
    static constexpr const char* UI_Challenge_Success = "event:/UI/UI_Challenge_Success";
    static constexpr const char* UI_Challenge_Fail = "event:/UI/UI_Challenge_Fail";
    // The paths from here to the coin events begin with the same text as kMainFolder but are
    // written out whole, so a change to the folder constant does not reach them.
    static constexpr const char* Main_Energy = "event:/Main/Main_Energy";
    static constexpr const char* Main_Weapon_EnergyFilled = "event:/Main/Main_Weapon_EnergyFilled";
    static constexpr const char* Main_Runes_EnergyFilled = "event:/Main/Main_Runes_EnergyFilled";
    // A definition holding the name "Main_Sword_Attack" reaches this path through kMainFolder, not
    // through this constant, so editing the text here does not change what that definition plays.
    static constexpr const char* Main_Sword_Attack = "event:/Main/Main_Sword_Attack";  // by name
    static constexpr const char* Main_Sword_Hit = "event:/Main/Main_Sword_Hit";        // by name
    static constexpr const char* Main_Broadsword_Attack =
        "event:/Main/Main_Broadsword_Attack";  // by name
    static constexpr const char* Main_Broadsword_Hit =
        "event:/Main/Main_Broadsword_Hit";                                     // by name
    static constexpr const char* Main_Dart_Fly = "event:/Main/Main_Dart_Fly";  // by name
    static constexpr const char* Main_Dart_Hit = "event:/Main/Main_Dart_Hit";  // by name
    static constexpr const char* Main_Coin_Drop = "event:/Main/Main_Coin_Drop";
    static constexpr const char* Main_Coin_Collect = "event:/Main/Main_Coin_Collect";
    // The enemy events work the same way with kMonsterFolder: the name "Monster_1_Appear" becomes
    // "event:/Monster/Monster_1_Appear".
    static constexpr const char* Monster_1_Appear = "event:/Monster/Monster_1_Appear";  // by name
    static constexpr const char* Monster_1_Attacked =
        "event:/Monster/Monster_1_Attacked";                                        // by name
    // The last of 31 events: 1 for music, 16 for the interface, 11 under Main and 3 under Monster.
    // The array's fixed size must follow this sum: one entry too many does not compile, while one
    // too few leaves a null pointer at its end.
    static constexpr const char* Monster_1_Dead = "event:/Monster/Monster_1_Dead";  // by name

    // Every constant above but the two folders, in table order.
    static constexpr std::array<const char*, 31> kAll{BG_Music_1,
                                                      UI_Click_Normal,
                                                      UI_Toggle_Switch,
                                                      UI_Weapon_Set_Normal,
                                                      UI_Runes_Set_Normal,
                                                      UI_Sell,
                                                      UI_Purchase,
                                                      UI_Weapon_Remove,
                                                      UI_Runes_Remove,
                                                      UI_Return,
                                                      UI_Weapon_Drag,
                                                      UI_Enhanced,
                                                      UI_Runes_Drag,
                                                      UI_Decompose,
                                                      UI_Challenge_Start,
                                                      UI_Challenge_Success,
                                                      UI_Challenge_Fail,
                                                      Main_Energy,
                                                      Main_Weapon_EnergyFilled,
                                                      Main_Runes_EnergyFilled,
                                                      Main_Sword_Attack,
                                                      Main_Sword_Hit,
                                                      Main_Broadsword_Attack,
                                                      Main_Broadsword_Hit,
                                                      Main_Dart_Fly,
                                                      Main_Dart_Hit,
                                                      Main_Coin_Drop,
                                                      Main_Coin_Collect,
                                                      Monster_1_Appear,
                                                      Monster_1_Attacked,
                                                      Monster_1_Dead};
};
