/*
 * Appends to three parallel lists together, so one index finds a vertex's position, UV and colour.
 */
#include "tools/content/tree/DynameicDataCreater.h"

int DynameicDataCreater::AddVertex(engine::Vector2 uv, engine::Color color) {
    mVertices.push_back(engine::Vector3::zero);
    mUVs.push_back(uv);
    mColors.push_back(color);
    return static_cast<int>(mVertices.size()) - 1;
}
