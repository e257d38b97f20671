#pragma once
// Drives a growing tree of the Trees scene (DynamicCreateBase on the same object): when it
// starts it seeds the engine's generator with `seed`, so the scene grows the same tree every
// run, creates the tree `height` high and starts it growing. Every frame after, it draws the
// tree's trigger outline (the polygon collider's points, closed) as yellow debug lines.
//
// The scene names it "TreeGrowDriver" with its fields `seed` and `height` (tree units; the tree
// object's scale brings them to the scene's size). Without a tree beside it, it says
// "TreeGrowDriver: no DynamicCreateBase on <object>" and does nothing.

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/reflect/Reflected.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "tools/content/tree/DynamicCreateBase.h"

class TreeGrowDriver : public engine::MonoBehaviour {
public:
    // The outline's lines drawn this frame.
    int outlineLines() const { return outlineLines_; }

    static void DescribeMoreFields(engine::FieldListBuilder<TreeGrowDriver>& fields);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::int32_t seed_ = 0;
    float height_ = 200.0f;
    engine::Ref<DynamicCreateBase> tree_;
    int outlineLines_ = 0;

    BOOST_DESCRIBE_CLASS(TreeGrowDriver, (engine::MonoBehaviour), (), (), ())
};
