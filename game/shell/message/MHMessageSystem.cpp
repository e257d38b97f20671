/*
 * Queues messages and shows them one after another. PushMessage appends and calls PlayOne, which
 * gives the popup a callback to HideCallBack; that clears _isShowing and sets a timer that calls
 * PlayOne again. _isShowing alone holds back the next message, so the queue moves on only once the
 * popup has called back.
 */
#include "game/shell/message/MHMessageSystem.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/core/timer/TimeInterface.h"
#include "game/shell/ports/ScreenPorts.h"

CF_REFLECT(MHMessageSystem);

MHMessageSystem* MHMessageSystem::instance() {
    return ToolInterface::GetMoudleHandler<MHMessageSystem>();
}

void MHMessageSystem::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    EventInterface::RegistEventListener(this);
    _isShowing = false;
}

void MHMessageSystem::Destory() {
    ModuleHandlerBase::Destory();
    // Undoes the registration made in Initialize, so the two calls have to stay paired.
    EventInterface::UnRegistEventListener(this);
}

void MHMessageSystem::Message(const std::string& text) {
    PushMessage({0, text, 0});
}

void MHMessageSystem::Message_LevelSpeed(int stars) {
    PushMessage({1, "", stars});
}

void MHMessageSystem::PushMessage(messageTray message) {
    messageList.push_back(std::move(message));
    PlayOne();
}

void MHMessageSystem::PlayOne() {
    if (_isShowing || messageList.empty()) return;
    // Taken off the queue and marked showing before the popup is asked, so that a popup hiding
    // at once finds the module as it will be.
    const messageTray message = std::move(messageList.front());
    messageList.pop_front();
    _isShowing = true;
    PopupsPort& popups = *ScreenPorts::Current().mPopups;
    // The callback holds a plain this pointer, so the module has to outlive the popup's hiding.
    const auto hide = [this] { HideCallBack(); };
    // Kind 1 uses only _value; any other kind is shown as a text from _context.
    if (message._type == 1) {
        popups.ShowTopLevel(hide, message._value);
    } else {
        popups.ShowTopInfo(hide, message._context);
    }
}

void MHMessageSystem::HideCallBack() {
    _isShowing = false;
    TimeInterface::AddTimer(
        kGapSeconds, [this](TimeTick&) { PlayOne(); }, 1, false);
}
