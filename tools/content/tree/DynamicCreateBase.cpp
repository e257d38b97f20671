/*
 * Builds a tree from the component's settings, steps its growth each frame and keeps a trigger
 * polygon on its outline. CreateInit copies the settings into a new root, has it build the tree,
 * then CreateCollider records which vertex each outline point follows. From then on Update moves
 * the vertices first and UpdateColldier copies their positions through that map. The map holds
 * indices into the current root's buffer, so the two must be rebuilt together.
 */
#include "tools/content/tree/DynamicCreateBase.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/physics/PrimitiveFactory.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(DynamicCreateBase);

using engine::Vector2;

// The height is stored first because CreateInit derives the piece height from it and copies it to
// the root. Calling CreateInit directly builds with whatever height is already set.
void DynamicCreateBase::CreateByExiten(float _height) {
    mGrowHeight = _height;
    CreateInit();
}

void DynamicCreateBase::CreateInit() {
    mMeshFilter = GetComponent<engine::MeshFilter>();
    if (!mMeshFilter) mMeshFilter = gameObject()->AddComponent<engine::MeshFilter>();
    mRender = GetComponent<engine::MeshRenderer>();
    if (!mRender) mRender = gameObject()->AddComponent<engine::MeshRenderer>();
    mRender->SetSharedMaterial(mUseMaterial.get());
    // A height of 200 over 5 pieces gives 40; a piece count of 0 gives 0 instead of a division by
    // zero.
    mPieceHeight = mPieceCount > 0 ? mGrowHeight / static_cast<float>(mPieceCount) : 0.0f;
    mMesh = engine::PrimitiveFactory::OwnMesh(*mMeshFilter, "DynamicTree");

    auto root = std::make_unique<DynamicTreeRoot>();
    // The root gets copies, so changing the component's fields afterwards leaves these values as
    // they are until the next CreateInit.
    root->mThornData.mIsOpen = mHasThorn;
    root->mThornData.mThorn_MinPhase = mThorn_MinPhase;
    root->mThornData.mThorn_MaxPhase = mThorn_MaxPhase;
    root->mThornData.mThorn_GrownStep = mThorn_GrownStep;
    root->mThornData.mThorn_Height = mThorn_Height;
    root->mThornData.mThorn_Width = mThorn_Width;
    root->mGrowTime = mGrowTime;
    root->mRootWidth = mRootWidth;
    root->mWidthDecay = mWidthDecay;
    root->mGrowHeight = mGrowHeight;
    root->mSwingRange = mSwingRange;
    root->mUVHeight = mUVHeight;
    root->mUVWidth = mUVWidth;
    root->mPieceCount = mPieceCount;
    root->mBranchLowBegin = mBranchLowBegin;
    root->mBranchHightEnd = mBranchHightEnd;
    root->mGrownThunkNumber = mGrownThunkNumber;
    root->mGrownInheritLayer = mGrownInheritLayer;
    root->mMesh = mMesh;
    root->mRoot = gameObject();
    // This destroys any earlier root and its tree. mColliderMap still describes the old tree until
    // CreateCollider runs below, which has to come after Init and Create because it reads the main
    // trunk's pieces and the vertex count.
    mDynamicRoot = std::move(root);
    mDynamicRoot->Init();
    mDynamicRoot->Create();
    CreateCollider();
}

void DynamicCreateBase::StartGrow() {
    if (!mDynamicRoot) {
        engine::Debug::LogError(
            "DynamicCreateBase: StartGrow before CreateByExiten; nothing to grow");
        return;
    }
    mDynamicRoot->Start();
}

void DynamicCreateBase::CreateCollider() {
    if (!mPolygonCollider2D) {
        mPolygonCollider2D = gameObject()->AddComponent<engine::PolygonCollider2D>();
        mPolygonCollider2D->SetIsTrigger(true);
    }
    // Up side one, then down side two, with the first-level branches where they hang.
    const DynamicTreeTrunk& trunk = *mDynamicRoot->mMainTrunk;
    // Adds the branches hung on one piece that leave on the given side, 1 or 2, in the order their
    // triggers were added. Anything hanging that is not of type Normal stays out of the outline.
    const auto addBranches = [this](std::vector<int>& list, const DynamicTreePiece& piece,
                                    int location) {
        for (const DynamicPieceTrigger& trigger : piece.mTriggerList) {
            DynamicTreeTrunkBase* hanging = trigger.mTrunkBase;
            if (hanging->mType != eTreeTrunkType::Normal || hanging->mParentLocation != location) {
                continue;
            }
            AddAllTrunkToIndex(list, *hanging);
        }
    };
    std::vector<int> outline;
    for (const auto& piece : trunk.mPieceList) {
        // A branch hangs at or below the piece's tip, so on the way up it comes before the tip's
        // vertex, and on the way down after it. With pieces P0 and P1 and a side-one branch of
        // pieces Q0 and Q1 on P1, the order is P0 one, Q0 one, Q1 one, Q1 two, Q0 two, P1 one, P1
        // two, P0 two.
        addBranches(outline, *piece, 1);
        outline.push_back(piece->mVecticeOneIndex);
    }
    for (auto piece = trunk.mPieceList.rbegin(); piece != trunk.mPieceList.rend(); ++piece) {
        outline.push_back((*piece)->mVecticeTwoIndex);
        addBranches(outline, **piece, 2);
    }
    const int vertices = mDynamicRoot->mDataChace->vertexCount();
    mColliderMap.clear();
    for (int index : outline) {
        if (index < vertices) {
            mColliderMap.push_back(index);
        } else {
            engine::Debug::LogError("CountError");
        }
    }
    // Only the number of points is settled here; UpdateColldier gives them their positions.
    mPolygonCollider2D->SetPoints(std::vector<Vector2>(mColliderMap.size()));
}

