#pragma once
// The settings page (the Setting tab): the music and sound-effect switches, the play time and the
// two links to the maker's pages. It is the page of the main screen's Setting slot (Current());
// the shell's main-screen adapter calls Init at the start of the game stage. The switches act on
// the global data's sound manager (SoundManager_FMod.h) and store the sound settings at once
// (SaveValue; the store reaches the disk when the run ends or the game saves).
//
//   MuiscButton      music on / off through the manager's bgmSwitch: off stops the music at once,
//                    on starts it again from its beginning
//   EftSoundButton   effects on / off: effects already playing go on, new ones are skipped
//   Link_Protocol    the terms of service, Link_Privacy the privacy policy (platform/web: the
//                    request is written to the log, no browser is opened)
//   every frame while shown: "游玩时间:" and the play time as hh:mm:ss
//
// A switch object shows its child "ActiveState" when on and "UnAciveState" when off. Without a
// sound manager the switches change nothing.

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class uiPageSetting : public engine::MonoBehaviour {
public:
    static constexpr const char* kPlayTimeLabel = "游玩时间:";
    static constexpr const char* kOnState = "ActiveState";
    static constexpr const char* kOffState = "UnAciveState";

    engine::Ref<engine::GameObject> MusicObj;
    engine::Ref<engine::GameObject> SoundObj;
    engine::Ref<engine::Text> mPlayTime;

    // The page of the main screen's Setting slot; null without one.
    static uiPageSetting* Current();

    void Init();
    static void SetObjState(engine::GameObject* _orgObj, bool _isactive);
    void MuiscButton();
    void EftSoundButton();
    void Link_Protocol();
    void Link_Privacy();

    BOOST_DESCRIBE_CLASS(uiPageSetting, (engine::MonoBehaviour), (MusicObj, SoundObj, mPlayTime),
                         (), ())

protected:
    void Update() override;
};
