#pragma once
// A frame-by-frame picture on the object's sprite renderer: one texture per frame, mPlayTime
// seconds each (a negative setting becomes 0.1), on the framework's frame time.
//
//   Play             frame 0, playing; started by itself when mAutoPlay
//   each frame       the time passes mPlayTime: the next frame; past the last frame it stays on
//                    the last and then, by mMode: Loop back to frame 0 and go on, One and
//                    OneClamLast stop (any other value keeps playing on the last frame)
//   SetFrame(i)      the frame i, clamped to the list
//   Stop(back)       stops, on frame 0 when `back`
//   GetTotalTime     seconds per frame × the frame count of the last Play
// A frame's sprite covers its whole texture, pivot in the middle, one pixel per unit; it is made
// the first time the frame shows and kept, so a looping picture makes no new sprite. Without a
// sprite renderer or without frames nothing is shown; Play, SetFrame and the frames' steps then
// do nothing.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

enum class eSimpleAPlayMode { One = 0, OneClamLast = 1, Loop = 2 };
BOOST_DESCRIBE_ENUM(eSimpleAPlayMode, One, OneClamLast, Loop)

class EasySpriteAnimtion : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Texture2D>> mResourceList;
    float mPlayTime = 0.1f;  // seconds per frame
    bool mAutoPlay = false;
    eSimpleAPlayMode mMode = eSimpleAPlayMode::Loop;

    void Play();
    void Stop(bool _isbackTofirst);
    void SetFrame(int _index);
    float GetTotalTime() const { return mMaxTime * static_cast<float>(mMaxIndex); }
    // Shows the current frame.
    void SetTexture();

    int runIndex() const { return mRunIndex; }
    bool isPlaying() const { return mIsPlay; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> mSpriteRender;
    std::vector<engine::Ref<engine::Sprite>> mFrames;  // by frame index, made when first shown
    int mRunIndex = 0;
    int mMaxIndex = 0;
    bool mIsPlay = false;
    float mRunTime = 0.0f;
    float mMaxTime = 0.0f;

    BOOST_DESCRIBE_CLASS(EasySpriteAnimtion, (engine::MonoBehaviour),
                         (mResourceList, mPlayTime, mAutoPlay, mMode), (), ())
};
