#pragma once
// The base of every popup: a canvas object with a small show/hide state machine.
//
//   mCanvasState   0 created, never shown     (creation)
//                  1 opening                  (Show with an animation root)
//                  2 open                     (Show without one, or AnimationEnd in 1)
//                  3 closing                  (Hide with an animation root)
//                  4 closed                   (Hide without one, or AnimationEnd in 3)
// Show and Hide are accepted in every state: Show restarts at 1 or 2, Hide goes to 3 or 4.
//
// Show(onHide): keeps onHide (an earlier one not yet called is dropped uncalled), PlayShowSound,
// activates the object, enters 1 or 2, then SetCamera. Hide: without mAnimationRoot, 4 and
// CheckToDestory at once; with it, 3, and the close animation plays. AnimationEnd (called by the
// animation under mAnimationRoot when it ends, FloatCanvasAnimation.h): 3 → 4 and
// CheckToDestory; 1 → 2; any other state, nothing. CheckToDestory destroys the object when
// misHideToDestory is set (at the end of the frame), else deactivates it; then calls onHide
// once and forgets it.
//
// Camera: when created, a canvas on the object takes the scene's UI camera (the first active
// camera tagged "UICamera"); every Show binds it again to the global data's UI camera
// (MHGlobalData::mUICamera). An object without a canvas is left alone. A popup that replaces the
// creation hook (Awake) binds its camera only at Show.

#include <boost/describe/class.hpp>
#include <functional>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class AFloatCanvas : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    bool misHideToDestory = false;
    engine::Ref<engine::Transform> mAnimationRoot;
    int mCanvasState = 0;

    const Action& HideFun() const { return _onHide; }
    void SetHideFun(Action onHide) { _onHide = std::move(onHide); }

    virtual void PlayShowSound() {}
    virtual void Show(Action onHide);
    virtual void Hide();

    void SetCamera();
    void AnimationEnd();
    void CheckToDestory();

protected:
    void Awake() override;

private:
    // The open or the close animation under mAnimationRoot, when it has one of ours.
    void PlayAnimation(bool open);

    Action _onHide;

    BOOST_DESCRIBE_CLASS(AFloatCanvas, (engine::MonoBehaviour), (misHideToDestory, mAnimationRoot),
                         (), ())
};
