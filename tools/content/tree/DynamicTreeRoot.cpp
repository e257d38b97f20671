/*
 * Owns the tree's buffer and main trunk and drives them frame by frame. Create copies the settings
 * into the trunk, so it must run before Start and Update, and a setting changed later does not
 * reach that trunk, except for the thorn data.
 */
#include "tools/content/tree/DynamicTreeRoot.h"

using engine::Vector3;

void DynamicTreeRoot::Init() {
    if (mMesh) mMesh->Clear();
    mPieceHeight = mPieceCount > 0 ? mGrowHeight / static_cast<float>(mPieceCount) : 0.0f;
}

void DynamicTreeRoot::Create() {
    mDataChace = std::make_unique<DynameicDataCreater>();
    auto trunk = std::make_unique<DynamicTreeTrunk>();
    trunk->mType = eTreeTrunkType::MainTrunk;
    trunk->mTrunkID = 0;
    trunk->mParent = nullptr;
    trunk->mGrowDirect = Vector3::up;
    trunk->mGrowPos = Vector3::zero;
    trunk->mUVHeight = mUVHeight;
    trunk->mUVWidth = mUVWidth;
    trunk->mRootWidth = mRootWidth;
    trunk->mGrowHeight = mGrowHeight;
    trunk->mPieceCount = mPieceCount;
    trunk->mGrowTime = mGrowTime;
    trunk->mSwingRange = mSwingRange;
    trunk->mGrownThunkNumber = mGrownThunkNumber;
    trunk->mGrownInheritLayer = mGrownInheritLayer;
    trunk->mWidthDecay = mWidthDecay;
    trunk->mBranchLowBegin = mBranchLowBegin;
    trunk->mBranchHightEnd = mBranchHightEnd;
    // The trunk keeps plain pointers to the thorn data and the buffer, so this root must stay at
    // its address while the trunk lives.
    trunk->mThornData = &mThornData;
    trunk->mRenderData = mDataChace.get();
    mMainTrunk = std::move(trunk);
    mMainTrunk->Init();
    mMainTrunk->CreateMesh(*mDataChace);
    UpdateMesh();
}

void DynamicTreeRoot::Start() {
    mMainTrunk->Start();
    mIsGrownOver = false;
}

void DynamicTreeRoot::Update() {
    if (mIsGrownOver) return;
    mIsGrownOver = mMainTrunk->Update();
    // The last step is uploaded too; the check at the top only stops the frames after it.
    UpdateMesh();
    if (mMesh) mMesh->RecalculateBounds();
}

void DynamicTreeRoot::UpdateMesh() {
    if (!mMesh) return;
    mMesh->SetVertices(mDataChace->mVertices);
    mMesh->SetUV(mDataChace->mUVs);
    mMesh->SetTriangles(mDataChace->mTriangles);
    mMesh->SetColors(mDataChace->mColors);
}
