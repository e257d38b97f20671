/*
 * Hides its object after a delay that starts anew on each enable, restored from the copy Awake
 * keeps in mBackTime.
 */
#include "game/screens/views/AutoHide.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(AutoHide);

void AutoHide::Awake() {
    mBackTime = mLeftTime;
}

void AutoHide::OnEnable() {
    StartRun();
}

void AutoHide::Start() {
    StartRun();
}

void AutoHide::StartRun() {
    mLeftTime = mBackTime > 0.0f ? mBackTime : 0.0f;
    // OnEnable and Start both run at first activation; dropping the earlier wait leaves one.
    if (mWait) StopCoroutine(mWait);
    mWait = StartCoroutine(HideLater());
}

engine::Routine AutoHide::HideLater() {
    co_await engine::WaitForSeconds{mLeftTime};
    gameObject()->SetActive(false);
}
