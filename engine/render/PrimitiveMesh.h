#pragma once
// Builds a simple mesh in code when it wakes and gives it to the MeshFilter on its object (adding
// one when there is none), so that a template can show a shape without a mesh file:
//   {"type": "PrimitiveMesh", "fields": {"shape": "Cube"}}
// The mesh belongs to this component and goes with it.
//
// Cube: a unit cube around the origin, four vertices per face so that each face keeps its own
// normal, wound clockwise as seen from outside.

#include <memory>

#include "engine/reflect/Reflected.h"
#include "engine/render/Mesh.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

enum class PrimitiveShape { Cube };
BOOST_DESCRIBE_ENUM(PrimitiveShape, Cube)

class PrimitiveMesh final : public MonoBehaviour {
public:
    PrimitiveShape shape() const { return shape_; }
    // The built mesh; null before the component wakes.
    Mesh* mesh() const { return mesh_.get(); }

    static std::unique_ptr<Mesh> BuildCube();

protected:
    void Awake() override;

private:
    friend class ReflectAccess;
    BOOST_DESCRIBE_CLASS(PrimitiveMesh, (MonoBehaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<PrimitiveMesh>& fields);

private:
    PrimitiveShape shape_ = PrimitiveShape::Cube;
    std::unique_ptr<Mesh> mesh_;
};

}  // namespace engine
