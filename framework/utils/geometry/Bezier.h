#pragma once
// A cubic Bezier curve from p0 to p3 with the control points p1 and p2: the path of the curved
// moves. GetPointAtTimeEx does not clamp t, so eased progress beyond 0 to 1 continues the cubic
// past its end points.
//
// The curved moves do not give control points; they build them from rates along the straight
// line (fractions of the distance measured in x and y only) and widths along a side vector:
//   FromSideVector        p = org + dir·dist·rate + side·width, dir normalised in 3D
//   FromDirection         the side is the 2D direction turned a quarter turn clockwise
//                         (anticlockwise when isLeft), dir flattened to x-y
//   FromDirectionScaled   as FromDirection with each width also scaled by its rate

#include "engine/math/Vector3.h"

class Bezier {
public:
    Bezier() = default;
    Bezier(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3)
        : p0(v0), p1(v1), p2(v2), p3(v3) {}

    static Bezier FromSideVector(engine::Vector3 org, engine::Vector3 target, float firstRate,
                                 float secondRate, float firstWidth, float secondWidth,
                                 engine::Vector3 side);
    static Bezier FromDirectionScaled(engine::Vector3 org, engine::Vector3 target, float firstRate,
                                      float secondRate, float firstWidth, float secondWidth,
                                      bool isLeft);
    static Bezier FromDirection(engine::Vector3 org, engine::Vector3 target, float firstRate,
                                float secondRate, float firstWidth, float secondWidth, bool isLeft);

    engine::Vector3 GetPointAtTimeEx(float t) const;

    // The polynomial form A·t³ + B·t² + C·t + p0, per axis. CheckConstant recomputes it when a
    // point moved since the last computation.
    void SetConstant();
    void CheckConstant();

    engine::Vector3 p0, p1, p2, p3;
    float ti = 0.0f;
    engine::Vector3 b0, b1, b2, b3;
    float Ax = 0.0f, Ay = 0.0f, Az = 0.0f;
    float Bx = 0.0f, By = 0.0f, Bz = 0.0f;
    float Cx = 0.0f, Cy = 0.0f, Cz = 0.0f;
};
