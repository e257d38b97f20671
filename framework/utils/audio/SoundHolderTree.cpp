/*
 * Creates the three holder objects and returns references to them, leaving their use to the
 * caller.
 */
#include "framework/utils/audio/SoundHolderTree.h"

#include "framework/utils/geometry/ToolGraph.h"

using engine::GameObject;

namespace {

GameObject* Holder(const char* name, engine::Transform* parent) {
    GameObject* holder = GameObject::Create(name);
    ToolGraph::ResetTransformParent(holder->transform(), parent);
    return holder;
}

}  // namespace

SoundHolderTree SoundHolderTree::Build(engine::Transform* parent) {
    SoundHolderTree tree;
    // Made first, because its transform is the parent of the other two.
    tree.mSoundRoot = Holder("AudioManager", parent);
    tree.mBGMRoot = Holder("BGMRoot", tree.mSoundRoot->transform());
    tree.mEftRoot = Holder("EftRoot", tree.mSoundRoot->transform());
    return tree;
}
