#pragma once
// One cell of the Meshes scene's grid: when it starts it runs one of the mesh builders and puts
// the object made under itself, in its place (the cell's transform turns and sizes it), drawn
// with `material` where the builder gave no material of its own, tinted `color`.
//
// The scene names it "MeshShowcaseCell" with its fields `builder` (the builder's name below),
// `material` (a material file) and `color`. The builders run with these arguments:
//   Plane Box Cone Tube Torus Sphere IsoSphere   (their fixed sizes)
//   Sector       2 × 1 unit cells from (-1, -0.5)
//   MySector     30° each side, 1 long, 0.4 high
//   Tile         3 × 2 cells over 1.4 × 1
//   Quad         1 wide, 1 high
// An unknown name makes nothing: "MeshShowcaseCell: no builder named <name>".

#include <boost/describe/class.hpp>
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Reflected.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class MeshShowcaseCell : public engine::MonoBehaviour {
public:
    // The object the builder made, once started; null before, or for an unknown builder.
    engine::GameObject* built() const { return built_.get(); }

    static void DescribeMoreFields(engine::FieldListBuilder<MeshShowcaseCell>& fields);

protected:
    void Start() override;

private:
    std::string builder_;
    engine::Ref<engine::Material> material_;
    engine::Color color_ = engine::Color::white;
    engine::Ref<engine::GameObject> built_;

    BOOST_DESCRIBE_CLASS(MeshShowcaseCell, (engine::MonoBehaviour), (), (), ())
};