// Walks only the branch's own pieces and does not look at their triggers, so branches of branches
// never enter the outline.
void DynamicCreateBase::AddAllTrunkToIndex(std::vector<int>& _list, DynamicTreeTrunkBase& _base) {
    const auto* trunk = dynamic_cast<const DynamicTreeTrunk*>(&_base);
    if (!trunk) {
        engine::Debug::LogError("trunk 类型错误");
        return;
    }
    for (const auto& piece : trunk->mPieceList) _list.push_back(piece->mVecticeOneIndex);
    for (auto piece = trunk->mPieceList.rbegin(); piece != trunk->mPieceList.rend(); ++piece) {
        _list.push_back((*piece)->mVecticeTwoIndex);
    }
}

// Needs a created tree and its collider. The current points are fetched, overwritten and handed
// back as a whole list; a point whose index is skipped keeps its former position. Only x and y are
// used, as z carries the trunk's depth.
void DynamicCreateBase::UpdateColldier() {
    const std::vector<engine::Vector3>& vertices = mDynamicRoot->mDataChace->mVertices;
    std::vector<Vector2> points = mPolygonCollider2D->points();
    points.resize(mColliderMap.size());
    for (std::size_t i = 0; i < mColliderMap.size(); ++i) {
        const auto index = static_cast<std::size_t>(mColliderMap[i]);
        // The map is rebuilt with the tree, so it always lies within the buffer; kept safe anyway.
        if (index >= vertices.size()) continue;
        points[i] = Vector2(vertices[index].x, vertices[index].y);
    }
    mPolygonCollider2D->SetPoints(std::move(points));
}

void DynamicCreateBase::Update() {
    if (!mDynamicRoot) return;
    // The tree moves first, so the collider copies this frame's vertices and not those of the
    // frame before.
    mDynamicRoot->Update();
    if (!mDynamicRoot->mIsGrownOver) UpdateColldier();
}

// Lists the settings only. The mesh, collider, map and root are left out because creation makes
// them from these values.
void DynamicCreateBase::DescribeMoreFields(engine::FieldListBuilder<DynamicCreateBase>& fields) {
    fields.Add<&DynamicCreateBase::mGrowTime>("mGrowTime");
    fields.Add<&DynamicCreateBase::mRootWidth>("mRootWidth");
    fields.Add<&DynamicCreateBase::mWidthDecay>("mWidthDecay");
    fields.Add<&DynamicCreateBase::mGrowHeight>("mGrowHeight");
    fields.Add<&DynamicCreateBase::mUVHeight>("mUVHeight");
    fields.Add<&DynamicCreateBase::mUVWidth>("mUVWidth");
    fields.Add<&DynamicCreateBase::mPieceCount>("mPieceCount");
    fields.Add<&DynamicCreateBase::mSwingRange>("mSwingRange");
    fields.Add<&DynamicCreateBase::mGrownThunkNumber>("mGrownThunkNumber");
    fields.Add<&DynamicCreateBase::mGrownInheritLayer>("mGrownInheritLayer");
    fields.Add<&DynamicCreateBase::mBranchLowBegin>("mBranchLowBegin");
    fields.Add<&DynamicCreateBase::mBranchHightEnd>("mBranchHightEnd");
    fields.Add<&DynamicCreateBase::mHasThorn>("mHasThorn");
    fields.Add<&DynamicCreateBase::mThorn_MinPhase>("mThorn_MinPhase");
    fields.Add<&DynamicCreateBase::mThorn_MaxPhase>("mThorn_MaxPhase");
    fields.Add<&DynamicCreateBase::mThorn_GrownStep>("mThorn_GrownStep");
    fields.Add<&DynamicCreateBase::mThorn_Height>("mThorn_Height");
    fields.Add<&DynamicCreateBase::mThorn_Width>("mThorn_Width");
    fields.Add<&DynamicCreateBase::mUseMaterial>("mUseMaterial");
}
