#pragma once
// The game stage's queue of short top messages, shown one at a time:
//
//   MHMessageSystem::instance()->Message("挑战失败!");
//
// A message is a text (kind 0, the top-text popup) or a level-speed star count (kind 1, the
// level-speed popup). PlayOne shows the first waiting message when none is showing: the popup is
// shown with HideCallBack, then given its text or stars, and the message leaves the queue. When
// the popup hides, HideCallBack clears the showing flag and, 0.05 s of scaled game time later
// (a one-shot timer of the game stage), calls PlayOne again. A message pushed during that gap is
// shown at once; the timer's PlayOne then finds it showing and does nothing. With the time scale
// at 0 the next message waits. Messages are never dropped or merged; the queue lives with the
// stage. The popups are reached through the screens' port (ScreenPorts.h). The fight's top
// messages come as its request IT_Fight_TopMessage, queued as texts.

#include <boost/describe/class.hpp>
#include <deque>
#include <string>

#include "framework/core/stage/ModuleHandlerBase.h"
#include "game/fight/loop/FightRequests.h"

class MHMessageSystem : public ModuleHandlerBase {
public:
    static constexpr float kGapSeconds = 0.05f;  // seconds of scaled time between two messages

    struct messageTray {
        int _type = 0;  // 0 a text, 1 a level-speed message
        std::string _context;
        int _value = 0;  // the stars of a level-speed message
    };

    // The current stage's message module; null when there is none.
    static MHMessageSystem* instance();

    void Initialize(StageBase* stage) override;
    void Destory() override;

    void Message(const std::string& text);
    void Message_LevelSpeed(int stars);
    void PushMessage(messageTray message);
    void PlayOne();
    void HideCallBack();
    void Init() { _isShowing = false; }
    void FightMessage(IT_Fight_TopMessage& request) { Message(request.mContext); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        ModuleHandlerBase::ListInterfaceMethods(methods);
        methods.Add<&MHMessageSystem::FightMessage>();
    }

    bool isShowing() const { return _isShowing; }
    const std::deque<messageTray>& waiting() const { return messageList; }

    BOOST_DESCRIBE_CLASS(MHMessageSystem, (ModuleHandlerBase), (), (), ())

private:
    bool _isShowing = false;
    std::deque<messageTray> messageList;
};
