/*
 * Prints a ray's origin and direction on one line, without a newline.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& out, const Ray& ray) {
    return out << "Origin: " << ray.origin() << ", Dir: " << ray.direction();
}

}  // namespace engine
