/*
 * Steps through a list of textures on a sprite renderer by adding up frame time. Play copies the
 * frame length and count, Update moves mRunIndex on against those copies, and SetTexture turns the
 * index into a sprite. Awake has to find the renderer first, since SetTexture does nothing without
 * it.
 */
#include "game/screens/views/EasySpriteAnimtion.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "framework/core/timer/TimeInterface.h"

CF_REFLECT(EasySpriteAnimtion);

void EasySpriteAnimtion::Awake() {
    if (mPlayTime < 0.0f) mPlayTime = 0.1f;
    mSpriteRender = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!mSpriteRender) return;
    mRunIndex = 0;
    if (!mResourceList.empty()) SetTexture();
}

void EasySpriteAnimtion::Start() {
    if (mAutoPlay) Play();
}

void EasySpriteAnimtion::Play() {
    mRunIndex = 0;
    // Length and count are copied here, so later changes to mPlayTime or to the list's size affect
    // the stepping only from the next Play.
    mMaxTime = mPlayTime;
    mMaxIndex = static_cast<int>(mResourceList.size());
    mIsPlay = true;
    mRunTime = 0.0f;
    SetTexture();
}

void EasySpriteAnimtion::Update() {
    if (!mIsPlay) return;
    mRunTime += TimeInterface::deltaTime();
    if (mRunTime <= mMaxTime) return;
    // Time left over is dropped and one update steps one frame at the most: at 0.1 s per frame, an
    // update of 0.35 s still moves on by one.
    mRunTime = 0.0f;
    ++mRunIndex;
    if (mRunIndex >= mMaxIndex) {
        // With 4 frames, index 4 goes back to 3; with none, max keeps it at 0 instead of -1.
        mRunIndex = std::max(0, mMaxIndex - 1);
        switch (mMode) {
            case eSimpleAPlayMode::Loop:
                mRunIndex = 0;
                break;
            case eSimpleAPlayMode::One:
            case eSimpleAPlayMode::OneClamLast:
                mIsPlay = false;
                break;
        }
    }
    SetTexture();
}

void EasySpriteAnimtion::SetFrame(int _index) {
    if (mResourceList.empty()) return;
    mRunIndex = std::clamp(_index, 0, static_cast<int>(mResourceList.size()) - 1);
    SetTexture();
}

void EasySpriteAnimtion::Stop(bool _isbackTofirst) {
    if (_isbackTofirst) {
        mRunIndex = 0;
        SetTexture();
    }
    mIsPlay = false;
}

void EasySpriteAnimtion::SetTexture() {
    if (!mSpriteRender || mRunIndex < 0 || mRunIndex >= static_cast<int>(mResourceList.size())) {
        return;
    }
    const auto index = static_cast<std::size_t>(mRunIndex);
    engine::Texture2D* texture = mResourceList[index].get();
    if (!texture) return;
    if (mFrames.size() < mResourceList.size()) mFrames.resize(mResourceList.size());
    // A kept sprite is reused only while it still holds the same texture, so replacing a list
    // entry rebuilds that frame.
    if (!mFrames[index] || mFrames[index]->texture() != texture) {
        const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                                 static_cast<float>(texture->height())};
        mFrames[index] = engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 1.0f);
    }
    mSpriteRender->SetSprite(mFrames[index].get());
}
