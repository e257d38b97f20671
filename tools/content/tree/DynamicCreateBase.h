#pragma once
// A flat tree (or vine) that grows over a few seconds, in its object's x-y plane: a main trunk
// of pieces joined by hinge joints, branches sprouting at the joints and branching again down to
// a set depth, thorns alternately left and right along every trunk (DynamicTreeTrunk.h). While it
// grows, a trigger polygon collider follows the outline of the main trunk and its first-level
// branches. Nothing in the game uses it: an object in a scene drives it, calling CreateByExiten
// then StartGrow.
//
//   CreateByExiten(h)  the grow height becomes h, then CreateInit: the mesh filter and renderer
//                      (added when missing; the renderer draws with mUseMaterial), a new mesh of
//                      the filter's own, a new DynamicTreeRoot with every setting, the tree built
//                      and laid out (every vertex at the origin), and the collider
//   StartGrow          the main trunk starts; growth is not over
//   every frame        once created: the tree's step (mesh uploaded until growth is over), then,
//                      while growth is not over, the collider's points follow their vertices;
//                      the frame growth ends on updates the mesh but not the collider
//
// The collider is made once; its map from points to vertices is rebuilt at every creation, so a
// second CreateByExiten outlines the new tree. The outline runs up the main trunk's side one
// (for each piece: the side-one branches hung on it, up one side and down the other, then the
// piece's side-one vertex) and back down its side two (each piece's side-two vertex, then its
// side-two branches). Lines:
//   "CountError"            a map entry past the buffer's vertices: left out of the outline
//   "trunk 类型错误"         an outline branch that is not a trunk: adds nothing
//   "DynamicCreateBase: StartGrow before CreateByExiten; nothing to grow"

#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/Reflected.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "tools/content/tree/DynamicTreeRoot.h"

class DynamicCreateBase : public engine::MonoBehaviour {
public:
    void CreateByExiten(float _height);
    void CreateInit();
    void StartGrow();
    void CreateCollider();
    void AddAllTrunkToIndex(std::vector<int>& _list, DynamicTreeTrunkBase& _base);
    void UpdateColldier();

    // Settings (the editor's; these are the defaults).
    float mGrowTime = 5.0f;        // seconds the main trunk takes to grow
    float mRootWidth = 100.0f;     // width of the main trunk at its root
    float mWidthDecay = 0.2f;      // width at the top as a fraction of the root width
    float mGrowHeight = 200.0f;    // height of the main trunk (CreateByExiten sets it)
    float mUVHeight = 50.0f;       // world size of one texture repeat along a trunk
    float mUVWidth = 50.0f;        // and across it
    int mPieceCount = 5;           // pieces of the main trunk
    float mSwingRange = 250.0f;    // sideways range of each piece's random sway
    int mGrownThunkNumber = 5;     // branches of the even branching (unused by the growth)
    int mGrownInheritLayer = 4;    // branching depth
    float mBranchLowBegin = 0.2f;  // range of the branch position value
    float mBranchHightEnd = 0.9f;
    bool mHasThorn = true;
    float mThorn_MinPhase = 0.2f;    // first thorn, as a fraction of the trunk's growth time
    float mThorn_MaxPhase = 0.95f;   // the fraction the spacing runs towards
    float mThorn_GrownStep = 30.0f;  // trunk height per thorn
    float mThorn_Height = 30.0f;     // length of the first thorn
    float mThorn_Width = 15.0f;      // base width of the first thorn
    engine::Ref<engine::Material> mUseMaterial;

    float mPieceHeight = 0.0f;  // grow height ÷ piece count, at creation
    engine::Ref<engine::MeshFilter> mMeshFilter;
    engine::Ref<engine::Mesh> mMesh;
    engine::Ref<engine::MeshRenderer> mRender;
    engine::Ref<engine::PolygonCollider2D> mPolygonCollider2D;
    std::vector<int> mColliderMap;  // for each collider point, the vertex it follows
    std::unique_ptr<DynamicTreeRoot> mDynamicRoot;

    static void DescribeMoreFields(engine::FieldListBuilder<DynamicCreateBase>& fields);

protected:
    void Update() override;

private:
    BOOST_DESCRIBE_CLASS(DynamicCreateBase, (engine::MonoBehaviour), (), (), ())
};
