#pragma once
// A straight piece of a trunk: its tip tweens linearly from the start point to the target point
// over its grow time, while its width eases from the begin width to the end width; its two
// vertices (side one, side two) stand half the current width either side of the tip.

#include "framework/utils/tween/Vector3Tween.h"
#include "tools/content/tree/DynamicTreePieceBase.h"

class DynamicTreePiece : public DynamicTreePieceBase {
public:
    DynamicTreePiece() { mTypePiece = eTreePieceType::Four_Point; }

    void Start() override;
    void CreateMesh(DynameicDataCreater& buffer, ThunkMeshData& data) override;
    bool Update() override;
    void SetVeciceToPoint(engine::Vector3 point) override;
    void TweenCallBack(engine::Vector3 _value, bool isDone);

    float growthCycle() const { return mGrowthCycle; }

    float mRootBeginWidth = 0.0f;
    float mRootEndWidth = 0.0f;
    int mVecticeOneIndex = 0;
    int mVecticeTwoIndex = 0;
    float mRunTime = 0.0f;
    float mGrowthCycle = 0.0f;
    Vector3Tween mVectorTween;
    float mRunWidth = 0.0f;   // half the current width
    engine::Vector3 mDirect;  // unit growth direction
};
