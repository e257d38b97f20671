/*
 * Registers the 2D outline for reflection, adding its trigger flag and points under names without
 * the trailing underscore.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/reflect/Reflect.h"

namespace engine {

void PolygonCollider2D::DescribeMoreFields(FieldListBuilder<PolygonCollider2D>& fields) {
    fields.Add<&PolygonCollider2D::isTrigger_>("isTrigger");
    fields.Add<&PolygonCollider2D::points_>("points");
}

}  // namespace engine

CF_REFLECT(engine::PolygonCollider2D);
