#pragma once
// Spinning pictures: every frame the object turns by mRotateSpeed (degrees per second) × the
// engine's frame time, Rotate2D about its own forward (z) axis, Rotate3D about mDirect
// (default (0, 0, 1)).

#include <boost/describe/class.hpp>

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

class Rotate2D : public engine::MonoBehaviour {
public:
    float mRotateSpeed = 0.0f;

protected:
    void Update() override;

private:
    BOOST_DESCRIBE_CLASS(Rotate2D, (engine::MonoBehaviour), (mRotateSpeed), (), ())
};

class Rotate3D : public engine::MonoBehaviour {
public:
    engine::Vector3 mDirect{0.0f, 0.0f, 1.0f};
    float mRotateSpeed = 0.0f;

protected:
    void Update() override;

private:
    BOOST_DESCRIBE_CLASS(Rotate3D, (engine::MonoBehaviour), (mDirect, mRotateSpeed), (), ())
};
