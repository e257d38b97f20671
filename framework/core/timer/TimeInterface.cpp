/*
 * Packs timer calls into requests for whichever set answers: IT_ requests go to the current
 * stage's set, ITS_ requests to the global one. The time getters and SetTimeScale bypass the
 * requests and go straight to the engine clock.
 */
#include "framework/core/timer/TimeInterface.h"

#include "engine/core/Time.h"
#include "framework/core/request/Interface.h"
#include "framework/core/timer/TimerRequests.h"

void TimeInterface::AddTimer(float tickTime, TimeCallBack callback, int count, bool isSolid) {
    IT_Timer_AddTimer request{tickTime, std::move(callback), count, isSolid};
    Interface::Call(request);
}

// A frame callback is an ordinary timer with interval 0 and count -1, which together mean every
// frame without an end.
void TimeInterface::AddFrame(TimeCallBack callback) {
    AddTimer(0.0f, std::move(callback), -1, true);
}

void TimeInterface::AddFiexFrame(TimeCallBack callback) {
    IT_Timer_AddFiexFrame request{std::move(callback)};
    Interface::Call(request);
}

void TimeInterface::AddTimerStatic(float tickTime, TimeCallBack callback, int count, bool isSolid) {
    ITS_Timer_AddTimer request{tickTime, std::move(callback), count, isSolid};
    Interface::Call(request);
}

// The callback outlives stage switches, so it must not rely on objects that belong to one stage.
void TimeInterface::AddFrameStatic(TimeCallBack callback) {
    AddTimerStatic(0.0f, std::move(callback), -1, true);
}

std::shared_ptr<ThreadNetPipe> TimeInterface::GetThreadPipe() {
    IT_Timer_AddThreadPipe request;
    Interface::Call(request);
    return request.rThreadPipe;
}

std::shared_ptr<ThreadNetPipe> TimeInterface::GetThreadPipeStatic() {
    ITS_Timer_AddThreadPipe request;
    Interface::Call(request);
    return request.rThreadPipe;
}

float TimeInterface::deltaTime() {
    return engine::Time::deltaTime();
}
float TimeInterface::fixedDeltaTime() {
    return engine::Time::fixedDeltaTime();
}
float TimeInterface::timeScale() {
    return engine::Time::timeScale();
}
void TimeInterface::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}

TimerSys& TimeInterface::instance() {
    // Created on the first call and never deleted, so references to it, such as the one
    // ServiceTimeSys keeps, stay valid even while static objects are destroyed at exit.
    static TimerSys* timerSys = new TimerSys;
    return *timerSys;
}
