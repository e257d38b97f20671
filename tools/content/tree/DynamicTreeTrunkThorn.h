#pragma once
// A thorn: a triangle whose base (side one, side two) sits across its grow direction at its grow
// position, root width wide, and whose top tweens linearly from there to its target over its grow
// time. Started by the trigger its parent trunk gave to the piece or joint it sits on.

#include "framework/utils/tween/Vector3Tween.h"
#include "tools/content/tree/DynamicTreeTrunkBase.h"

class DynamicTreeTrunkThorn : public DynamicTreeTrunkBase {
public:
    DynamicTreeTrunkThorn() { mType = eTreeTrunkType::Thorn; }

    void ReverseStart() override { mState = 2; }
    void Start() override;
    void Init() override {}
    void CreateMesh(DynameicDataCreater& buffer) override;
    bool Update() override;
    void TweenCallBack(engine::Vector3 _value, bool isDone);

    engine::Vector3 mTargetPos;  // where the top ends
    float mRunTime = 0.0f;
    float mGrowthCycle = 0.0f;
    int mVecticeTopIndex = 0;
    Vector3Tween mVectorTween;

private:
    void PlaceVertex(int index, engine::Vector3 point) const;
};
