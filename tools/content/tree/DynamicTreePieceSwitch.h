#pragma once
// A joint between two pieces of a trunk: it turns the strip from the previous direction to the
// new one like a hinge. The edge on the hinge's side stays where the previous piece's edge ended
// (the anchor); the other edge swings round it, one joint width away, following the tip as it
// tweens from the joint's start to its target. A joint without a turn has no grow time and is
// done as soon as it starts, its edges across the previous direction.

#include "framework/utils/tween/Vector3Tween.h"
#include "tools/content/tree/DynamicTreePieceBase.h"

class DynamicTreePieceSwitch : public DynamicTreePieceBase {
public:
    DynamicTreePieceSwitch() { mTypePiece = eTreePieceType::Switch; }

    void ReverseStart() override;
    void Start() override;
    void CreateMesh(DynameicDataCreater& buffer, ThunkMeshData& data) override;
    bool Update() override;
    void SetVeciceToPoint(engine::Vector3 point) override;
    void TweenCallBack(engine::Vector3 _value, bool isDone);
    void UpdateTrigger();

    float mSwitchWidth = 0.0f;
    int mVecticeOneIndex = 0;
    int mVecticeTwoIndex = 0;
    int mAchorSide = 0;             // 1: hinge on side one, 2: on side two, 0: no turn
    engine::Vector3 mPreDirect;     // the previous piece's direction
    engine::Vector3 mTargetDirect;  // the next piece's direction
    float mRunTime = 0.0f;
    float mGrowthCycle = 0.0f;
    Vector3Tween mVectorTween;
};
