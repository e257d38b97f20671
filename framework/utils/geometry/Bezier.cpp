/*
 * Builds cubic curves from a start, an end, rates and side widths, and evaluates them. The
 * factories only place the two inner control points; the end points go in unchanged.
 * GetPointAtTimeEx works straight from p0 to p3, while the polynomial coefficients are a separate
 * cache that it does not read.
 */
#include "framework/utils/geometry/Bezier.h"

#include "engine/math/Vector2.h"
#include "framework/utils/geometry/ToolGraph.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The distance in the x-y plane: the curved moves ignore depth when they size their arcs.
float FlatDistance(Vector3 a, Vector3 b) {
    return Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y));
}

// The z is dropped before normalising, so control points built from this direction keep the
// start's z.
Vector3 FlatDirection(Vector3 org, Vector3 target) {
    return Vector3(target.x - org.x, target.y - org.y, 0.0f).normalized();
}

// The flat direction turned a quarter turn clockwise, or anticlockwise for the left side.
Vector3 FlatSide(Vector3 dir, bool isLeft) {
    // Heading (1, 0) gives the side (0, -1), or (0, 1) with isLeft.
    const Vector2 side = ToolGraph::GetVerticalDir(Vector2(dir.x, dir.y));
    const Vector3 side3(side.x, side.y, 0.0f);
    return isLeft ? -side3 : side3;
}

}  // namespace

Bezier Bezier::FromSideVector(Vector3 org, Vector3 target, float firstRate, float secondRate,
                              float firstWidth, float secondWidth, Vector3 side) {
    // The direction is 3D but the length is flat: from (0, 0, 0) to (3, 0, 4) dir is (0.6, 0, 0.8)
    // and dist is 3, so a rate of 1 reaches (1.8, 0, 2.4), short of the target.
    const Vector3 dir = (target - org).normalized();
    const float dist = FlatDistance(org, target);
    return Bezier(org, org + dir * dist * firstRate + side * firstWidth,
                  org + dir * dist * secondRate + side * secondWidth, target);
}

Bezier Bezier::FromDirectionScaled(Vector3 org, Vector3 target, float firstRate, float secondRate,
                                   float firstWidth, float secondWidth, bool isLeft) {
    const Vector3 dir = FlatDirection(org, target);
    const Vector3 side = FlatSide(dir, isLeft);
    const float dist = FlatDistance(org, target);
    // A width of 4 at a rate of 0.5 puts the point 2 units to the side, where FromDirection would
    // put it 4.
    return Bezier(org, org + dir * dist * firstRate + side * firstWidth * firstRate,
                  org + dir * dist * secondRate + side * secondWidth * secondRate, target);
}

Bezier Bezier::FromDirection(Vector3 org, Vector3 target, float firstRate, float secondRate,
                             float firstWidth, float secondWidth, bool isLeft) {
    const Vector3 dir = FlatDirection(org, target);
    const Vector3 side = FlatSide(dir, isLeft);
    const float dist = FlatDistance(org, target);
    return Bezier(org, org + dir * dist * firstRate + side * firstWidth,
                  org + dir * dist * secondRate + side * secondWidth, target);
}

Vector3 Bezier::GetPointAtTimeEx(float t) const {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

// Each axis needs C before B and B before A, since each builds on the ones before. Points at x 0,
// 1, 2, 3 give C = 3, B = 0 and A = 0, a straight line.
void Bezier::SetConstant() {
    Cx = 3.0f * (p1.x - p0.x);
    Bx = 3.0f * (p2.x - p1.x) - Cx;
    Ax = p3.x - p0.x - Cx - Bx;
    Cy = 3.0f * (p1.y - p0.y);
    By = 3.0f * (p2.y - p1.y) - Cy;
    Ay = p3.y - p0.y - Cy - By;
    Cz = 3.0f * (p1.z - p0.z);
    Bz = 3.0f * (p2.z - p1.z) - Cz;
    Az = p3.z - p0.z - Cz - Bz;
}

// The points b0 to b3 record what the coefficients were last computed for. A direct SetConstant
// call does not update them.
void Bezier::CheckConstant() {
    // Vector3's == already treats points closer than 0.00001 as equal.
    if (p0 == b0 && p1 == b1 && p2 == b2 && p3 == b3) return;
    SetConstant();
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}
